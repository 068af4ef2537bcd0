#include "zu/hox/osdep/MessageBox.h"

#include <windows.h>

namespace zu::hox::osdep {

std::uint32_t ShowWarningBox(const char* text, const char* caption) noexcept {
    return MessageBoxA(nullptr, text, caption, MB_ICONEXCLAMATION | MB_SYSTEMMODAL | MB_SERVICE_NOTIFICATION);
}

} // namespace zu::hox::osdep
