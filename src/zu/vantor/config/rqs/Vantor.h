#pragma once

#include "zu/vantor/config/rqs/MonadClass.h"
#include "zu/vantor/config/rqs/Process.h"
#include "zu/vantor/config/rqs/Project.h"

namespace zu::vantor::config::rqs {

/// The root of a store. Where a `find` answers nothing, its `get` raises `NonexistentException2`.
class Vantor : public Object {
public:
    explicit Vantor(Object object) noexcept : Object(std::move(object)) {}
    static Vantor create(Configuration& configuration);

    hox::Vector<MonadClass> getMonadClasses() const;

    hox::Vector<Project> getProjects() const;
    void setProjects(std::span<const Project> projects);
    std::optional<Project> findProject(const hox::WString& name) const;
    Project getProject(const hox::WString& name) const;
    bool hasProject(const hox::WString& name) const { return findProject(name).has_value(); }
    /// Takes it out of the list without deleting it, as does `removeProcess`.
    void removeProject(const Project& project);

    hox::Vector<Process> getProcesses() const;
    void setProcesses(std::span<const Process> processes);
    std::optional<Process> findProcess(const hox::WString& name) const;
    Process getProcess(const hox::WString& name) const;
    void removeProcess(const Process& process);

    /// Whatever the kind of `path`, its first segment names a process and each further one a child.
    /// A path without segments raises `OutOfRange`, and a ".." segment `SyntaxError`.
    std::optional<Node> findNode(const hox::OrlixURL& path) const;
    Node getNode(const hox::OrlixURL& path) const;
    bool hasNode(const hox::OrlixURL& path) const { return findNode(path).has_value(); }

    /// Deletes every monad class, project and process, and then the root.
    void deleteAll();
};

} // namespace zu::vantor::config::rqs
