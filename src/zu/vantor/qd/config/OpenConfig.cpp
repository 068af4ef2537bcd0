#include "zu/vantor/qd/config/OpenConfig.h"

#include "zu/hox/osdep/LocalHost.h"
#include "zu/vantor/tagcfg/RemoteConfig.h"

namespace zu::vantor::qd {

using hox::OrlixURL;

OrlixURL parsePath(const char* text) {
    return OrlixURL(hox::WString(text));
}

bool namesMachine(const OrlixURL& url) noexcept {
    return url.kind() == OrlixURL::Kind::Network || url.kind() == OrlixURL::Kind::LocalMachine;
}

bool namesMonad(const OrlixURL& url) noexcept {
    constexpr std::uint32_t machineProcessAndName = 3;
    return url.kind() == OrlixURL::Kind::Network && url.size() >= machineProcessAndName;
}

OrlixURL withoutMachine(const OrlixURL& url) {
    if (url.empty()) raise(hox::exception::OutOfRange());
    return {url.begin() + 1, url.end(), OrlixURL::Kind::LocalMachine};
}

OrlixURL machineRelative(const OrlixURL& url) {
    return url.kind() == OrlixURL::Kind::Network ? withoutMachine(url) : url;
}

ConfigPtr openMachine(const hox::WString& machine) {
    return hox::osdep::IsLocalMachine(machine) ? tagcfg::Config::create() : tagcfg::RemoteConfig::create(machine);
}

ConfigAndPath openConfig(const OrlixURL& url, const char* refusal) {
    if (!namesMachine(url)) raise(hox::exception::InvalidArgument2(refusal));
    OrlixURL path = machineRelative(url);
    return {url.kind() == OrlixURL::Kind::Network ? openMachine(url[0].name()) : tagcfg::Config::create(),
            std::move(path)};
}

} // namespace zu::vantor::qd
