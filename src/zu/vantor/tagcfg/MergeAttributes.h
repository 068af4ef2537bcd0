#pragma once

#include "orlix/bxstatic/VarData.h"

namespace zu::vantor::tagcfg {

/// Puts the entries of `source` into `target`; where both have a dictionary under one key, those are merged in turn.
/// Does nothing unless both are dictionaries.
void MergeAttributes(VarData& target, const VarData& source);

} // namespace zu::vantor::tagcfg
