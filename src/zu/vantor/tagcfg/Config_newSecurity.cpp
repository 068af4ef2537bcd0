#include "orlix/SecureSession.h"
#include "zu/hox/osdep/Path.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

constexpr const wchar_t* securityFile = L"brelmar.sec";
constexpr const wchar_t* securityDomain = L"Local";

constexpr std::uint32_t right1Mask = 0x1;
constexpr std::uint32_t right2Mask = 0x2;
constexpr std::uint32_t right8Mask = 0x8;

hox::Guid principalId(const hox::WString& name, bool isGroup) {
    hox::RefPtr<orlix::ISecureSession> session;
    orlix::NewSecureSession(hox::osdep::GetSystemDir().c_str(), securityFile, securityDomain, session.receive());

    const auto find = isGroup ? &orlix::ISecureSession::findGroup : &orlix::ISecureSession::findUser;
    hox::RefPtr<orlix::IPrincipal> principal;
    if (!session || ((*session).*find)(name.c_str(), principal.receive()) != 0 || !principal) {
        raise(hox::exception::NonexistentException2(isGroup ? "Group" : "User"));
    }
    hox::Guid id;
    principal->getId(id);
    return id;
}

} // namespace

void Config::newSecurity(const hox::OrlixURL& path, const hox::WString& principalName, bool isGroup, bool right1,
                         bool right2, bool right8) {
    requireMachineRelative(path, "path must be a machine relative URL with at least one component.");
    Transaction transaction(session_);
    rqs::Node node = root_.getNode(path);

    security::ACE entry;
    entry.principalId = principalId(principalName, isGroup);
    entry.rights.allow = (right1 ? right1Mask : 0) | (right2 ? right2Mask : 0) | (right8 ? right8Mask : 0);

    security::ACL acl = node.getACL();
    acl.addACE(entry);
    node.setACL(acl);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
