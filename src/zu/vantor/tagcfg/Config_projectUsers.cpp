#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

/// Another module may hand in a null reference.
template <class T>
T& required(const hox::RefPtr<T>& object) {
    if (!object) raise(hox::exception::InvalidArgument());
    return *object;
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
    auto& library = required(client.instance);
    const Transaction transaction(session_);
    return root_.getProject(projectName).getClientUser(library);
}

hox::RefPtr<security::ICredentials> Config::getAlarmUser(const hox::WString& projectName,
                                                         const SecurityClient& client) {
    auto& library = required(client.instance);
    const Transaction transaction(session_);
    return root_.getProject(projectName).getAlarmUser(library);
}

} // namespace zu::vantor::tagcfg
