#include "zu/hox/osdep/LocalHost.h"
#include "zu/hox/qd/HostArray.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/config/ClassInfoCache.h"
#include "zu/vantor/tagcfg/RemoteConfig.h"
#include "zu_vantor_qd_cpp.h"

#include <algorithm>

namespace zu::vantor::qd {
namespace {

namespace rqs = config::rqs;
using hox::WString;

const hox::Vector<WString>& categoriesOf(const char* className) {
    return ClassInfoCache::instance().get(WString(className)).categories;
}

/// Takes no transaction lock, so it answers while another client holds that.
hox::Vector<WString> registeredClasses(const WString& machine) {
    const rqs::Configuration session(machine);
    hox::Vector<WString> names;
    for (const rqs::MonadClass& monadClass : rqs::Vantor(session.getVantor()).getMonadClasses()) {
        names.push_back(monadClass.getName());
    }
    return names;
}

bool hasClass(tagcfg::IConfig& config, const WString& className) {
    return std::ranges::count(config.getClassNames(), className) > 0;
}

bool isAvailable(const WString& className, const WString& machine) {
    if (!hasClass(*tagcfg::Config::create(), className)) return false;
    return hox::osdep::IsLocalMachine(machine) || hasClass(*tagcfg::RemoteConfig::create(machine), className);
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" std::int32_t zu_vantor_qd_GetClassCategories(const char* className, LStrArrayHandle* categories) noexcept {
    return resultCode([&] { hox::qd::setLStrArray(categoriesOf(className), required(categories)); });
}

extern "C" std::int32_t zu_vantor_qd_GetClassCategoriesInHOXString(const char* className,
                                                                   hox::Vector<WString>* categories) noexcept {
    return resultCode([&] { *required(categories) = categoriesOf(className); });
}

extern "C" void GetClassNamesByHost(const char* host, LStrArrayHandle* names, ErrorCluster* error) noexcept {
    configurationCluster(error, "zu_vantor_qd_GetClassNames",
                         [&] { hox::qd::setLStrArray(registeredClasses(WString(host)), required(names)); });
}

extern "C" void GetClassNames(LStrArrayHandle* names, ErrorCluster* error) noexcept {
    GetClassNamesByHost("localhost", names, error);
}

extern "C" std::int32_t zu_vantor_qd_VerifyClassAvailability(const char* className, const char* host,
                                                             std::uint8_t* available) noexcept {
    return resultCode([&] {
        if (!available) raise(hox::exception::InvalidArgument2("The availablity parameter can not be NULL"));
        // This is what a failure leaves.
        *available = false;
        *available = isAvailable(WString(className), WString(host));
    });
}
