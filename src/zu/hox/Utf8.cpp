#include "zu/hox/Utf8.h"

#include <algorithm>
#include <array>

namespace zu::hox {
namespace {

/// The sequences of one length.
struct Form {
    std::uint32_t length;
    std::uint8_t leadTag;
    std::uint8_t leadPayload;
    /// A unit below this one has a shorter form, and must use it.
    std::uint32_t firstUnit;
};

constexpr std::array<Form, 3> forms{{{1, 0x00, 0x7F, 0}, {2, 0xC0, 0x1F, 0x80}, {3, 0xE0, 0x0F, 0x800}}};
constexpr std::uint8_t continuationTag = 0x80;
constexpr std::uint8_t continuationPayload = 0x3F;
constexpr std::uint32_t continuationBits = 6;

const Form& formOf(wchar_t unit) noexcept {
    return *std::find_if(forms.rbegin(), forms.rend(), [&](const Form& form) { return unit >= form.firstUnit; });
}

[[noreturn]] void raiseInvalidSequence() {
    raise(exception::InvalidSequence());
}

wchar_t readUnit(ByteReader& in) {
    const auto lead = in.read<std::uint8_t>();
    const auto form = std::ranges::find_if(forms, [&](const Form& f) { return (lead & ~f.leadPayload) == f.leadTag; });
    if (form == forms.end()) raiseInvalidSequence();

    std::uint32_t unit = lead & form->leadPayload;
    for (const std::uint8_t next : in.take(form->length - 1)) {
        if ((next & ~continuationPayload) != continuationTag) raiseInvalidSequence();
        unit = unit << continuationBits | (next & continuationPayload);
    }
    if (unit < form->firstUnit) raiseInvalidSequence();
    return static_cast<wchar_t>(unit);
}

} // namespace

std::uint32_t utf8ToWideChar(wchar_t& unit, ByteView bytes, bool countOnly) {
    ByteReader in(bytes, raiseInvalidSequence);
    const wchar_t decoded = readUnit(in);
    if (!countOnly) unit = decoded;
    return formOf(decoded).length;
}

std::uint32_t utf8WideLength(ByteView bytes) {
    std::uint32_t count = 0;
    for (ByteReader in(bytes, raiseInvalidSequence); !in.atEnd(); readUnit(in)) ++count;
    return count;
}

std::uint32_t utf8ToWide(ByteView bytes, std::span<wchar_t> out) {
    if (!out.data()) raise(exception::InvalidArgument());
    std::uint32_t count = 0;
    for (ByteReader in(bytes, raiseInvalidSequence); !in.atEnd(); ++count) {
        if (count == out.size()) raise(exception::BufferOverflow());
        out[count] = readUnit(in);
    }
    return count;
}

std::uint32_t wideToUtf8Char(std::span<std::uint8_t> out, wchar_t unit, bool countOnly) noexcept {
    const Form& form = formOf(unit);
    if (countOnly) return form.length;
    if (out.size() < form.length) return noRoomForSequence;

    std::uint32_t bits = unit;
    for (std::uint32_t i = form.length - 1; i > 0; --i, bits >>= continuationBits) {
        out[i] = static_cast<std::uint8_t>(continuationTag | (bits & continuationPayload));
    }
    out[0] = static_cast<std::uint8_t>(form.leadTag | bits);
    return form.length;
}

std::uint32_t wideUtf8Length(std::wstring_view text, std::uint32_t limit) noexcept {
    std::uint32_t total = 0;
    for (const wchar_t unit : text) {
        const std::uint32_t length = formOf(unit).length;
        if (length > limit - total) break;
        total += length;
    }
    return total;
}

std::uint32_t wideToUtf8(std::wstring_view text, std::span<std::uint8_t> out) {
    if (!out.data()) raise(exception::InvalidArgument());
    std::uint32_t total = 0;
    for (const wchar_t unit : text) {
        const std::uint32_t length = wideToUtf8Char(out.subspan(total), unit);
        if (length == noRoomForSequence) raise(exception::BufferOverflow());
        total += length;
    }
    return total;
}

} // namespace zu::hox
