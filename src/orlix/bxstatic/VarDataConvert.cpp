/*
 * Turns a value into another kind in two stages: unwrap replaces a host variant or flex data by
 * the plain value it holds, then Converter picks a rule by the target kind. For text targets,
 * Converter first makes a text of whichever width the source gives more directly, and recode
 * brings it to the width asked for. convertTo does all this on a copy and assigns the result last,
 * so an exception leaves the value alone.
 */
#include "orlix/bxstatic/FormatDisplayValue.h"
#include "orlix/bxstatic/QDVariantToVarData.h"
#include "orlix/bxstatic/VarData.h"
#include "orlix/bxstatic/VarDataToQDVariant.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/AbsTimeToString.h"

#include <array>
#include <new>
#include <vector>

using namespace orlix;
using namespace zu;

namespace {

/// "0x" and every digit of the type, in upper case.
template <std::unsigned_integral T>
VarData formatHex(T value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    constexpr std::size_t prefixLength = 2;
    std::array<char, prefixLength + 2 * sizeof(T)> text{'0', 'x'};
    // Fills in the digits from the back, lowest first, and stops short of the prefix. Leading
    // zeros are kept: a 32-bit 31 gives 0x0000001F.
    for (auto digit = text.rbegin(); digit != text.rend() - prefixLength; ++digit, value /= digits.size()) {
        *digit = digits[value % digits.size()];
    }
    // The array has no terminating NUL, so the length must go along.
    return std::string_view(text.data(), text.size());
}

VarData displayText(double number) {
    std::array<char, 32> text;
    FormatDisplayValue(number, text);
    // This constructor finds the length by the NUL, which FormatDisplayValue must therefore put
    // within the 32 characters.
    return text.data();
}

VarData timeText(const hox::AbsTime& time) {
    try {
        return hox::osdep::AbsTimeToString(time, {.fractionDigits = 3});
    } catch (const hox::exception::Exception&) {
        // Only the library's own exceptions become this text; `std::bad_alloc` passes through.
        return L"Unable to display time value";
    }
}

VarData dictionaryText(const IDictionaryGuts* dictionary) {
    // Frees the text on return, after the result has been built from it. A null dictionary gives a
    // null pointer, and so the empty text.
    const hox::Owned<wchar_t*, bxd_free> text(dictionary ? dictionary->textForm() : nullptr);
    return text.get();
}

VarData plainValueOf(const IHostVariantGuts& variant) {
    const std::uint16_t* descriptor = nullptr;
    const std::uint8_t* data = nullptr;
    std::uint32_t wordCount = 0, byteCount = 0;
    variant.getFlattened(&descriptor, &wordCount, &data, &byteCount);
    return QDVariantToVarData({descriptor, wordCount}, {data, byteCount});
}

} // namespace

/// The rules for a source that is already unwrapped.
class VarData::Converter {
public:
    static VarData convert(const VarData& source, Kind target) {
        switch (target) {
        case Kind::AnsiString:
        case Kind::WideString: return source.kind() == target ? makeEmpty(target) : recode(text(source), target);
        case Kind::Raw: return raw(source);
        case Kind::Boolean: return source.toBool();
        case Kind::Number: return source.toDouble();
        case Kind::Dictionary: return makeDictionary();
        case Kind::Time:
        case Kind::TimeValue: return time(source, target);
        case Kind::HostVariant: return hostVariant(source);
        case Kind::Flex: return adopt(Kind::Flex, NewVarDataFlexDataFromVarData(source));
        default: return makeEmpty(target);
        }
    }

private:
    /// Narrow or wide, whichever the source gives more directly.
    static VarData text(const VarData& source) {
        switch (source.kind()) {
        case Kind::AnsiString:
        case Kind::WideString: return source;
        case Kind::Raw: return hox::asText(source.getRawBytes().value_or(hox::ByteView()));
        case Kind::Boolean: return source.toBool() ? "on" : "off";
        case Kind::Number:
            // A bit field of 255 reads 0x000000FF; a number with another tag gets the display
            // form.
            return source.tag() == Tag::BitField ? formatHex(source.clampToUInt32()) : displayText(source.number());
        case Kind::UInt64: return formatHex(source.payload_);
        case Kind::Dictionary: return dictionaryText(source.guts<IDictionaryGuts>());
        case Kind::Time: return timeText(*source.getTime());
        case Kind::TimeValue: return displayText(source.toDouble());
        default: return makeEmpty(Kind::AnsiString);
        }
    }

    static VarData recode(VarData text, Kind target) {
        if (text.kind() == target) return text;
        if (target == Kind::AnsiString) return hox::String(text.wideCharacters());
        return hox::WString(text.ansiCharacters());
    }

    static VarData raw(const VarData& source) {
        if (source.kind() != Kind::AnsiString && source.kind() != Kind::WideString) return makeEmpty(Kind::Raw);
        // The temporary narrow text lives until makeRaw has returned, which keeps the viewed
        // characters valid.
        return makeRaw(hox::asBytes(recode(source, Kind::AnsiString).ansiCharacters()));
    }

    static VarData time(const VarData& source, Kind target) {
        // Even a Time that becomes a TimeValue passes through a double here.
        const hox::AbsTime time = hox::AbsTime::fromDouble(source.toDouble());
        return adopt(target, NewVarDataSSTimeValue(&time));
    }

    static VarData hostVariant(const VarData& source) {
        // The value is walked twice: measure gives the lengths, and flatten then writes into
        // buffers of just that size.
        const auto sizes = VarDataToQDVariant::measure(source);
        std::vector<std::uint16_t> descriptor(sizes.descriptorWords);
        std::vector<std::uint8_t> data(sizes.dataBytes);
        VarDataToQDVariant::flatten(source, descriptor, data);
        return makeHostVariant(descriptor, data);
    }
};

VarData VarData::toPlainValue() const {
    VarData plain;
    // Host variants are tested first because gutsOf throws for a kind other than Flex. A null
    // payload of either kind gives the null value.
    if (kind() == Kind::HostVariant) {
        if (guts()) plain = plainValueOf(*guts<IHostVariantGuts>());
    } else if (const auto* const flex = gutsOf<IFlexGuts>(Kind::Flex)) {
        flex->getPlainValue(&plain);
    }
    return plain;
}

VarData VarData::flexDataToVarData(bool wideText) const {
    VarData plain;
    if (const auto* const flex = gutsOf<IFlexGuts>(Kind::Flex)) flex->toVarData(&plain, wideText);
    return plain;
}

bool VarData::unwrap() {
    VarData plain;
    bool hasValue = false;
    if (kind() == Kind::Flex) {
        // Flex data reports a missing plain value through `hasValue`, which also stays false when
        // the payload lacks this interface.
        if (const auto flex = queryInterface<IFlexGuts>(guts())) flex->tryGetPlainValue(&plain, &hasValue);
    } else if (kind() == Kind::HostVariant && guts()) {
        // A host variant shows by an exception that it has no plain value, so here the exception
        // becomes the answer false.
        try {
            plain = toPlainValue();
            hasValue = true;
        } catch (const std::bad_alloc&) {
            // A conversion would go on to turn a good value into 0 or the empty text.
            throw;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Until this swap the value is unchanged; afterwards `plain` holds the old payload and
    // releases it on return.
    if (hasValue) swap(plain);
    return hasValue;
}

void VarData::convertTo(Kind target) {
    VarData source = *this;
    // unwrap must run first, since it can change the kind compared after it. Flex data that holds
    // a number, converted to WideString, becomes the number, then a narrow text, then a wide one.
    // Converted to Flex, it is unwrapped and built anew.
    const bool isDone = source.unwrap() && source.kind() == target;
    *this = isDone ? std::move(source) : Converter::convert(source, target);
}

VarData VarData::convertedTo(Kind target) const {
    VarData result = *this;
    // An equal kind is left out because convertTo would empty a text, bytes or a dictionary.
    if (kind() != target) result.convertTo(target);
    return result;
}

hox::WString VarData::toWideString() const {
    return convertedTo(Kind::WideString).getWideString();
}
