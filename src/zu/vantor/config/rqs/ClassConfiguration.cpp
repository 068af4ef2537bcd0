#include "zu/vantor/config/rqs/ClassConfiguration.h"

#include "zu/vantor/config/rqs/Accessors.h"

namespace zu::vantor::config::rqs {

ClassConfiguration ClassConfiguration::create(Configuration& configuration) {
    return ClassConfiguration(Object::create(configuration, classId::classConfiguration));
}

hox::WString ClassConfiguration::getName() const {
    return getString(stored(), property::classConfiguration::name);
}

void ClassConfiguration::setName(const hox::WString& className) {
    setString(stored(), property::classConfiguration::name, className);
}

void ClassConfiguration::setConfiguration(const VarData& configuration) {
    setVarData(stored(), property::classConfiguration::configuration, configuration);
}

} // namespace zu::vantor::config::rqs
