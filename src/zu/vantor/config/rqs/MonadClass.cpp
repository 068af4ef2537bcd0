#include "zu/vantor/config/rqs/MonadClass.h"

#include "zu/hox/osdep/Path.h"
#include "zu/vantor/GetMonadDirectory.h"
#include "zu/vantor/config/rqs/Accessors.h"

namespace zu::vantor::config::rqs {

MonadClass MonadClass::create(Configuration& configuration) {
    return MonadClass(Object::create(configuration, classId::monadClass));
}

hox::WString MonadClass::getName() const {
    return getString(stored(), property::monadClass::name);
}

bool MonadClass::is64Bit() const {
    const auto platforms = getStringArray(stored(), property::monadClass::platforms);
    return std::ranges::any_of(platforms, [](const hox::WString& platform) { return platform == platform64Bit; });
}

hox::WString MonadClass::getLibraryPath() const {
    hox::WString path = getString(stored(), property::monadClass::libraryPath);
    if (is64Bit()) return path;
    return hox::osdep::JoinPath(GetMonadDirectory(), hox::osdep::GetFileName(path));
}

} // namespace zu::vantor::config::rqs
