#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

const security::ICredentials& required(const hox::RefPtr<security::ICredentials>& user) {
    if (!user) raise(hox::exception::InvalidArgument());
    return *user;
}

} // namespace

void Config::setClientUser(const hox::WString& projectName, const hox::RefPtr<security::ICredentials>& user) {
    const auto& credentials = required(user);
    Transaction transaction(session_);
    root_.getProject(projectName).setClientUser(credentials);
    transaction.commit();
}

void Config::setAlarmUser(const hox::WString& projectName, const hox::RefPtr<security::ICredentials>& user) {
    const auto& credentials = required(user);
    Transaction transaction(session_);
    root_.getProject(projectName).setAlarmUser(credentials);
    transaction.commit();
}

hox::RefPtr<security::ICredentials> Config::getClientUser(const hox::WString& projectName,
                                                          const SecurityClient& client) {
    const Transaction transaction(session_);
    return root_.getProject(projectName).getClientUser(*client.instance);
}

hox::RefPtr<security::ICredentials> Config::getAlarmUser(const hox::WString& projectName,
                                                         const SecurityClient& client) {
    const Transaction transaction(session_);
    return root_.getProject(projectName).getAlarmUser(*client.instance);
}

} // namespace zu::vantor::tagcfg
