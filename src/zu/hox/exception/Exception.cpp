#include "zu/hox/exception/Exception.h"

#include <new>

namespace zu::hox::exception {

std::uint32_t errorCodeOf(const std::exception& error) noexcept {
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->code();
    return dynamic_cast<const std::bad_alloc*>(&error) ? errorCode::outOfMemory : errorCode::failure;
}

SyntaxError::SyntaxError(const WString& detail)
    : message_(detail.empty() ? String("SyntaxError") : String(L"SyntaxError: " + detail)) {}

} // namespace zu::hox::exception
