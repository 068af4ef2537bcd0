#include "zu/vantor/tagcfg/RemoteConfig.h"

namespace zu::vantor::tagcfg {

hox::RefPtr<IConfig2> RemoteConfig::create(const hox::WString& machineName) {
    return hox::RefPtr<IConfig2>(new RemoteConfig(machineName));
}

RemoteConfig::RemoteConfig(const hox::WString& machineName)
    : Config(machineName), localRoot_(localSession_.getVantor()) {}

} // namespace zu::vantor::tagcfg
