#include "zu/hox/osdep/CodePage.h"

#include "zu/hox/NumericCast.h"
#include "zu/hox/osdep/OSException.h"

#include <windows.h>

namespace zu::hox::osdep {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> codePages[] = {
    {ansiLocale, CP_ACP},
    {"US-ASCII", 20127},
    {"cp932", 932},
};

int convert(UINT codePage, const char* text, int length, wchar_t* out, int room) {
    return MultiByteToWideChar(codePage, 0, text, length, out, room);
}

int convert(UINT codePage, const wchar_t* text, int length, char* out, int room) {
    return WideCharToMultiByte(codePage, 0, text, length, out, room, nullptr, nullptr);
}

/// Given no room at all, Windows measures.
template <class From, class To>
std::uint32_t convertOrMeasure(std::basic_string_view<From> text, std::string_view localeName, std::span<To> out) {
    if (text.empty()) return 0;
    const int count = convert(_GetCodePageID(localeName), text.data(), NumericCast<int>(text.size()), out.data(),
                              NumericCast<int>(out.size()));
    if (count == 0) raise(WinError());
    return static_cast<std::uint32_t>(count);
}

template <class From, class To>
std::uint32_t convertInto(std::basic_string_view<From> text, std::string_view localeName, std::span<To> out) {
    if (out.empty() && !text.empty()) raise(WinError(ERROR_INSUFFICIENT_BUFFER));
    return convertOrMeasure(text, localeName, out);
}

} // namespace

std::uint32_t _GetCodePageID(std::string_view localeName) {
    for (const auto& [name, codePage] : codePages) {
        if (name == localeName) return codePage;
    }
    raise(exception::InvalidLocale());
}

std::uint32_t AnsiToWide(std::string_view text, std::string_view localeName) {
    return convertOrMeasure(text, localeName, std::span<wchar_t>());
}

std::uint32_t AnsiToWide(std::string_view text, std::string_view localeName, std::span<wchar_t> out) {
    return convertInto(text, localeName, out);
}

std::uint32_t WideToAnsi(std::wstring_view text, std::string_view localeName) {
    return convertOrMeasure(text, localeName, std::span<char>());
}

std::uint32_t WideToAnsi(std::wstring_view text, std::string_view localeName, std::span<char> out) {
    return convertInto(text, localeName, out);
}

} // namespace zu::hox::osdep
