#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/StringBase.h"

#include <cstdint>

// <windows.h> would rename the function below.
#undef StartService

// The Windows services of the networking stack. Everything here blocks the calling thread while it waits.

namespace oru {

/// Makes sure that a service runs, and leaves it running. Raises `ServiceFailure` when it has not come up about four
/// seconds after it was started.
class RunService : zu::hox::Noncopyable {
public:
    explicit RunService(const zu::hox::WString& name);
    virtual ~RunService() = default;
};

struct RunClassifiedAds : RunService {
    RunClassifiedAds() : RunService(L"BxClassAds") {}
};

struct RunTimeService : RunService {
    RunTimeService() : RunService(L"BxTimeSync") {}
};

struct RunMorvast4Service : RunService {
    RunMorvast4Service() : RunService(L"BxMorvastServer") {}
};

/// Starts a service unless it runs, and does not wait for it to announce itself. Returns 0 or raises.
std::int32_t StartService(const zu::hox::WString& name);

/// Allows it ten seconds. Raises `ServiceFailure` only for a service that still runs afterwards.
void StopService(const zu::hox::WString& name);

} // namespace oru
