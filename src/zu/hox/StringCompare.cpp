#include "zu/hox/StringBase.h"

#include "zu/hox/Ascii.h"
#include "zu/hox/osdep/Locale.h"

#include <algorithm>

namespace zu::hox {
namespace {

// The locale passes over NULs, so it is shown only the runs between them and the NULs are compared here.
template <class C>
int compareRuns(std::basic_string_view<C> a, std::basic_string_view<C> b) {
    const auto advance = [&](std::size_t count) {
        a.remove_prefix(count);
        b.remove_prefix(count);
    };
    do {
        const std::size_t common = std::min(a.size(), b.size());
        std::size_t run = 0;
        while (run < common && a[run] != 0 && b[run] != 0) ++run;
        if (run == common) return osdep::localeCompare(a, b);
        if (const int order = osdep::localeCompare(a.substr(0, run), b.substr(0, run))) return order;

        for (advance(run); !a.empty() && !b.empty() && (a[0] == 0 || b[0] == 0); advance(1)) {
            if (a[0] != b[0]) return a[0] - b[0];
        }
    } while (!a.empty() && !b.empty());
    return int{!a.empty()} - int{!b.empty()};
}

template <class C>
bool equalRuns(std::basic_string_view<C> a, std::basic_string_view<C> b) {
    if (a == b) return true;
    if (!isPrintableAscii(a) || !isPrintableAscii(b)) return compareRuns(a, b) == 0;
    return std::ranges::equal(a, b, {}, asciiLower<C>, asciiLower<C>);
}

} // namespace

int compareIgnoringCase(std::string_view a, std::string_view b) {
    return compareRuns(a, b);
}

int compareIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return compareRuns(a, b);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return equalRuns(a, b);
}

bool equalIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return equalRuns(a, b);
}

} // namespace zu::hox
