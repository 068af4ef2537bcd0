#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/StringBase.h"

#include <cstdint>
#include <optional>

namespace zu::hox::osdep {

enum class RegRoot : std::uint32_t {
    CurrentUser = 0,
    LocalMachine = 1,
    ClassesRoot = 2,
    Users = 3,
    /// The local machine's key as 32-bit programs see it.
    LocalMachine32 = 4,
};

struct RegKeyOptions {
    bool readOnly = true;
    /// Creates the key if it is missing, and opens it for writing.
    bool create = false;
    /// What the subkey is appended to. Null is "Software\Kestrova\".
    const wchar_t* baseKey = nullptr;
    /// Null or empty for this machine.
    const wchar_t* machine = nullptr;
};

/// An open registry key.
class RegKey : Noncopyable {
public:
    /// Raises `WinError`.
    RegKey(RegRoot root, const WString& subkey, const RegKeyOptions& options = {});
    ~RegKey();

    /// Both raise `WinError` for a missing value and `InvalidOperation` for one of another type.
    /// Environment variables in a text are not expanded.
    WString getString(const WString& name) const;
    std::uint32_t getDWORD(const WString& name) const;

    /// Leaves `value` as it is where `getDWORD` would fail.
    void tryGetDWORD(const WString& name, std::uint32_t& value) const;

    /// One text value; nothing if the key or the value cannot be read or the value is no text.
    static std::optional<WString> findString(RegRoot root, const WString& subkey, const WString& name,
                                             const RegKeyOptions& options = {});

private:
    class RemoteRoot;

    static void close(void* key) noexcept;

    ScopedPtr<RemoteRoot> remoteRoot_;
    Owned<void*, close> key_;
};

} // namespace zu::hox::osdep
