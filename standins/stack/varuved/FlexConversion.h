#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/hox/FlexData.h"

// Plain values and their flex data:
//
//   null value    type code 1; the placeholder and an empty `FlexData` also read as null
//   boolean       boolean
//   number        the scalar that its tag names; a bit field goes as unsigned 32-bit
//   text, bytes   byte text, which is all that the host has; 16-bit text is read as well
//   time          time stamp
//   vector        array of one dimension; of nested values, when the elements' types differ
//   dictionary    cluster whose elements each have a name prefix (`AttributeName`) with the text of their key
//
// Nested data reads as the value inside it. All else has no plain value, nor has whatever holds it: 64-bit integers,
// waveforms and other clusters without names, and empty arrays, whose element type a vector could not keep.

namespace zu::standins::varuved {

/// Raises `UnableToConvert` for a kind that flex data cannot hold.
zu::hox::FlexData toFlexData(const VarData& value);

/// Raises `UnableToConvert` when there is no plain value, and the errors of `FlexData` for malformed data.
VarData toPlainValue(const zu::hox::FlexData& flex, bool wideText);

} // namespace zu::standins::varuved
