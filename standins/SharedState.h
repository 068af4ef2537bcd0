#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/ScopedPtr.h"

#include <atomic>
#include <new>
#include <string>
#include <type_traits>

#include <windows.h>

namespace zu::standins {

/// One `T` that all modules of this process share by name. It starts as zeros and lasts while any of them holds it, so
/// a test that holds one steers and watches a stand-in that is loaded and unloaded in between.
template <class T>
class SharedState {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    explicit SharedState(const std::wstring& name)
        : mapping_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(T),
                                      (L"standin-" + name + L'-' + std::to_wstring(GetCurrentProcessId())).c_str())),
          state_(static_cast<T*>(MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, sizeof(T)))) {
        if (!state_) throw std::bad_alloc();
    }

    T& operator*() const noexcept { return *state_; }
    T* operator->() const noexcept { return state_.get(); }

private:
    hox::Owned<HANDLE, CloseHandle> mapping_;
    hox::Owned<T*, UnmapViewOfFile> state_;
};

/// Adds one to a count while it lives.
class ScopedCount : hox::Noncopyable {
public:
    explicit ScopedCount(std::atomic<int>& count) noexcept : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }

private:
    std::atomic<int>& count_;
};

/// What a stand-in that is loaded on demand tells of itself.
struct ModuleCounts {
    /// How often it was mapped into the process.
    std::atomic<int> loads;
    /// 1 while it is.
    std::atomic<int> loaded;
    /// The objects that it handed out and that are not yet released.
    std::atomic<int> liveObjects;
};

/// A stand-in's own hold on its state. As a global it counts the loading and unloading of the module.
template <std::derived_from<ModuleCounts> T>
class ModuleState : public SharedState<T> {
public:
    explicit ModuleState(const std::wstring& name) : SharedState<T>(name), loaded_((*this)->loaded) {
        ++(*this)->loads;
    }

private:
    ScopedCount loaded_;
};

} // namespace zu::standins
