#include "zu/vantor/config/rqs/Project.h"

#include "zu/vantor/config/rqs/Accessors.h"
#include "zu/vantor/config/rqs/ObjectLists.h"

namespace zu::vantor::config::rqs {

Project Project::create(Configuration& configuration) {
    return Project(Object::create(configuration, classId::project));
}

hox::WString Project::getName() const {
    return getString(stored(), property::project::name);
}

void Project::setName(const hox::WString& name) {
    setString(stored(), property::project::name, name);
}

void Project::setStrings(const StringTriple& strings) {
    rqs::setStrings(stored(), property::project::strings, strings);
}

bool Project::isActive() const {
    return getBoolean(stored(), property::project::active);
}

void Project::setActive(bool active) {
    setBoolean(stored(), property::project::active, active);
}

void Project::setACL(const security::ACL& acl) {
    rqs::setACL(stored(), property::project::acl, acl);
}

hox::RefPtr<security::ICredentials> Project::getClientUser(SecurityClient& client) const {
    return getCredentials(stored(), property::project::clientUser, client);
}

void Project::setClientUser(const security::ICredentials& user) {
    setCredentials(stored(), property::project::clientUser, user);
}

hox::RefPtr<security::ICredentials> Project::getAlarmUser(SecurityClient& client) const {
    return getCredentials(stored(), property::project::alarmUser, client);
}

void Project::setAlarmUser(const security::ICredentials& user) {
    setCredentials(stored(), property::project::alarmUser, user);
}

void Project::setProcesses(std::span<const Process> processes) {
    setReferenceArray(stored(), property::project::processes, processes);
}

hox::Vector<ClassConfiguration> Project::getClassConfigurations() const {
    return getReferenceArray<ClassConfiguration>(stored(), classId::classConfiguration,
                                                 property::project::classConfigurations);
}

void Project::setClassConfigurations(std::span<const ClassConfiguration> configurations) {
    setReferenceArray(stored(), property::project::classConfigurations, configurations);
}

hox::Vector<SerialPort> Project::getSerialPorts() const {
    return getReferenceArray<SerialPort>(stored(), classId::serialPort, property::project::serialPorts);
}

void Project::setSerialPorts(std::span<const SerialPort> ports) {
    setReferenceArray(stored(), property::project::serialPorts, ports);
}

void Project::deleteAsProject() {
    deleteEach(getSerialPorts());
    deleteEach(getClassConfigurations());
    remove();
}

} // namespace zu::vantor::config::rqs
