#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"

namespace zu::vantor::qd {

/// One attribute of a monad of any class. Dots in the name, as in "Scaling.RawMin", separate levels.
struct TypedAttribute {
    hox::String name;
    hox::FlexData value;
};

using TypedAttributes = hox::Vector<TypedAttribute>;

// Other modules pass these to the exports.
static_assert(sizeof(TypedAttribute) == 64);

/// Nests the attributes in dictionaries keyed by wide text, one for each level. A value is stored as its plain value
/// where it has one. A later attribute replaces whatever is in its way. A name with more levels than could be read back
/// from the store raises `InvalidArgument`.
VarData BuildAttributeTree(const TypedAttributes& attributes);

/// Appends the entries of the outermost dictionary; one that is a dictionary itself stays one value. A key that is not
/// wide text throws `TypeErrorException`, and the entries before it stay.
void appendTopLevelAttributes(const VarData& tree, TypedAttributes& attributes);

} // namespace zu::vantor::qd
