// `OrlixURL::makeRelative`, the one operation of the class that may ask the network.

#include "zu/hox/OrlixURL.h"

#include "zu/hox/osdep/LocalHost.h"
#include "zu/hox/osdep/NameResolution.h"

#include <algorithm>

namespace zu::hox {
namespace {

constexpr std::uint32_t machineIndex = 0;
constexpr std::uint32_t processIndex = 1;
constexpr std::uint32_t pathIndex = 2;

/// The broadcast address, which no name resolves to.
constexpr std::uint32_t unresolved = 0xFFFFFFFF;

OrlixURL withMachine(OrlixURL url) {
    if (url.kind() == OrlixURL::Kind::LocalMachine) {
        url.prepend(OrlixURL::Segment(osdep::GetLocalHostName()));
        url.setKind(OrlixURL::Kind::Network);
    }
    return url;
}

std::uint32_t addressOf(const WString& machine) {
    try {
        return osdep::GetRemoteHostAddress(machine);
    } catch (const osdep::NotResolvedException&) {
        return unresolved;
    }
}

std::uint32_t addressOf(const WString& machine, OrlixURL::ResolutionCache& cache) {
    auto entry = cache.find(machine);
    if (entry == cache.end()) entry = cache.emplace(machine, addressOf(machine)).first;
    return entry->second;
}

bool resolveAlike(const WString& a, const WString& b, OrlixURL::ResolutionCache* cache) {
    const std::uint32_t address = cache ? addressOf(a, *cache) : addressOf(a);
    if (cache) return address == addressOf(b, *cache) && address != unresolved;
    return address != unresolved && address == addressOf(b);
}

} // namespace

OrlixURL OrlixURL::makeRelative(const OrlixURL& url, const OrlixURL& base, bool resolve, ResolutionCache* cache) {
    const OrlixURL target = withMachine(url);
    const OrlixURL origin = withMachine(base);
    const auto agreeAt = [&](std::uint32_t index) { return target[index].name() == origin[index].name(); };
    const auto from = [&](std::uint32_t index, Kind kind) {
        return OrlixURL(target.begin() + index, target.end(), kind);
    };

    const bool sameMachine = agreeAt(machineIndex) ||
                             (resolve && resolveAlike(target[machineIndex].name(), origin[machineIndex].name(), cache));
    if (!sameMachine) return target;
    if (!agreeAt(processIndex)) return from(processIndex, Kind::LocalMachine);

    for (std::uint32_t index = pathIndex; index < std::min(target.size(), origin.size()); ++index) {
        if (!agreeAt(index)) return from(index, index == pathIndex ? Kind::Rooted : Kind::Relative);
    }
    return target.size() <= origin.size() ? OrlixURL() : from(pathIndex, Kind::Rooted);
}

} // namespace zu::hox
