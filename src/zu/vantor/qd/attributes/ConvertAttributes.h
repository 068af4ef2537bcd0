#pragma once

#include "orlix/bxstatic/VarData.h"
#include "security/ACL.h"
#include "zu/hox/OrlixURL.h"
#include "zu/vantor/qd/attributes/AttributeList.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {

/// A variable as it is stored.
struct VariableConfig {
    VarData set = VarData::makeDictionary();
    security::ACL acl = security::ACL::defaultList();
};

/// Raises `InvalidArgument` unless `parent` is a network path with at least a machine and a process.
void requireVariableParent(const hox::OrlixURL& parent);

/// Turns what the host edits (a variable's fields, the titles of its pages and a value of its data type) into an
/// attribute set of the current layout. A missing field keeps its default. `cache` may serve many calls.
///
/// Raises `NotFound2` without the page "Network", `InvalidArgument` for a bad parent or choice, and what parsing a
/// field raises. The source of `error`, which may be null, is then told where the fault lies.
VariableConfig ConvertAttributes(const hox::OrlixURL& parent, const AttributeList& attributes,
                                 const hox::Vector<hox::String>& pageTitles, QdVariant* dataType, ErrorCluster* error,
                                 hox::OrlixURL::ResolutionCache& cache);

} // namespace zu::vantor::qd
