#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/osdep/SharedLibrary.h"
#include "zu/vantor/monad/IMonadLibrary.h"

#include <memory>

namespace zu::vantor {

/// A monad class library, loaded and entered for as long as this object lives.
///
/// What the library throws leaves these operations as a copy, which may outlive it (see `callIntoModule`).
class MonadLibrary : private hox::osdep::SharedLibrary, hox::Noncopyable {
public:
    /// Raises `InvalidArgument2` for a path without a three-letter extension, `WinError` when the module or its entry
    /// point is missing, and `UnexpectedError` when the entry point answers null.
    explicit MonadLibrary(const hox::WString& path);

    /// Null when the library has no such class. Let go of the class before the library.
    monad::ClassPtr findClass(const hox::WString& name) const;

    hox::Vector<hox::WString> getClassNames() const;

private:
    std::unique_ptr<monad::IMonadLibrary, monad::Release> library_;
};

} // namespace zu::vantor
