#include "zu/hox/osdep/SharedLibrary.h"

#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Path.h"

#include <windows.h>

namespace zu::hox::osdep {
namespace {

constexpr std::uint32_t notLoadedError = 9999;

WString withDefaultExtension(const WString& path) {
    const WString name = GetFileName(path);
    return !name.empty() && name.find(L'.') == WString::npos ? path + L".dll" : path;
}

} // namespace

SharedLibrary::SharedLibrary(const WString& path, bool unloadOnDestroy, bool alteredSearchPath)
    : path_(withDefaultExtension(path)), unloadOnDestroy_(unloadOnDestroy), alteredSearchPath_(alteredSearchPath) {
    SharedLibrary::load();
}

SharedLibrary::SharedLibrary(const SharedLibrary& other)
    : path_(other.path_), unloadOnDestroy_(other.unloadOnDestroy_), alteredSearchPath_(other.alteredSearchPath_) {
    if (other.isLoaded()) SharedLibrary::load();
}

SharedLibrary& SharedLibrary::operator=(SharedLibrary other) noexcept {
    path_.swap(other.path_);
    std::swap(module_, other.module_);
    std::swap(unloadOnDestroy_, other.unloadOnDestroy_);
    std::swap(alteredSearchPath_, other.alteredSearchPath_);
    return *this;
}

SharedLibrary::~SharedLibrary() {
    if (unloadOnDestroy_) SharedLibrary::unload();
}

void SharedLibrary::load() {
    if (isLoaded() || path_.empty()) return;
    module_ = LoadLibraryExW(path_.c_str(), nullptr, alteredSearchPath_ ? LOAD_WITH_ALTERED_SEARCH_PATH : 0);
}

void SharedLibrary::unload() {
    if (isLoaded()) FreeLibrary(static_cast<HMODULE>(std::exchange(module_, nullptr)));
}

void SharedLibrary::setPath(const WString& path) {
    if (!path_.empty()) raise(exception::InvalidOperation());
    path_ = withDefaultExtension(path);
    load();
}

void* SharedLibrary::findAddress(const char* name) const noexcept {
    return isLoaded() ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), name)) : nullptr;
}

void* SharedLibrary::requireAddress(const char* name) const {
    if (!isLoaded()) raise(WinError("library not loaded", notLoadedError));
    void* const address = findAddress(name);
    if (!address) raise(WinError());
    return address;
}

} // namespace zu::hox::osdep
