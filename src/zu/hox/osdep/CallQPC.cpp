#include "zu/hox/osdep/CallQPC.h"

#include "zu/hox/exception/Exception.h"

#include <windows.h>

namespace zu::hox::osdep {

std::uint64_t GetQPCFrequency() {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency)) raise(exception::NotImplemented());
    return static_cast<std::uint64_t>(frequency.QuadPart);
}

std::uint64_t CallQPC(std::uint64_t frequency, std::uint32_t unitNanoseconds) noexcept {
    constexpr std::uint32_t nanosecondsPerSecond = 1'000'000'000;
    LARGE_INTEGER counter;
    if (!QueryPerformanceCounter(&counter)) return 0;
    // The product outgrows 64 bits within the first hour of uptime.
    const auto product = static_cast<unsigned __int128>(counter.QuadPart) * (nanosecondsPerSecond / unitNanoseconds);
    return static_cast<std::uint64_t>(product / frequency);
}

} // namespace zu::hox::osdep
