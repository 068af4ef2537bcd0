#pragma once

#include "zu/hox/ScopedPtr.h"

#include <bit>
#include <stdexcept>
#include <string>

#include <windows.h>

// For the programs that are not linked against the library, and so decide when it is loaded.

namespace zu::test {

inline constexpr const wchar_t* libraryName = L"zu_vantor_qd.dll";

using Module = hox::Owned<HMODULE, FreeLibrary>;

/// Keeps those of the system's libraries loaded that would come and go with the library. Wine's are slow to load, and
/// its multimedia library leaves registry keys open each time.
struct SystemLibraries {
    Module multimedia{LoadLibraryW(L"winmm.dll")};
    Module shell{LoadLibraryW(L"shell32.dll")};
    Module adapters{LoadLibraryW(L"iphlpapi.dll")};
};

/// An export of the library, which must be loaded.
template <class Function>
Function* findExport(const char* name) {
    const FARPROC address = GetProcAddress(GetModuleHandleW(libraryName), name);
    if (!address) throw std::logic_error(std::string(name) + " is not there");
    return std::bit_cast<Function*>(address);
}

} // namespace zu::test

/// The export that the public headers declare under this name, as in `EXPORT(zu_vantor_qd_Startup)()`.
#define EXPORT(name) ::zu::test::findExport<decltype(name)>(#name)
