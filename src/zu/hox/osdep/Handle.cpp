#include "zu/hox/osdep/Handle.h"

#include <windows.h>

namespace zu::hox::osdep {

void closeHandle(void* handle) noexcept {
    CloseHandle(handle);
}

} // namespace zu::hox::osdep
