#include "zu/vantor/tagcfg/Config.h"

namespace zu::vantor::tagcfg {

hox::RefPtr<IConfig2> Config::create() {
    return hox::RefPtr<IConfig2>(new Config({}));
}

Config::Config(const hox::WString& machineName) : session_(machineName), root_(session_.getVantor()) {}

hox::Interface* Config::getInterface(std::uint32_t id) noexcept {
    return id == IConfig::interfaceId || id == IConfig2::interfaceId ? this : nullptr;
}

} // namespace zu::vantor::tagcfg
