#include "zu/hox/osdep/IntegerToString.h"

#include "zu/hox/exception/Exception.h"

#include <array>
#include <limits>

namespace zu::hox::osdep {
namespace {

constexpr std::wstring_view digits = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

void requireValidBase(std::uint32_t base) {
    if (base < 2 || base > digits.size()) raise(exception::UnableToConvert());
}

WString IntegerToString(std::uint64_t value, std::uint32_t base) {
    requireValidBase(base);
    std::array<wchar_t, std::numeric_limits<std::uint64_t>::digits> buffer;
    auto first = buffer.end();
    do {
        *--first = digits[value % base];
        value /= base;
    } while (value != 0);
    return WString(std::wstring_view(first, buffer.end()));
}

WString IntegerToString(std::uint32_t value, std::uint32_t base) {
    return IntegerToString(std::uint64_t{value}, base);
}

WString IntegerToString(std::int64_t value, std::uint32_t base) {
    const auto pattern = static_cast<std::uint64_t>(value);
    return value < 0 && base == 10 ? L"-" + IntegerToString(0 - pattern, base) : IntegerToString(pattern, base);
}

} // namespace zu::hox::osdep
