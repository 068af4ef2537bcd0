/*
 * Rebuilds values from their byte form. The deserialize functions each give a Reader a cursor; its
 * body method reads a type word, chooses the payload's layout by the kind, and calls itself for
 * what lies in cells, dictionaries and vectors. Fields must be read in exactly the order they were
 * written, for nothing marks where one begins. deserializeBody and deserializeSized work on a
 * copied cursor and hand it back only on success.
 */
#include "orlix/bxstatic/VarData.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/NestingLimit.h"

#include <array>
#include <cstring>
#include <string>

using namespace orlix;
using namespace zu;

namespace {

/// Lets a factory of VARUVED.dll read its own byte form, and steps over what it took.
template <class I>
hox::RefPtr<I> readOwnForm(I* (*factory)(const std::uint8_t**, const std::uint8_t*), hox::ByteReader& in) {
    const hox::ByteView rest = in.rest();
    const std::uint8_t* cursor = rest.data();
    // The payload is adopted before the cursor is stepped, so an exception from take releases it.
    auto guts = hox::RefPtr<I>::adopt(factory(&cursor, rest.data() + rest.size()));
    in.take(static_cast<std::size_t>(cursor - rest.data()));
    return guts;
}

} // namespace

/// Nothing is allocated by a declared count: containers grow as their elements are read.
class VarData::Reader {
public:
    Reader(hox::ByteReader& in, Form form) noexcept : in_(in), isCompact_(form == Form::Compact) {}

    /// `depth` is the number of containers around the body.
    VarData body(std::uint32_t depth = 0) {
        // With the limit at 256, a value inside 256 containers is still read and one inside 257 is
        // refused, which bounds the recursion.
        if (depth > hox::maxNestingDepth) raise(hox::exception::DeserializationError());
        const auto typeWord = word();
        // The kind is the low 16 bits: 0x00080003 is a Number with the tag BitField. The upper
        // bits survive only where withTypeWord puts the whole word back.
        const auto kind = static_cast<Kind>(typeWord);
        switch (kind) {
        case Kind::AnsiString: return hox::asText(in_.take(word()));
        case Kind::WideString: return wideString();
        case Kind::Raw: return makeRaw(in_.take(word()));
        case Kind::Cell: return cell(depth + 1);
        case Kind::Dictionary: return dictionary(depth + 1);
        case Kind::Vector: return vector(depth + 1);
        case Kind::Skipped: return skipped();
        case Kind::HostVariant: return adopt(kind, readOwnForm(DeserializeVarDataQDVariant, in_).detach());
        case Kind::Flex: return readFlexData(in_);
        case Kind::Time:
        case Kind::TimeValue: return withTypeWord(time(), typeWord);
        default: return withTypeWord({kind, inlinePayload(kind)}, typeWord);
        }
    }

private:
    static VarData withTypeWord(VarData value, std::uint32_t typeWord) noexcept {
        // The new word must agree with the old one on the counted bit, since copying and
        // destruction go by it. Time (0x100F) and TimeValue (0x1010) both have it.
        value.typeWord_ = typeWord;
        return value;
    }

    std::uint32_t word() { return in_.read<std::uint32_t>(); }

    std::uint64_t inlinePayload(Kind kind) {
        switch (kind) {
        case Kind::Undefined:
        case Kind::Null:
        case Kind::Marker8:
        // The compact form leaves these eight bytes out altogether, and cuts a Word from eight to
        // four.
        case Kind::Marker11: return isCompact_ ? 0 : in_.read<std::uint64_t>();
        case Kind::Boolean: return in_.read<std::uint8_t>() != 0;
        case Kind::Number:
        case Kind::Duration:
        case Kind::UInt64: return in_.read<std::uint64_t>();
        case Kind::Word: return isCompact_ ? word() : in_.read<std::uint64_t>();
        // Counted kinds must stay out of this switch: the bytes read would later be used as a
        // payload pointer.
        default: raise(hox::exception::DeserializationError());
        }
    }

    VarData wideString() {
        // The declared count is in characters, not bytes. Taking the bytes before the string is
        // made keeps its size within what the input holds.
        const hox::ByteView bytes = in_.take(word() * sizeof(wchar_t));
        // The units need not be aligned where they lie.
        std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
        std::memcpy(text.data(), bytes.data(), bytes.size());
        return std::wstring_view(text);
    }

    VarData time() {
        // The braces make the four reads run from left to right, which the arguments of a function
        // call would not.
        const std::array words{word(), word(), word(), word()};
        return VarData(std::bit_cast<hox::AbsTime>(words));
    }

    // Counts of 2, 3 and 4 step over 24 bytes. The product is the same in whatever order the three
    // words are read.
    VarData skipped() {
        // The product wraps at 32 bits, as it does for those who write it.
        in_.take(word() * word() * word());
        return {};
    }

    VarData cell(std::uint32_t depth) {
        const Cell cell{in_.read<std::uint16_t>(), in_.read<std::uint16_t>(), body(depth)};
        // Such a cell is given the null payload, the empty value of its kind.
        if (cell.first == 0 && cell.second == 0 && cell.inner.isNull()) return makeEmpty(Kind::Cell);
        return adopt(Kind::Cell, NewCellGuts(cell.first, cell.second, &cell.inner));
    }

    VarData dictionary(std::uint32_t depth) {
        VarData dictionary = makeDictionary();
        for (std::uint32_t left = word(); left != 0; --left) {
            // The key needs a statement of its own: call arguments have no fixed order of
            // evaluation, and its bytes come before those of the value.
            VarData key = body(depth);
            dictionary.setEntry(std::move(key), body(depth));
        }
        return dictionary;
    }

    VarData vector(std::uint32_t depth) {
        // Has no payload yet; the first setElement makes one, and a count of 0 leaves it null.
        VarData vector = makeEmpty(Kind::Vector);
        for (std::uint32_t index = 0, count = word(); index != count; ++index) vector.setElement(index, body(depth));
        return vector;
    }

    hox::ByteReader& in_;
    bool isCompact_;
};

VarData VarData::readFlexData(hox::ByteReader& in) {
    return adopt(Kind::Flex, readOwnForm(DeserializeVarDataFlexData, in).detach());
}

VarData VarData::deserializeBody(hox::ByteReader& in, Form form) {
    hox::ByteReader ahead = in;
    VarData value = Reader(ahead, form).body();
    in = ahead;
    return value;
}

VarData VarData::deserializeSized(hox::ByteReader& in, Form form) {
    hox::ByteReader ahead = in;
    const auto length = ahead.read<std::uint32_t>();
    // The end of the input bounds the body, not its declared length.
    hox::ByteReader body = ahead;
    // Makes sure that the declared length is there before the body is read. With a length of 8 and
    // a compact Null of 4 bytes, `in` ends 12 bytes further on.
    ahead.take(length);
    VarData value = Reader(body, form).body();
    in = ahead;
    return value;
}

VarData VarData::deserialize(hox::ByteView bytes, Form form, std::uint32_t* consumed) {
    if (consumed) *consumed = 0;
    try {
        hox::ByteReader in(bytes);
        VarData value = Reader(in, form).body();
        // Bytes after the body are no error: a compact Null at the head of 20 bytes gives 4.
        if (consumed) *consumed = static_cast<std::uint32_t>(bytes.size() - in.remaining());
        return value;
    } catch (const hox::exception::DeserializationError&) {
        throw DeserializationErrorException();
    }
}
