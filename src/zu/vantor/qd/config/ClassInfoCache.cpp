#include "zu/vantor/qd/config/ClassInfoCache.h"

#include "zu/hox/exception/ModuleException.h"
#include "zu/hox/osdep/FindFiles.h"
#include "zu/hox/osdep/Path.h"
#include "zu/vantor/GetMonadDirectory.h"
#include "zu/vantor/MonadLibrary.h"

namespace zu::vantor::qd {

const ClassInfoCache& ClassInfoCache::instance() {
    static const ClassInfoCache cache;
    return cache;
}

const ClassInfoCache::ClassInfo& ClassInfoCache::get(const hox::WString& className) const {
    const auto found = classes_.find(className);
    if (found == classes_.end()) {
        raise(hox::exception::NotFound2("Class info for monad class " + hox::String(className)));
    }
    return found->second;
}

ClassInfoCache::ClassInfoCache() {
    for (const hox::WString& path : hox::osdep::FindFiles(hox::osdep::JoinPath(GetMonadDirectory(), L"*.mnd"))) {
        try {
            addClassesOf(path);
        } catch (const hox::exception::Exception&) {
            // One broken library must not hide the classes of the others.
        }
    }
}

void ClassInfoCache::addClassesOf(const hox::WString& libraryPath) {
    const MonadLibrary library(libraryPath);
    for (const hox::WString& name : library.getClassNames()) {
        if (const monad::ClassPtr monadClass = library.findClass(name)) {
            classes_.insert_or_assign(name, hox::exception::callIntoModule([&] { return monadClass->classInfo(); }));
        }
    }
}

} // namespace zu::vantor::qd
