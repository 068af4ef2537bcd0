#pragma once

#include "orlix/bxstatic/Services.h"
#include "zu/hox/ScopedPtr.h"

namespace oru {

/// Keeps the networking stack's socket layer started while it lives, and on request makes sure that services run.
class OrlixManager : zu::hox::Noncopyable {
public:
    /// A service that cannot be started is no failure, but those after it are not tried.
    OrlixManager(bool startSockets, bool classAds, bool timeSync, bool morvast);
    virtual ~OrlixManager() = default;

private:
    class Sockets : zu::hox::Noncopyable {
    public:
        explicit Sockets(bool start);
        ~Sockets();

    private:
        bool started_;
    };

    // Declared so that the services go in the order timeSync, classAds, morvast, and the sockets stop last.
    Sockets sockets_;
    zu::hox::ScopedPtr<RunService> morvast_;
    zu::hox::ScopedPtr<RunService> classAds_;
    zu::hox::ScopedPtr<RunService> timeSync_;
};

} // namespace oru
