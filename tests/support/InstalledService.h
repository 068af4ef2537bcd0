#pragma once

#include "standins/service/ServiceInstaller.h"
#include "zu/hox/Noncopyable.h"
#include "zu/hox/osdep/Handle.h"

namespace zu::test {

using ServiceBehaviour = standins::service::Behaviour;

/// Keeps other test processes away from the service manager, which they all share. One thread may nest these.
/// The outermost begins with no engine service installed. `InstalledService` has one of its own.
class ServiceManagerLock : hox::Noncopyable {
public:
    ServiceManagerLock();
    ~ServiceManagerLock();

private:
    hox::osdep::Handle mutex_;
};

/// The stand-in service, installed and at first stopped. It is removed at the end, whatever state it is in.
class InstalledService : hox::Noncopyable {
public:
    explicit InstalledService(ServiceBehaviour behaviour = ServiceBehaviour::Normal,
                              std::wstring name = standins::service::engineName);
    ~InstalledService();

    const wchar_t* name() const { return name_.c_str(); }

    /// As the service manager sees it. A service that is starting or stopping is neither running nor stopped.
    /// Under Wine, one whose process was killed keeps its last state.
    bool isRunning() const;
    bool isStopped() const;
    std::uint32_t processId() const;
    /// The service's own process while it lives, to wait on; else null.
    hox::osdep::Handle process() const;

private:
    ServiceManagerLock lock_;
    std::wstring name_;
};

} // namespace zu::test
