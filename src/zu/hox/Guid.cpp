#include "zu/hox/Guid.h"

#include "zu/hox/Ascii.h"

#include <bit>

namespace zu::hox {
namespace {

using GuidBytes = std::array<std::uint8_t, sizeof(Guid)>;

/// The bytes in the order in which the text spells them.
GuidBytes spelledBytes(std::wstring_view text) {
    constexpr std::wstring_view form = L"{########-####-####-####-############}";
    if (text.size() != form.size()) raise(exception::BadGuidString());

    GuidBytes bytes{};
    std::size_t digits = 0;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const auto digit = digitValue(text[i], 16);
        if (form[i] == L'#' && digit) {
            std::uint8_t& byte = bytes[digits++ / 2];
            byte = static_cast<std::uint8_t>(byte << 4 | *digit);
        } else if (form[i] == L'#' || text[i] != form[i]) {
            raise(exception::BadGuidString());
        }
    }
    return bytes;
}

template <std::endian order>
Guid readGuid(ByteView bytes) {
    ByteReader in(bytes);
    Guid guid;
    guid.data1 = in.read<std::uint32_t, order>();
    guid.data2 = in.read<std::uint16_t, order>();
    guid.data3 = in.read<std::uint16_t, order>();
    std::ranges::copy(in.take(guid.data4.size()), guid.data4.begin());
    return guid;
}

} // namespace

Guid::Guid(const WString& text) : Guid(readGuid<std::endian::big>(spelledBytes(text.view()))) {}

bool Guid::operator<(const Guid& other) const noexcept {
    return std::bit_cast<GuidBytes>(*this) < std::bit_cast<GuidBytes>(other);
}

void Guid::serialize(ByteWriter& out) const {
    serializeBytes(std::bit_cast<GuidBytes>(*this), out);
}

void Guid::deserialize(ByteReader& in) {
    *this = readGuid<std::endian::little>(in.take(serializedSize()));
}

} // namespace zu::hox
