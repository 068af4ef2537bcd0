#pragma once

#include "zu/hox/StringBase.h"

namespace zu::vantor {

/// The folder of the class libraries ("*.mnd"): the registry's current one, else its last one, both as stored and even
/// if empty, else "Vantor" in the shared directory. Raises only when it comes to that and there is none.
hox::WString GetMonadDirectory();

} // namespace zu::vantor
