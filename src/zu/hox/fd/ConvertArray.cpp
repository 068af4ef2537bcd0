#include "zu/hox/fd/ConvertArray.h"

#include "zu/hox/NumericCast.h"

#include <concepts>
#include <cstring>
#include <type_traits>

namespace zu::hox::fd {
namespace {

using Converter = void (*)(std::size_t count, const std::uint8_t* source, std::uint8_t* destination);

template <class To, class From>
To convert(From value) {
    if constexpr (std::integral<From> || std::floating_point<To>) {
        return static_cast<To>(value);
    } else {
        return floatToInteger<To>(value);
    }
}

template <class To, class From>
void convertEach(std::size_t count, const std::uint8_t* source, std::uint8_t* destination) {
    for (std::size_t i = 0; i < count; ++i) {
        From value;
        std::memcpy(&value, source + i * sizeof(From), sizeof(From));
        const To converted = convert<To>(value);
        std::memcpy(destination + i * sizeof(To), &converted, sizeof(To));
    }
}

template <std::size_t elementSize>
void copyAll(std::size_t count, const std::uint8_t* source, std::uint8_t* destination) {
    std::memcpy(destination, source, count * elementSize);
}

/// Pairs that do the same to the bits share a converter.
template <class To, class From>
constexpr Converter converterFor() {
    constexpr bool bothIntegers = std::integral<To> && std::integral<From>;
    if constexpr (std::same_as<To, From> || (bothIntegers && sizeof(To) == sizeof(From))) {
        return copyAll<sizeof(To)>;
    } else if constexpr (bothIntegers && sizeof(To) < sizeof(From)) {
        return convertEach<std::make_unsigned_t<To>, std::make_unsigned_t<From>>;
    } else if constexpr (bothIntegers) {
        return convertEach<std::make_unsigned_t<To>, From>;
    } else {
        return convertEach<To, From>;
    }
}

/// Calls `select` with a value of the type that `code` names.
Converter selectByType(TypeCode code, auto select) {
    switch (code) {
    case TypeCode::Int8:
    case TypeCode::Boolean: return select(std::int8_t{});
    case TypeCode::UInt8: return select(std::uint8_t{});
    case TypeCode::Int16: return select(std::int16_t{});
    case TypeCode::UInt16: return select(std::uint16_t{});
    case TypeCode::Int32: return select(std::int32_t{});
    case TypeCode::UInt32: return select(std::uint32_t{});
    case TypeCode::Float32: return select(float{});
    case TypeCode::Int64: return select(std::int64_t{});
    case TypeCode::UInt64: return select(std::uint64_t{});
    case TypeCode::Float64: return select(double{});
    default: raise(exception::InvalidArgument());
    }
}

bool isNamed(Order order) {
    return order == Order::FlexData || order == Order::RawRecord;
}

} // namespace

void convertArray(std::uint32_t count, TypeCode sourceCode, Order sourceOrder, const void* source,
                  TypeCode destinationCode, Order destinationOrder, void* destination) {
    const Converter converter = selectByType(destinationCode, [&]<class To>(To) {
        return selectByType(sourceCode, []<class From>(From) { return converterFor<To, From>(); });
    });
    const bool ordersAgree = sourceOrder == destinationOrder || (isNamed(sourceOrder) && isNamed(destinationOrder));
    if (count == 0 || !ordersAgree) return;
    converter(count, static_cast<const std::uint8_t*>(source), static_cast<std::uint8_t*>(destination));
}

} // namespace zu::hox::fd
