#pragma once

#include "security/ACL.h"
#include "zu/hox/OrlixURL.h"
#include "zu/vantor/qd/attributes/AttributeList.h"
#include "zu/vantor/qd/attributes/StoredAttributes.h"

#include <functional>

namespace zu::vantor::qd {

/// A variable as the host edits it.
struct VariablePages {
    AttributeList attributes;
    hox::Vector<hox::String> titles;
};

/// The reverse of `ConvertAttributes`, for a set of either layout. `url` is the variable's network path, with at least
/// a machine, a process and a name. `fetchAcl` is called only for a variable that has the page "Security".
///
/// A value that no field can show raises `InvalidArgument2`, and a page that is no dictionary `TypeErrorException`.
VariablePages ReadAttributes(const hox::OrlixURL& url, const StoredAttributes& set,
                             const std::function<security::ACL()>& fetchAcl);

/// Makes `dataType` a value of the type that `prototype` stands for. Raises `QDErrorException`.
void copyDataType(const VarData& prototype, QdVariant* dataType);

} // namespace zu::vantor::qd
