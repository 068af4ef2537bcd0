#include "zu/vantor/config/rqs/Vantor.h"

#include "zu/vantor/config/rqs/Accessors.h"
#include "zu/vantor/config/rqs/ObjectLists.h"

namespace zu::vantor::config::rqs {
namespace {

/// `kind` is what the message calls the missing object.
template <class T>
T require(std::optional<T> found, const char* kind, const hox::WString& name, Location at = Location::current()) {
    if (!found) raise(hox::exception::NonexistentException2(hox::String(kind) + " \"" + hox::String(name) + '"'), at);
    return std::move(*found);
}

} // namespace

Vantor Vantor::create(Configuration& configuration) {
    return Vantor(Object::create(configuration, classId::vantor));
}

hox::Vector<MonadClass> Vantor::getMonadClasses() const {
    return getReferenceArray<MonadClass>(stored(), classId::monadClass, property::vantor::monadClasses);
}

hox::Vector<Project> Vantor::getProjects() const {
    return getReferenceArray<Project>(stored(), classId::project, property::vantor::projects);
}

void Vantor::setProjects(std::span<const Project> projects) {
    setReferenceArray(stored(), property::vantor::projects, projects);
}

std::optional<Project> Vantor::findProject(const hox::WString& name) const {
    return findByName(getProjects(), name);
}

Project Vantor::getProject(const hox::WString& name) const {
    return require(findProject(name), "Project", name);
}

void Vantor::removeProject(const Project& project) {
    setProjects(without(getProjects(), project));
}

hox::Vector<Process> Vantor::getProcesses() const {
    return getReferenceArray<Process>(stored(), classId::process, property::vantor::processes);
}

void Vantor::setProcesses(std::span<const Process> processes) {
    setReferenceArray(stored(), property::vantor::processes, processes);
}

std::optional<Process> Vantor::findProcess(const hox::WString& name) const {
    return findByName(getProcesses(), name);
}

Process Vantor::getProcess(const hox::WString& name) const {
    return require(findProcess(name), "Process", name);
}

void Vantor::removeProcess(const Process& process) {
    setProcesses(without(getProcesses(), process));
}

std::optional<Node> Vantor::findNode(const hox::OrlixURL& path) const {
    std::optional<Node> node = findProcess(path[0].name());
    for (std::uint32_t i = 1; node && i < path.size(); ++i) node = node->findChild(path[i].name());
    return node;
}

Node Vantor::getNode(const hox::OrlixURL& path) const {
    Node node = getProcess(path[0].name());
    for (std::uint32_t i = 1; i < path.size(); ++i) node = node.getChild(path[i].name());
    return node;
}

void Vantor::deleteAll() {
    deleteEach(getMonadClasses());
    deleteEach(getProjects());
    deleteEach(getProcesses());
    remove();
}

} // namespace zu::vantor::config::rqs
