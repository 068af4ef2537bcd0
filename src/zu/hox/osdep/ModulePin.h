#pragma once

#include "zu/hox/Noncopyable.h"

namespace zu::hox::osdep {

/// Keeps the module that this code is part of loaded, for as long as another module or a thread may run its code.
/// Destroy it only during a call from outside, whose caller keeps the module loaded until that call has returned.
class ModulePin : Noncopyable {
public:
    /// Raises `WinError`.
    ModulePin();
    ~ModulePin();

private:
    void* module_;
};

} // namespace zu::hox::osdep
