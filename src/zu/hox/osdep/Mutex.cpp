#include "zu/hox/osdep/Mutex.h"

#include <windows.h>

namespace zu::hox::osdep {

Mutex::Mutex() : section_(std::make_unique<CRITICAL_SECTION>()) {
    InitializeCriticalSection(section_.get());
}

Mutex::~Mutex() {
    DeleteCriticalSection(section_.get());
}

void Mutex::lock() noexcept {
    EnterCriticalSection(section_.get());
}

void Mutex::unlock() noexcept {
    LeaveCriticalSection(section_.get());
}

} // namespace zu::hox::osdep
