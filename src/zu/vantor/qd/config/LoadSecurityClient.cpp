#include "zu/vantor/qd/config/LoadSecurityClient.h"

#include "zu/hox/osdep/InstallDirectories.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Path.h"
#include "zu/hox/osdep/RegKey.h"

namespace zu::vantor::qd {
namespace {

namespace osdep = hox::osdep;
namespace thinauth = security::domain::client::thinauth;

hox::WString securityDirectory() {
    auto recorded = osdep::RegKey::findString(osdep::RegRoot::LocalMachine, L"Security\\1.0", L"installDir");
    return recorded ? std::move(*recorded) : osdep::JoinPath(osdep::GetZUSharedDir(), L"Security");
}

tagcfg::SecurityClient loadFrom(const hox::WString& path) {
    return hox::LoadSharedLibrary<thinauth::ILibraryA>(path, thinauth::libraryVersion);
}

} // namespace

tagcfg::SecurityClient loadSecurityClient() {
    try {
        return loadFrom(osdep::JoinPath(securityDirectory(), thinauth::libraryName));
    } catch (const hox::exception::InvalidOperation&) {
        return loadFrom(thinauth::libraryName);
    } catch (const osdep::OSException&) {
        return loadFrom(thinauth::libraryName);
    }
}

} // namespace zu::vantor::qd
