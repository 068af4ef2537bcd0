#include "zu/vantor/config/rqs/ObjectLists.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::setClassConfiguration(const hox::WString& projectName, const hox::WString& className,
                                   const VarData& value) {
    Transaction transaction(session_);
    rqs::Project project = root_.getProject(projectName);
    auto configurations = project.getClassConfigurations();
    if (auto found = rqs::findByName(configurations, className)) {
        found->setConfiguration(value);
    } else {
        auto& added = configurations.emplace_back(rqs::ClassConfiguration::create(session_));
        added.setName(className);
        added.setConfiguration(value);
        project.setClassConfigurations(configurations);
    }
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
