#pragma once

#include "security/ICredentials.h"
#include "zu/hox/RefPtr.h"

#include <cstdint>

// The security client's interfaces. The slot order is binding, and whatever they hand out must be released before
// the client is unloaded.

namespace zu::security::domain::client::thinauth {

inline constexpr const wchar_t* libraryName = L"zudm_client_thinauth";

/// What the client's "GetInterface" is asked for to get an `ILibraryA`.
inline constexpr std::uint32_t libraryVersion = 2;

/// A user as the security client knows one.
class IUser : public hox::RefCountedInterface<IUser> {
public:
    virtual hox::RefPtr<ICredentials> credentials() = 0;

protected:
    ~IUser() = default;
};

/// The user whose credentials stand in where none are stored.
inline constexpr std::uint32_t defaultUser = 0;

class ILibraryA : public hox::RefCountedInterface<ILibraryA> {
public:
    /// Empty credentials, ready to `deserialize` a record.
    virtual hox::RefPtr<ICredentials> newCredentials() = 0;

    virtual void unusedSlot3() {}
    virtual void unusedSlot4() {}
    virtual void unusedSlot5() {}
    virtual void unusedSlot6() {}

    virtual hox::RefPtr<IUser> getUser(std::uint32_t which) = 0;

protected:
    ~ILibraryA() = default;
};

} // namespace zu::security::domain::client::thinauth
