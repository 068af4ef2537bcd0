#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::setHostAccess(const hox::WString& processName, const hox::WString& hostName, bool allow) {
    Transaction transaction(session_);
    rqs::Process process = root_.getProcess(processName);
    security::ACL acl = process.getACL();
    acl.setHostAccess(hostName, allow ? security::allAllowed : security::allDenied);
    process.setACL(acl);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
