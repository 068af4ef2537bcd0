#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

using hox::exception::NonexistentException2;

constexpr hox::Guid defaultPrincipal{0x001AEE60, 0x84B6, 0x11D2, {0xBB, 0x4D, 0x00, 0x00, 0xC0, 0xE5, 0x8B, 0xBE}};

rqs::Project addProject(rqs::Configuration& session, rqs::Vantor& root, const hox::WString& name) {
    auto projects = root.getProjects();
    auto project = rqs::Project::create(session);
    project.setName(name);

    auto acl = security::ACL::defaultList();
    acl.addACE({hox::Guid(), defaultPrincipal, security::defaultProjectRights});
    project.setACL(acl);

    projects.push_back(project);
    root.setProjects(projects);
    return project;
}

} // namespace

void Config::newProject(const hox::WString& name, bool active, const StringTriple& strings) {
    Transaction transaction(session_);
    auto project = root_.findProject(name);
    if (!project) project = addProject(session_, root_, name);
    project->setStrings(strings);
    project->setActive(active);
    transaction.commit();
}

void Config::deleteProject(const hox::WString& name) {
    Transaction transaction(session_);
    rqs::Project project = root_.getProject(name);
    root_.removeProject(project);
    project.deleteRecursive();
    transaction.commit();
}

void Config::setProject(const hox::WString& name) {
    Transaction transaction(session_);
    std::optional<rqs::Project> named;
    std::optional<rqs::Project> active;
    for (const rqs::Project& project : root_.getProjects()) {
        if (project.getName() == name) named = project;
        if (project.isActive()) active = project;
    }
    if (!named) raise(NonexistentException2("Could not find this project in the database"));

    if (active) active->setActive(false);
    named->setActive(true);
    transaction.commit();
}

hox::WString Config::getActiveProject() {
    const Transaction transaction(session_);
    for (const rqs::Project& project : root_.getProjects()) {
        if (project.isActive()) return project.getName();
    }
    raise(NonexistentException2("No Active Project was found"));
}

void Config::moveProject(const hox::WString& name, const hox::WString& newName) {
    Transaction transaction(session_);
    rqs::Project project = root_.getProject(name);
    if (root_.hasProject(newName)) {
        raise(hox::exception::DuplicateException2("A project with the new name already exists."));
    }
    project.setName(newName);
    transaction.commit();
}

void Config::setProjectProcesses(const hox::WString& projectName, const hox::Vector<hox::WString>& processNames) {
    Transaction transaction(session_);
    rqs::Project project = root_.getProject(projectName);
    hox::Vector<rqs::Process> processes;
    for (const hox::WString& name : processNames) processes.push_back(root_.getProcess(name));
    project.setProcesses(processes);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
