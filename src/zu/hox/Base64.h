#pragma once

#include "zu/hox/ByteCursor.h"
#include "zu/hox/StringBase.h"

namespace zu::hox {

/// The standard alphabet, with padding and without line breaks.
String base64Encode(ByteView bytes);

/// Returns the decoded bytes. Anything but whole, rightly padded groups raises `DeserializationError`.
String base64Decode(const String& text);

} // namespace zu::hox
