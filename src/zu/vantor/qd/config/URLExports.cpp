#include "zu/hox/osdep/LocalHost.h"
#include "zu/hox/osdep/NameResolution.h"
#include "zu/hox/qd/HostArray.h"
#include "zu/hox/qd/LStr.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu/variable/QMB_URL.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

namespace osdep = hox::osdep;
using hox::OrlixURL;
using hox::WString;
using hox::qd::copyToLStrHandle;

enum class MonadURL : std::int32_t { Valid = 0, TooShort = 1, Rooted = 2, Unusable = 3 };

MonadURL judge(const OrlixURL& url, bool allowRelative) {
    // A process and the monad, at least.
    constexpr std::uint32_t shortest = 2;
    switch (url.kind()) {
    case OrlixURL::Kind::Network: return namesMonad(url) ? MonadURL::Valid : MonadURL::TooShort;
    case OrlixURL::Kind::LocalMachine: return url.size() >= shortest ? MonadURL::Valid : MonadURL::TooShort;
    case OrlixURL::Kind::Rooted: return MonadURL::Rooted;
    case OrlixURL::Kind::Relative:
        // Only a relative path can begin with "..": with a machine in front it would be no path.
        return allowRelative && url.size() >= shortest && !url[0].isParent() ? MonadURL::Valid : MonadURL::Unusable;
    }
    return MonadURL::Unusable;
}

/// This machine by its own name, and another that is given by its address by its name without the domain.
WString hostNameOf(const WString& machine) {
    if (osdep::IsLocalMachine(machine)) return osdep::GetLocalHostName();
    try {
        const hox::String name = osdep::GetRemoteHostName(hox::String(machine), false);
        return WString(name.substr(0, name.find('.')));
    } catch (const osdep::NotResolvedException&) {
        return machine;
    }
}

void makeAbsolute(OrlixURL& url) {
    if (url.kind() == OrlixURL::Kind::Network) {
        url[0].setName(hostNameOf(url[0].name()));
    } else {
        url.prepend(OrlixURL::Segment(osdep::GetLocalHostName()));
        url.setKind(OrlixURL::Kind::Network);
    }
}

hox::Vector<WString> namesAfterMachine(const OrlixURL& url) {
    hox::Vector<WString> names;
    for (const OrlixURL::Segment& segment : withoutMachine(url)) names.push_back(segment.name());
    return names;
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" bool zu_vantor_qd_DynamicURLToOrlixURL(const char* url, LStrHandle* text) noexcept {
    return resultOr(false, [&] {
        constexpr bool useLocalhost = false;
        const hox::String given(url);
        variable::Status status;
        const auto parsed = variable::URL::create(given, status);
        const auto* const published = dynamic_cast<const variable::QMB_URL*>(parsed.get());
        copyToLStrHandle(published ? published->toOrlixNarrowText(useLocalhost) : given, required(text));
        return published != nullptr;
    });
}

extern "C" bool zu_vantor_qd_OrlixURLToDynamicURL(const char* path, LStrHandle* url) noexcept {
    return resultOr(false, [&] {
        constexpr bool useLocalhost = true;
        variable::Status status;
        const auto converted = variable::URL::createFromOrlixText(path, status, variable::QMB_URL::scheme);
        if (converted) copyToLStrHandle(converted->toString(useLocalhost), required(url));
        return converted != nullptr;
    });
}

extern "C" std::int32_t zu_vantor_qd_ParseMonadURL(const char* url, LStrHandle* urlText, LStrHandle* machine,
                                                   LStrArrayHandle* path, std::uint8_t wantPath,
                                                   std::uint8_t allowRelative) noexcept {
    return static_cast<std::int32_t>(resultOr(MonadURL::Unusable, [&] {
        OrlixURL parsed = parsePath(url);
        const MonadURL result = judge(parsed, allowRelative != 0);
        const bool isValid = result == MonadURL::Valid;
        if (isValid) makeAbsolute(parsed);
        copyToLStrHandle(parsed.toString(), required(urlText));
        copyToLStrHandle(isValid ? parsed[0].name() : WString(), required(machine));
        if (isValid && wantPath) hox::qd::setLStrArray(namesAfterMachine(parsed), required(path));
        return result;
    }));
}
