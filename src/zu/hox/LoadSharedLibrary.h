#pragma once

#include "zu/hox/RefCounted.h"
#include "zu/hox/RefPtr.h"
#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/SharedLibrary.h"

namespace zu::hox {

/// An interface and the module that implements it, which stays loaded until the interface is released.
template <class I>
struct LibraryInterface {
    /// Constant, because an assignment would unload the old module before it released the old interface.
    const osdep::SharedLibrary library;
    RefPtr<I> instance;
};

/// What the module's "GetInterface" offers for `version`; null if nothing, or if it throws `WrongLibraryVersion`.
///
/// The module's exceptions would not survive its unloading, so they are replaced: one of the library's family by a
/// plain `Exception`, any other by a standard exception with the same `errorCodeOf`.
RefPtr<IRefCounted> getLibraryInterface(const osdep::SharedLibrary& library, std::uint32_t version);

/// Raises `WinError` when the module or its "GetInterface" is missing, and `WrongLibraryVersion` when it has no `I` of
/// that version.
template <std::derived_from<IRefCounted> I>
LibraryInterface<I> LoadSharedLibrary(const WString& path, std::uint32_t version) {
    LibraryInterface<I> result{osdep::SharedLibrary(path), nullptr};
    result.instance = RefPtr<I>(dynamic_cast<I*>(getLibraryInterface(result.library, version).get()));
    if (!result.instance) raise(exception::WrongLibraryVersion());
    return result;
}

} // namespace zu::hox
