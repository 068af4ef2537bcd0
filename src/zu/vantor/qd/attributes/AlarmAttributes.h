#pragma once

#include "zu/vantor/qd/attributes/AttributeList.h"
#include "zu/vantor/qd/attributes/FieldReader.h"
#include "zu/vantor/qd/attributes/StoredAttributes.h"

// A variable has at most one alarm of each kind. The host edits it as fields such as "Alarming:HiHi:Limit".

namespace zu::vantor::qd {

/// The dictionary of alarms, keyed by kind. A kind of which no more is said than that it is disabled has no entry.
VarData ConvertAlarmAttributes(const FieldReader& fields);

/// Sets the fields of every alarm in `set`, after showing as disabled each kind that suits the data type. An alarm of
/// an unknown kind raises `InvalidArgument2`.
void ReadAlarmAttributes(AttributeList& attributes, const StoredAttributes& set);

} // namespace zu::vantor::qd
