#pragma once

#include "zu/vantor/AttributeId.h"

#include <string_view>

namespace zu::vantor::qd {

/// How the text of a field and its stored value correspond.
enum class FieldType {
    /// "True" or "False".
    Boolean,
    /// Booleans with texts of their own.
    AllOrAny,
    HighOrLow,
    /// Shown so that it parses back to the same number.
    Number,
    /// A number that is an unsigned 32-bit integer; a minus sign wraps it.
    Count,
    /// A `Count` that is stored in seconds.
    Milliseconds,
    /// A bit field, in decimal. Of a stored number beyond 32 bits, the one shows the low bits and the other the limit.
    Mask,
    ClampedMask,
    AnsiText,
    WideText,
};

/// A field that is one attribute.
struct Field {
    std::string_view name;
    AttributeId id;
    FieldType type;
};

/// The two texts of a boolean field.
struct BoolTexts {
    const char* ifTrue;
    const char* ifFalse;
};

inline constexpr BoolTexts trueOrFalse{"True", "False"};
inline constexpr BoolTexts allOrAny{"All", "Any"};
inline constexpr BoolTexts highOrLow{"High", "Low"};

inline constexpr double millisecondsPerSecond = 1000;

/// One of the texts of an enumerated field.
struct Choice {
    const char* text;
    AttributeEnumValue code;
};

} // namespace zu::vantor::qd
