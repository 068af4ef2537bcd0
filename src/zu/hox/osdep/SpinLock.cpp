#include "zu/hox/osdep/SpinLock.h"

#include "zu/hox/osdep/Thread.h"

#include <algorithm>

namespace zu::hox::osdep {
namespace {

constexpr std::int32_t vacant = 0;
constexpr std::int32_t held = 1;
constexpr std::uint32_t longestSleepMs = 100;

} // namespace

SpinLock::SpinLock(Word& word) noexcept : word_(word) {
    for (std::uint32_t ms = 0; word_.exchange(held) != vacant; ms = std::min(ms + 1, longestSleepMs)) Sleep(ms);
}

SpinLock::~SpinLock() {
    word_.store(vacant);
}

} // namespace zu::hox::osdep
