#include "zu/hox/osdep/SocketInit.h"

#include <winsock2.h>

namespace zu::hox::osdep {

SocketInit::SocketInit() noexcept {
    constexpr WORD version = MAKEWORD(1, 1);
    WSADATA unused;
    started_ = WSAStartup(version, &unused) == 0;
}

SocketInit::~SocketInit() {
    // The count is the whole process's: a clean-up without a start would take one that belongs to the host.
    if (started_) WSACleanup();
}

} // namespace zu::hox::osdep
