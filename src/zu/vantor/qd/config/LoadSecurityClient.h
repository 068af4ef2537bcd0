#pragma once

#include "zu/vantor/tagcfg/IConfig.h"

namespace zu::vantor::qd {

/// Loads the security client from its folder, or failing that from wherever Windows finds it. Raises as
/// `hox::LoadSharedLibrary` does, and `NotFound2` when neither its folder nor the shared directory is known.
tagcfg::SecurityClient loadSecurityClient();

} // namespace zu::vantor::qd
