#pragma once

#include "security/ICredentials.h"
#include "security/ILibraryA.h"
#include "zu/vantor/config/rqs/ClassConfiguration.h"
#include "zu/vantor/config/rqs/Process.h"
#include "zu/vantor/config/rqs/SerialPort.h"

namespace zu::vantor::config::rqs {

/// A named set of processes, with the users, class configurations and serial ports that they share.
class Project : public Object {
public:
    using SecurityClient = security::domain::client::thinauth::ILibraryA;

    explicit Project(Object object) noexcept : Object(std::move(object)) {}
    static Project create(Configuration& configuration);

    hox::WString getName() const;
    void setName(const hox::WString& name);
    void setStrings(const StringTriple& strings);
    bool isActive() const;
    void setActive(bool active);
    void setACL(const security::ACL& acl);

    /// The credentials are objects of `client`, which must stay loaded while they live; its default ones for a user
    /// who was never set.
    hox::RefPtr<security::ICredentials> getClientUser(SecurityClient& client) const;
    void setClientUser(const security::ICredentials& user);
    hox::RefPtr<security::ICredentials> getAlarmUser(SecurityClient& client) const;
    void setAlarmUser(const security::ICredentials& user);

    /// The project only refers to its processes: they outlive it.
    void setProcesses(std::span<const Process> processes);

    hox::Vector<ClassConfiguration> getClassConfigurations() const;
    void setClassConfigurations(std::span<const ClassConfiguration> configurations);
    hox::Vector<SerialPort> getSerialPorts() const;
    void setSerialPorts(std::span<const SerialPort> ports);

private:
    friend Object;

    /// Deletes the serial ports, the class configurations and then the project.
    void deleteAsProject();
};

} // namespace zu::vantor::config::rqs
