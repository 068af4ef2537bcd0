#include "orlix/bxstatic/VarData.h"
#include "zu/hox/NumericCast.h"
#include "zu/hox/ReleaseAssert.h"
#include "zu/hox/SafeInteger.h"

#include <array>

using namespace orlix;
using namespace zu;

namespace {

constexpr std::uint32_t lengthFieldSize = sizeof(std::uint32_t);
constexpr std::uint32_t typeWordSize = sizeof(std::uint32_t);

/// Counts what `Output` would write. Raises `OutOfRange` beyond 32 bits.
struct Measure {
    template <hox::Number T>
    void number(T) {
        size += sizeof(T);
    }
    void bytes(hox::ByteView bytes) { size += hox::NumericCast<std::uint32_t>(bytes.size()); }
    void ownForm(const auto& guts) { size += guts.serializedSize(); }

    hox::SafeSize size;
};

struct Output {
    template <hox::Number T>
    void number(T value) {
        out.write<T>(value);
    }
    void bytes(hox::ByteView bytes) { hox::serializeBytes(bytes, out); }
    void ownForm(const auto& guts) {
        const auto room = hox::ByteWriter(out).take(out.remaining());
        std::uint8_t* cursor = room.data();
        guts.serialize(&cursor, room.data() + room.size());
        out.take(static_cast<std::size_t>(cursor - room.data()));
    }

    hox::ByteWriter& out;
};

} // namespace

/// One walk both measures and writes, so the two cannot disagree.
template <class Sink>
class VarData::Writer {
public:
    Writer(Sink& sink, Form form) noexcept : sink_(sink), isCompact_(form == Form::Compact) {}

    void body(const VarData& value) {
        switch (value.kind()) {
        case Kind::Undefined:
        case Kind::Null:
        case Kind::Marker8:
        case Kind::Marker11: return isCompact_ ? numbers(value.typeWord_) : numbers(value.typeWord_, value.payload_);
        case Kind::Boolean: return numbers(value.typeWord_, std::uint8_t{value.toBool()});
        case Kind::Word:
            if (isCompact_) return numbers(value.typeWord_, static_cast<std::uint32_t>(value.payload_));
            [[fallthrough]];
        case Kind::Number:
        case Kind::Duration:
        case Kind::UInt64: return numbers(value.typeWord_, value.payload_);
        case Kind::AnsiString: return counted(value, value.ansiCharacters());
        case Kind::WideString: return counted(value, value.wideCharacters());
        case Kind::Raw: return counted(value, value.getRawBytes().value_or(hox::ByteView()));
        case Kind::Cell: return cell(value);
        case Kind::Dictionary: return dictionary(value);
        case Kind::Vector: return vector(value);
        case Kind::Time:
        case Kind::TimeValue: return time(value);
        case Kind::HostVariant: return ownForm<IHostVariantGuts>(value);
        case Kind::Flex: return ownForm<IFlexGuts>(value);
        default: return body({});
        }
    }

private:
    void numbers(hox::Number auto... values) { (sink_.number(values), ...); }

    void counted(const VarData& value, auto units) {
        numbers(value.typeWord_, static_cast<std::uint32_t>(units.size()));
        sink_.bytes({reinterpret_cast<const std::uint8_t*>(units.data()), units.size() * sizeof(*units.data())});
    }

    void cell(const VarData& value) {
        const Cell cell = value.getCell().value_or(Cell());
        numbers(value.typeWord_, cell.first, cell.second);
        body(cell.inner);
    }

    void dictionary(const VarData& value) {
        numbers(value.typeWord_, value.size());
        for (const auto& entry : value) {
            body(entry.key);
            body(entry.value);
        }
    }

    void vector(const VarData& value) {
        numbers(value.typeWord_, value.size());
        for (const VarData& element : value.elements()) body(element);
    }

    void time(const VarData& value) {
        std::array<std::uint32_t, 4> buffer{};
        const std::uint32_t* words = value.guts() ? value.guts<ITimeGuts>()->getWords(buffer.data()) : buffer.data();
        numbers(value.typeWord_, words[0], words[1], words[2], words[3]);
    }

    /// Only a payload knows its byte form, so without one the value goes as the null value.
    template <class I>
    void ownForm(const VarData& value) {
        if (!value.guts()) return body({});
        numbers(value.typeWord_);
        sink_.ownForm(*value.guts<I>());
    }

    Sink& sink_;
    bool isCompact_;
};

std::uint32_t VarData::payloadSize(Form form) const {
    Measure measure;
    Writer<Measure>(measure, form).body(*this);
    return measure.size.value() - typeWordSize;
}

std::uint32_t VarData::serializedSize(Form form) const {
    try {
        return (hox::SafeSize(lengthFieldSize + typeWordSize) + payloadSize(form)).value();
    } catch (const hox::exception::OutOfRange&) {
        hox::ReleaseAssert("false", "VarData size exceeds 2^32-1 bytes. The value cannot be serialized.");
        return 0;
    }
}

void VarData::serializeBody(hox::ByteWriter& out, Form form) const {
    const std::uint32_t size = serializedSize(form);
    if (size == 0) raise(hox::exception::BufferOverflow());
    out.require(size - lengthFieldSize);
    Output output{out};
    Writer<Output>(output, form).body(*this);
}

bool VarData::serializeTo(hox::ByteBuffer& buffer, Form form) const {
    const std::uint32_t size = serializedSize(form);
    if (size == 0) return false;
    const std::uint32_t room = size - lengthFieldSize;
    hox::ByteWriter out(buffer.grow(room));
    try {
        Output output{out};
        Writer<Output>(output, form).body(*this);
    } catch (const hox::exception::BufferOverflow&) {
        buffer.truncate(room);
        return false;
    } catch (...) {
        buffer.truncate(room);
        throw;
    }
    // A payload may write less than it measured.
    buffer.truncate(static_cast<std::uint32_t>(out.remaining()));
    return true;
}
