/*
 * Starts the socket layer first and then tries the requested services one after another, waiting
 * for each to run. The service holders only make sure of a start, so destroying the manager stops
 * the sockets but no service.
 */
#include "orlix/bxstatic/OrlixManager.h"

#include "orlix/Sockets.h"
#include "zu/hox/ReleaseAssert.h"
#include "zu/hox/exception/Exception.h"

namespace oru {

OrlixManager::Sockets::Sockets(bool start) : started_(start) {
    // The flag is kept so that the destructor stops only what was started here.
    if (started_) orlix::BxStartSockets();
}

OrlixManager::Sockets::~Sockets() {
    if (started_) orlix::BxStopSockets();
}

OrlixManager::OrlixManager(bool startSockets, bool classAds, bool timeSync, bool morvast) : sockets_(startSockets) {
    try {
        if (classAds) classAds_ = std::make_unique<RunClassifiedAds>();
        if (timeSync) timeSync_ = std::make_unique<RunTimeService>();
        if (morvast) morvast_ = std::make_unique<RunMorvast4Service>();
    } catch (const zu::hox::exception::ServiceFailure&) {
        // The stack works without them, and they may yet be started by other means.
    } catch (const std::exception& error) {
        zu::hox::reportUnexpectedException(error);
    }
}

} // namespace oru
