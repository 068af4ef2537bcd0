#pragma once

#include "zu/hox/StringBase.h"

namespace zu::hox::osdep {

/// One reference to a loaded module; a copy takes its own. A module that cannot be loaded is no error until a symbol
/// is asked for. A file name without a dot gets ".dll".
class SharedLibrary {
public:
    SharedLibrary() = default;
    /// With `alteredSearchPath`, the module's own folder is searched for the modules that it imports.
    explicit SharedLibrary(const WString& path, bool unloadOnDestroy = true, bool alteredSearchPath = false);
    SharedLibrary(const SharedLibrary& other);
    SharedLibrary& operator=(SharedLibrary other) noexcept;
    virtual ~SharedLibrary();

    /// Does nothing when the module is loaded or there is no path.
    virtual void load();
    virtual void unload();

    bool isLoaded() const noexcept { return module_ != nullptr; }
    /// The `HMODULE`, or null.
    void* handle() const noexcept { return module_; }
    const WString& path() const noexcept { return path_; }

    /// Names the module and loads it. Raises `InvalidOperation` when there is a path already.
    void setPath(const WString& path);

    /// An export, as in `getSymbol<int(double)>("Name")`. Raises `WinError` when it or the module is missing.
    template <class T = void>
    T* getSymbol(const char* name) const {
        return reinterpret_cast<T*>(requireAddress(name));
    }
    template <class T = void>
    T* getSymbol(const WString& name) const {
        return getSymbol<T>(String(name).c_str());
    }

    /// The same, but null for a missing export or module.
    template <class T = void>
    T* findSymbol(const char* name) const noexcept {
        return reinterpret_cast<T*>(findAddress(name));
    }
    template <class T = void>
    T* findSymbol(const WString& name) const {
        return findSymbol<T>(String(name).c_str());
    }

private:
    void* findAddress(const char* name) const noexcept;
    void* requireAddress(const char* name) const;

    WString path_;
    void* module_ = nullptr;
    bool unloadOnDestroy_ = true;
    bool alteredSearchPath_ = false;
};

} // namespace zu::hox::osdep
