#include "orlix/Sockets.h"

#include "standins/stack/bxsock/Control.h"

#include <atomic>

namespace {

constinit std::atomic<int> userCount = 0;

} // namespace

extern "C" void orlix::BxStartSockets() {
    ++userCount;
}

extern "C" void orlix::BxStopSockets() {
    --userCount;
}

int zu::standins::sockets::users() {
    return userCount;
}
