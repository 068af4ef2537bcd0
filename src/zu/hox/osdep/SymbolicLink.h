#pragma once

#include "zu/hox/ByteCursor.h"
#include "zu/hox/StringBase.h"

namespace zu::hox::osdep {

/// False for every relative path.
bool IsSymbolicLink(const WString& path);

/// The target as it is shown to users. Raises `InvalidArgument` for anything but a symbolic link, `NotImplemented` on
/// a system that has none, and `WinError`.
WString ReadSymbolicLink(const WString& path);

/// The print name in a symbolic link's reparse data. Raises `WinError` when the data does not hold all of it.
WString printNameOf(ByteView reparseData);

} // namespace zu::hox::osdep
