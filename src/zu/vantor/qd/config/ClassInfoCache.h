#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/vantor/monad/IMonadClass.h"

#include <map>

namespace zu::vantor::qd {

/// Copies of what this machine's class libraries say of their classes. No library stays loaded for it. It never changes
/// once it is built, so any number of threads may read it.
class ClassInfoCache : hox::Noncopyable {
public:
    using ClassInfo = monad::IMonadClass::ClassInfo;

    /// The process's cache, which the first call builds. When that fails, the next call tries again.
    static const ClassInfoCache& instance();

    /// Ignores case. Raises `NotFound2`.
    const ClassInfo& get(const hox::WString& className) const;

private:
    /// Of two libraries that describe one class, the later wins. A failure of the foundation's family only ends the
    /// reading of that library.
    ClassInfoCache();

    void addClassesOf(const hox::WString& libraryPath);

    std::map<hox::WString, ClassInfo> classes_;
};

} // namespace zu::vantor::qd
