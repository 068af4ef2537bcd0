#include "zu/hox/osdep/Locale.h"

#include "zu/hox/NumericCast.h"

#include <stdexcept>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

std::locale userLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

template <class C>
int compareWith(auto compareString, std::basic_string_view<C> a, std::basic_string_view<C> b) {
    // An empty view may be null, which Windows refuses.
    const C nul = 0;
    const int order =
        compareString(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.empty() ? &nul : a.data(), NumericCast<int>(a.size()),
                      b.empty() ? &nul : b.data(), NumericCast<int>(b.size()));
    return order == 0 ? 0 : order - CSTR_EQUAL;
}

} // namespace

std::locale defaultLocale() {
    static const std::locale locale = userLocale();
    return locale;
}

int localeCompare(std::string_view a, std::string_view b) {
    return compareWith(CompareStringA, a, b);
}

int localeCompare(std::wstring_view a, std::wstring_view b) {
    return compareWith(CompareStringW, a, b);
}

} // namespace zu::hox::osdep
