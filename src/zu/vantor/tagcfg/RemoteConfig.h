#pragma once

#include "zu/vantor/tagcfg/Config.h"

namespace zu::vantor::tagcfg {

/// The configuration database of a named machine. Class libraries run here, so they are looked up in this machine's
/// database: a new monad's class must be registered on both.
class RemoteConfig : public Config {
public:
    /// Opens both stores, and raises as `Config::create`.
    static hox::RefPtr<IConfig2> create(const hox::WString& machineName);

private:
    explicit RemoteConfig(const hox::WString& machineName);

    const rqs::Vantor& getMonadClassRoot() const noexcept override { return localRoot_; }

    rqs::Configuration localSession_;
    rqs::Vantor localRoot_;
};

} // namespace zu::vantor::tagcfg
