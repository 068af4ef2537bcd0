#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"
#include "zu_vantor_qd.h"

#include <string_view>

namespace zu::vantor::qd {

/// One field of a variable's configuration: a name such as "Network:URL", and its value as text.
struct Attribute {
    hox::String name;
    hox::String value;
};

/// A variable's fields in the order of their arrival. Names are compared ignoring case; one may occur twice, and then
/// the first counts.
class AttributeList : public hox::Vector<Attribute> {
public:
    using Vector::Vector;

    /// A null handle is empty, inside the array too. A negative count raises `OutOfRange`.
    explicit AttributeList(AttributePairArrayHandle pairs);

    /// Raises `NotFound2`. For fields that may well be missing there is `FieldReader`.
    const hox::String& find(std::string_view name) const;

    /// Replaces the value of the field, which keeps its place and its spelling, or else appends the field.
    void set(std::string_view name, hox::String value);

    /// Makes the host's array hold exactly these fields, and creates it if `*pairs` is null.
    void copyTo(AttributePairArrayHandle* pairs) const;
};

// Other modules pass these to the exports.
static_assert(sizeof(Attribute) == 48 && sizeof(AttributeList) == 24);

} // namespace zu::vantor::qd
