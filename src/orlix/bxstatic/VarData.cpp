/*
 * Implements a value made of a kind and a 64-bit payload, which holds either the plain value or a
 * pointer to a guts object. Values with guts are built by a factory function whose result passes
 * through `adopt`. Readers check the kind first and then ask the guts. A null guts pointer stands
 * for the empty value of its kind, so it is dealt with before the guts are called.
 */
#include "orlix/bxstatic/VarData.h"

#include "zu/hox/AbsTime.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/NumericCast.h"

#include <cstddef>
#include <limits>
#include <new>

using namespace orlix;
using namespace zu;

namespace {

std::uint32_t lengthOf(const auto& range) {
    return hox::NumericCast<std::uint32_t>(range.size());
}

/// 0 for operands that are unordered.
template <class T>
std::int32_t order(T a, T b) noexcept {
    return (a > b) - (a < b);
}

double daysOf(std::uint64_t nanoseconds) noexcept {
    constexpr double nanosecondsPerDay = 8.64e13;
    // The bits that a double cannot hold are cut off, where a plain conversion would round.
    const int excess = std::max(static_cast<int>(std::bit_width(nanoseconds)) - std::numeric_limits<double>::digits, 0);
    // A double holds 53 bits. A count of 60 bits has an excess of 7, so its low seven bits are
    // cleared and the conversion is then exact.
    return static_cast<double>(nanoseconds >> excess << excess) / nanosecondsPerDay;
}

template <class C>
std::basic_string_view<C> textOf(const ITextGuts<C>* guts) noexcept {
    // The empty view points at a real NUL rather than at null, so that the pointer getters can
    // hand it out as an empty C string.
    static constexpr C empty = 0;
    if (!guts) return {&empty, 0};
    return {guts->characters(), guts->length()};
}

template <class C>
std::optional<std::basic_string_view<C>> queryText(IGuts* guts) noexcept {
    const auto text = queryInterface<ITextGuts<C>>(guts);
    // Null guts are an empty text. Only guts that do not answer to the text interface give no
    // result.
    if (guts && !text) return std::nullopt;
    return textOf(text.get());
}

} // namespace

VarData::VarData(const char* text) : VarData(Kind::AnsiString, 0) {
    // The delegated constructor has already made the empty text, so null and "" need no guts.
    if (text && *text) *this = adopt(Kind::AnsiString, NewAnsiGuts(text));
}

VarData::VarData(const wchar_t* text) : VarData(Kind::WideString, 0) {
    if (text && *text) *this = adopt(Kind::WideString, NewUnicodeGuts(text));
}

VarData::VarData(const char* text, std::uint32_t length) : VarData(Kind::AnsiString, 0) {
    if (text && length != 0) *this = adopt(Kind::AnsiString, NewAnsiGutsLen(text, length));
}

VarData::VarData(const wchar_t* text, std::uint32_t length) : VarData(Kind::WideString, 0) {
    if (text && length != 0) *this = adopt(Kind::WideString, NewUnicodeGutsLen(text, length));
}

VarData::VarData(std::string_view text) : VarData(text.data(), lengthOf(text)) {}

VarData::VarData(std::wstring_view text) : VarData(text.data(), lengthOf(text)) {}

VarData::VarData(const hox::AbsTime& time) : VarData(adopt(Kind::Time, NewVarDataSSTimeValue(&time))) {}

VarData::VarData(const hox::FlexData& data) : VarData(adopt(Kind::Flex, NewVarDataFlexData(data))) {}

VarData VarData::makeRaw(hox::ByteView bytes) {
    // No bytes means no guts, as with the texts.
    return bytes.empty() ? makeEmpty(Kind::Raw) : adopt(Kind::Raw, NewRawGuts(bytes.data(), lengthOf(bytes)));
}

VarData VarData::makeDictionary() {
    return adopt(Kind::Dictionary, NewVarDataDictionary());
}

VarData VarData::makeHostVariant(std::span<const std::uint16_t> descriptor, hox::ByteView data) {
    return adopt(Kind::HostVariant,
                 NewVarDataQDVariant(descriptor.data(), lengthOf(descriptor), data.data(), lengthOf(data)));
}

VarData VarData::adopt(Kind kind, IGuts* owned) {
    static_assert(sizeof(VarData) == 16 && offsetof(VarData, typeWord_) == 0 && offsetof(VarData, payload_) == 8);
    // Kept, a null payload would pass for the empty value.
    if (!owned) throw std::bad_alloc();
    // The pointer is kept as bits, and `bit_cast` compiles only where a pointer has 64 bits.
    return {kind, std::bit_cast<std::uint64_t>(owned)};
}

std::uint32_t VarData::size() const noexcept {
    // Empty values end here, so the calls below have guts to work on.
    if (!guts()) return 0;
    switch (kind()) {
    case Kind::AnsiString: return guts<ITextGuts<char>>()->length();
    case Kind::WideString: return guts<ITextGuts<wchar_t>>()->length();
    // Guts that do not give their bytes count as size 0.
    case Kind::Raw: return static_cast<std::uint32_t>(getRawBytes().value_or(hox::ByteView()).size());
    case Kind::Dictionary: return guts<IDictionaryGuts>()->count();
    case Kind::Vector: return guts<IVectorGuts>()->count();
    default: return 0;
    }
}

std::int32_t VarData::compare(const VarData& other) const {
    // Different kinds are ordered by their numbers alone, so a true Boolean never equals the
    // Number 1.
    if (kind() != other.kind()) return static_cast<std::int32_t>(kind()) - static_cast<std::int32_t>(other.kind());
    // Two values that share guts are equal without a look inside. If either pointer is null, the
    // switch decides.
    if (guts() && other.guts()) return guts() == other.guts() ? 0 : guts()->compare(*other.guts());
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
    case Kind::Marker8:
    case Kind::Marker11: return 0;
    case Kind::Boolean: return booleanByte() - other.booleanByte();
    // A NaN gives 0 against any number.
    case Kind::Number: return order(number(), other.number());
    default: return order(payload_, other.payload_); // This also puts a null payload first.
    }
}

std::optional<std::string_view> VarData::getAnsiText() const noexcept {
    return kind() == Kind::AnsiString ? queryText<char>(guts()) : std::nullopt;
}

std::optional<std::wstring_view> VarData::getWideText() const noexcept {
    return kind() == Kind::WideString ? queryText<wchar_t>(guts()) : std::nullopt;
}

const char* VarData::ansiTextPtr() const noexcept {
    // Null means another kind or guts without the text interface. An empty text gives a pointer to
    // a NUL instead.
    return getAnsiText().value_or(std::string_view()).data();
}

const wchar_t* VarData::wideTextPtr() const noexcept {
    return getWideText().value_or(std::wstring_view()).data();
}

std::string_view VarData::ansiCharacters() const {
    // Where `getAnsiText` answers another kind with `nullopt`, this leaves the check of the kind
    // to `gutsOf`.
    return textOf(gutsOf<ITextGuts<char>>(Kind::AnsiString));
}

std::wstring_view VarData::wideCharacters() const {
    return textOf(gutsOf<ITextGuts<wchar_t>>(Kind::WideString));
}

hox::String VarData::getAnsiString() const {
    return hox::String(ansiCharacters());
}

hox::WString VarData::getWideString() const {
    return hox::WString(wideCharacters());
}

std::optional<hox::ByteView> VarData::getRawBytes() const noexcept {
    if (kind() != Kind::Raw) return std::nullopt;
    // An empty raw value is a result with no bytes, which callers can tell from `nullopt` for a
    // value that is not raw.
    if (!guts()) return hox::ByteView();
    const auto raw = queryInterface<IRawGuts>(guts());
    if (!raw) return std::nullopt;
    // Both start out as an empty range, so the view is well formed even if the call sets neither.
    const std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    raw->getBytes(&bytes, &length);
    return hox::ByteView(bytes, length);
}

std::optional<VarData::Cell> VarData::getCell() const {
    if (kind() != Kind::Cell) return std::nullopt;
    Cell cell;
    // A null payload is a cell with default members, while `nullopt` means that there is no cell
    // to read.
    if (!guts()) return cell;
    const auto source = queryInterface<ICellGuts>(guts());
    if (!source) return std::nullopt;
    source->getCell(&cell.first, &cell.second, &cell.inner);
    return cell;
}

std::optional<hox::AbsTime> VarData::getTime() const noexcept {
    if (kind() != Kind::Time) return std::nullopt;
    hox::AbsTime time{};
    // The time is copied through the pointer that `getTime` returns, which need not be the local's
    // address. Null guts give the value-initialised time.
    return guts() ? *guts<ITimeGuts>()->getTime(&time) : time;
}

const hox::FlexData& VarData::getFlexData() const {
    // The function returns a reference, so the empty value must outlive the call. Constant
    // initialisation makes it ready before any code runs.
    static constinit const hox::FlexData empty;
    const auto* const flex = gutsOf<IFlexGuts>(Kind::Flex);
    return flex ? *flex->flexData() : empty;
}

bool VarData::toBool() const {
    switch (kind()) {
    case Kind::Boolean: return booleanByte() != 0;
    case Kind::Number: return number() != 0.0;
    case Kind::Duration:
    case Kind::Word:
    case Kind::UInt64: return payload_ != 0;
    // A kind outside the known list, or one with null guts, is false.
    default: return hasKnownGuts() && guts()->toBool();
    }
}

double VarData::toDouble() const {
    switch (kind()) {
    // Going through `toBool` makes any nonzero byte count as 1.
    case Kind::Boolean: return toBool() ? 1.0 : 0.0;
    case Kind::Number: return number();
    // The payload is in nanoseconds and the result in days: 43,200,000,000,000 gives 0.5.
    case Kind::Duration: return daysOf(payload_);
    case Kind::UInt64: return static_cast<double>(payload_);
    default: return hasKnownGuts() ? guts()->toDouble() : 0.0;
    }
}

bool VarData::hasKnownGuts() const noexcept {
    static constexpr Kind known[] = {Kind::AnsiString, Kind::WideString, Kind::Raw,       Kind::Cell,
                                     Kind::Dictionary, Kind::Time,       Kind::TimeValue, Kind::HostVariant,
                                     Kind::Flex,       Kind::Vector};
    // The conversions call only guts of the listed kinds, and others get false or 0. A new kind
    // whose guts can convert must be added to the list.
    return guts() && std::ranges::find(known, kind()) != std::end(known);
}

std::int64_t VarData::toInt64() const {
    // Integers pass through a double too, so a UInt64 above 2^53 may lose its low bits:
    // 9007199254740993 arrives as 9007199254740992.
    return hox::floatToInteger<std::int64_t>(toDouble());
}

std::uint32_t VarData::clampToUInt32() const noexcept {
    constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    // -5 gives 0 and 5e9 gives the largest value. A NaN fails the comparison and so gives the
    // largest as well, which keeps it away from the conversion. The kind is not checked here.
    return number() < largest ? hox::floatToInteger<std::uint32_t>(std::max(number(), 0.0)) : largest;
}
