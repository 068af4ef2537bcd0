#include "zu/vantor/config/rqs/RQSAccess.h"

#include "zu/vantor/config/rqs/RQSException.h"
#include "zu/vantor/config/rqs/RqsLibrary.h"

namespace zu::vantor::config::rqs {

SessionInterfaces getConfiguration(const hox::WString& machineName) {
    ConfigurationRequest request;
    if (!machineName.empty()) {
        request.flags |= ConfigurationRequest::namesMachine;
        request.machineName = machineName.c_str();
    }

    SessionInterfaces session;
    HResult result = hresult::ok;
    session.storage = RqsLibrary::getConfiguration(&request, &result);
    if (result == hresult::noSuchConfiguration) raise(RQSVtrCfgInterfaceNotFound());
    if (failed(result)) raise(RQSException("Failed to get CFX Configuration interface for Vantor", result));

    result = queryInterface(*session.storage, session.synchronization);
    if (!session.synchronization) {
        // The code becomes the caller's status, where 0 would mean success.
        raise(RQSException("Failed to get CFX Synchronize Interface", failed(result) ? result : hresult::failure));
    }
    return session;
}

} // namespace zu::vantor::config::rqs
