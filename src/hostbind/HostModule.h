#pragma once

#include "zu/hox/Noncopyable.h"

namespace zu::hostbind {

/// The handle of one of the host's run-time modules.
using HostModule = void*;

/// The module that the calling thread's host calls go to, or null when there is none. It loads nothing.
HostModule GetQDRTModule() noexcept;

/// Puts `module` into the calling thread's slot and returns what was there. Does nothing, and returns null, while the
/// host has named no slot.
HostModule SetQDRTThreadModule(HostModule module) noexcept;

/// Brackets host calls on a thread that is not the host's. `module` is what `GetQDRTModule` gave on the host thread on
/// whose behalf they are made.
class [[nodiscard]] ScopedThreadModule : hox::Noncopyable {
public:
    explicit ScopedThreadModule(HostModule module) noexcept : previous_(SetQDRTThreadModule(module)) {}
    ~ScopedThreadModule() { SetQDRTThreadModule(previous_); }

private:
    HostModule previous_;
};

} // namespace zu::hostbind
