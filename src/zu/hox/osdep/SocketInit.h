#pragma once

#include "zu/hox/Noncopyable.h"

namespace zu::hox::osdep {

/// Keeps the socket library started while it lives. If the start fails, so do the socket calls that follow.
class SocketInit : Noncopyable {
public:
    SocketInit() noexcept;
    ~SocketInit();

private:
    bool started_;
};

} // namespace zu::hox::osdep
