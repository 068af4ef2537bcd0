#pragma once

#include "zu/vantor/monad/IMonadClass.h"

namespace zu::vantor::monad {

/// The classes of one class library. The slot order is binding.
class IMonadLibrary {
public:
    /// One reference for the caller, or null when the library has no such class.
    virtual IMonadClass* findClass(const hox::WString& name) = 0;
    virtual void getClassNames(hox::Vector<hox::WString>* names) = 0;
    virtual void release() noexcept = 0;

protected:
    ~IMonadLibrary() = default;
};

/// The entry point of a class library. It returns one reference for the caller.
using NewMonadLibrary = IMonadLibrary*();

} // namespace zu::vantor::monad
