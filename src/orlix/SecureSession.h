#pragma once

#include "orlix/IQueryable.h"

#include <cstdint>

// The security database of bxsec.dll. Each result is 0 on success, and each object handed out holds one reference for
// the caller.

namespace orlix {

/// A user or a group.
class IPrincipal : public IQueryable {
public:
    virtual void getId(zu::hox::Guid& id) noexcept = 0;

protected:
    ~IPrincipal() = default;
};

/// One open domain of the security database.
class ISecureSession : public IQueryable {
public:
    virtual std::int32_t findUser(const wchar_t* name, IPrincipal** user) noexcept = 0;
    virtual std::int32_t findGroup(const wchar_t* name, IPrincipal** group) noexcept = 0;

protected:
    ~ISecureSession() = default;
};

/// Opens one domain of the database in `directory` and `file`. When it cannot, `*session` is null.
extern "C" std::int32_t NewSecureSession(const wchar_t* directory, const wchar_t* file, const wchar_t* domain,
                                         ISecureSession** session) noexcept;

} // namespace orlix
