#include "zu/hox/osdep/LocaleFormats.h"

#include "zu/hox/osdep/OSException.h"

#include <algorithm>
#include <array>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

using View = std::wstring_view;

constexpr std::size_t pictureSize = 512;
constexpr std::size_t separatorSize = 5;
constexpr wchar_t quote = L'\'';
constexpr View fieldLetters = L"HhmstdMyg";

struct Field {
    View picture;
    View pattern;
};

constexpr Field fields[] = {
    {L"H", L"%#H"},  {L"HH", L"%H"},   {L"h", L"%#I"},   {L"hh", L"%I"}, {L"m", L"%#M"},  {L"mm", L"%M"},
    {L"s", L"%#S"},  {L"ss", L"%S"},   {L"t", L"%p"},    {L"tt", L"%p"}, {L"d", L"%#d"},  {L"dd", L"%d"},
    {L"ddd", L"%a"}, {L"dddd", L"%A"}, {L"M", L"%#m"},   {L"MM", L"%m"}, {L"MMM", L"%b"}, {L"MMMM", L"%B"},
    {L"y", L"%#y"},  {L"yy", L"%y"},   {L"yyyy", L"%Y"},
};

template <std::size_t size>
WString userLocaleText(LCTYPE item) {
    std::array<char, size> text;
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text.data(), size) == 0) raise(WinError());
    return WString(text.data());
}

/// Removes the first `count` characters of `text`, or all that there are, and returns them.
View take(View& text, std::size_t count) {
    const View taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

/// Copies text that stands for itself. A '%' in it is doubled, as `strftime` would otherwise take it for a field.
void appendLiteral(WString& pattern, View text) {
    for (const wchar_t character : text) pattern.append(character == L'%' ? 2 : 1, character);
}

/// Removes the first token of `picture` and appends its pattern.
void translateToken(View& picture, WString& pattern) {
    const wchar_t first = picture.front();
    if (first == quote) {
        take(picture, 1);
        appendLiteral(pattern, take(picture, picture.find(quote)));
        take(picture, 1);
    } else if (fieldLetters.find(first) == View::npos) {
        appendLiteral(pattern, take(picture, 1));
    } else {
        const auto field = std::ranges::find(fields, take(picture, picture.find_first_not_of(first)), &Field::picture);
        if (field != std::end(fields)) pattern.append(field->pattern);
    }
}

} // namespace

WString GetSystemDateFormat() {
    return pictureToStrftime(userLocaleText<pictureSize>(LOCALE_SSHORTDATE).view());
}

WString GetSystemTimeFormat() {
    return pictureToStrftime(userLocaleText<pictureSize>(LOCALE_STIMEFORMAT).view());
}

WString decimalSeparator() {
    return userLocaleText<separatorSize>(LOCALE_SDECIMAL);
}

WString pictureToStrftime(std::wstring_view picture) {
    WString pattern;
    while (!picture.empty()) translateToken(picture, pattern);
    return pattern;
}

} // namespace zu::hox::osdep
