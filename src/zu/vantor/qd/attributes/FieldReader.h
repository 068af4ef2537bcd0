#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/vantor/qd/attributes/AttributeList.h"
#include "zu/vantor/qd/attributes/Field.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zu::vantor::qd {

/// Turns the texts of a list, which must outlive it, into the values to store. Most fields are missing from most lists,
/// so that is cheap to find out and never an error. The names that it is asked for are printable ASCII.
///
/// A number that does not parse, or an integer beyond 32 bits, raises `UnableToConvert`; of a mask, `InvalidArgument2`.
class FieldReader {
public:
    explicit FieldReader(const AttributeList& attributes);

    /// Null for a missing field.
    const hox::String* find(std::string_view name) const;

    /// False for a missing field.
    bool isTrue(std::string_view name) const;

    std::optional<VarData> value(const Field& field) const;

    /// Raises `InvalidArgument2` for a text that is not among the choices.
    std::optional<AttributeEnumValue> choice(std::string_view name, std::span<const Choice> choices) const;

    /// Sets the attribute of each field that is there, and says whether any was.
    bool store(const Field& field, VarData& set) const;
    bool store(std::span<const Field> fields, VarData& set) const;

private:
    struct Entry {
        std::string_view name;
        /// Such a name equals no other of its sort that has a different length.
        bool isPrintableAscii;
        const hox::String* text;
    };

    std::vector<Entry> entries_;
};

/// The code of the choice that is spelt `text` in any case.
std::optional<AttributeEnumValue> codeOf(const hox::String& text, std::span<const Choice> choices);

} // namespace zu::vantor::qd
