#include "zu/hox/Base64.h"

namespace zu::hox {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr std::size_t groupBytes = 3;
constexpr std::size_t groupDigits = 4;
constexpr std::size_t digitBits = 6;
constexpr std::size_t byteBits = 8;

/// The digits of `text` without the padding that may close it.
std::string_view unpadded(std::string_view text) {
    if (text.size() % groupDigits != 0) raise(exception::DeserializationError());
    for (int allowed = 2; allowed > 0 && text.ends_with(padding); --allowed) text.remove_suffix(1);
    return text;
}

} // namespace

String base64Encode(ByteView bytes) {
    String text;
    for (ByteReader in(bytes); !in.atEnd();) {
        const ByteView group = in.take(std::min(groupBytes, in.remaining()));
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < groupBytes; ++i) bits = bits << byteBits | (i < group.size() ? group[i] : 0u);
        for (std::size_t i = 0; i < groupDigits; ++i) {
            const std::size_t digit = (bits >> (groupDigits - 1 - i) * digitBits) % alphabet.size();
            text.append(1, i <= group.size() ? alphabet[digit] : padding);
        }
    }
    return text;
}

String base64Decode(const String& text) {
    String bytes;
    std::size_t bits = 0;
    std::size_t pending = 0;
    for (const char character : unpadded(text.view())) {
        const std::size_t digit = alphabet.find(character);
        if (digit == std::string_view::npos) raise(exception::DeserializationError());
        bits = bits << digitBits | digit;
        pending += digitBits;
        if (pending >= byteBits) {
            pending -= byteBits;
            bytes.append(1, static_cast<char>(bits >> pending));
        }
    }
    return bytes;
}

} // namespace zu::hox
