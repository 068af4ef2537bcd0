#include "zu/hox/osdep/LocalHost.h"
#include "zu/hox/osdep/NameResolution.h"
#include "zu/hox/qd/HostArray.h"
#include "zu/hox/qd/LStr.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu/variable/QMB_URL.h"
#include "zu_vantor_qd.h"

#include <optional>

namespace zu::vantor::qd {
namespace {

namespace osdep = hox::osdep;
using hox::OrlixURL;
using hox::WString;
using hox::qd::copyToLStrHandle;

enum class MonadURL : std::int32_t { Valid = 0, TooShort = 1, Rooted = 2, Unusable = 3 };

/// Whether a machine in front of a relative path leaves a path: only a relative one may begin with "..", and a process
/// has neither slashes nor members.
bool canStandAsProcess(const OrlixURL& url) {
    return !url[0].isParent() && OrlixURL::isValidName(url[0].name()) && url[1].separator() == OrlixURL::levelSeparator;
}

MonadURL judge(const OrlixURL& url, bool allowRelative) {
    // A process and the monad, at least.
    constexpr std::uint32_t shortest = 2;
    switch (url.kind()) {
    case OrlixURL::Kind::Network: return namesMonad(url) ? MonadURL::Valid : MonadURL::TooShort;
    case OrlixURL::Kind::LocalMachine: return url.size() >= shortest ? MonadURL::Valid : MonadURL::TooShort;
    case OrlixURL::Kind::Rooted: return MonadURL::Rooted;
    case OrlixURL::Kind::Relative:
        return allowRelative && url.size() >= shortest && canStandAsProcess(url) ? MonadURL::Valid : MonadURL::Unusable;
    }
    return MonadURL::Unusable;
}

/// This machine by its own name, and another that is given by its address by its name without the domain.
WString hostNameOf(const WString& machine) {
    if (osdep::IsLocalMachine(machine)) return osdep::GetLocalHostName();
    try {
        const hox::String name = osdep::GetRemoteHostName(hox::String(machine), false);
        // The resolver's answer becomes the machine of a path, where a backslash would begin the process.
        const WString host(name.substr(0, name.find('.')));
        return OrlixURL::isHostName(host.view()) ? host : machine;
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

/// The path of a published variable, unless it would not read back as that variable: a process with a slash is no
/// process, and a path with a NUL or with a character that the code page lacks names another.
std::optional<hox::String> pathTextOf(const variable::QMB_URL& url) {
    // A URL without a host becomes a local machine path.
    constexpr bool useLocalhost = false;
    const OrlixURL path = url.toOrlixURL(useLocalhost);
    const std::uint32_t process = path.kind() == OrlixURL::Kind::Network ? 1 : 0;
    if (process < path.size() && !OrlixURL::isValidName(path[process].name())) return std::nullopt;
    const WString wide = path.toString();
    hox::String narrow(wide);
    if (wide.find(L'\0') != WString::npos || WString(narrow).view() != wide.view()) return std::nullopt;
    return narrow;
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
        const hox::String given(url);
        variable::Status status;
        const auto parsed = variable::URL::create(given, status);
        const auto* const published = dynamic_cast<const variable::QMB_URL*>(parsed.get());
        const std::optional<hox::String> path = published ? pathTextOf(*published) : std::nullopt;
        copyToLStrHandle(path ? *path : given, required(text));
        return path.has_value();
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
