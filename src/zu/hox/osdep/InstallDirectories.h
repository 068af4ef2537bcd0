#pragma once

#include "zu/hox/StringBase.h"

// The maker's folders: where its installer recorded them, else where it puts them by default.

namespace zu::hox::osdep {

/// The components that the maker's products share, of 64 and of 32 bits. Both raise `NotFound2`.
WString GetZUSharedDir();
WString GetZUSharedDir32();

/// The machine-wide data of the maker's products. As a last resort, a folder in the temporary directory.
WString GetCommonAppDataDirectory();

} // namespace zu::hox::osdep
