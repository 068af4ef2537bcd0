#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"

namespace zu::hox::osdep {

struct FindOptions {
    bool includeHidden = true;
    /// Their paths then end in a separator.
    bool directoriesOnly = false;
    /// Lists the target of a symbolic link in its place.
    bool resolveLinks = false;
    /// "." and "..".
    bool keepDotEntries = true;
    /// Without it, a directory that does not exist raises `WinError`.
    bool tolerateMissing = true;
};

/// The entries that match a pattern with wildcards in its last component, in the system's order. Each is the
/// pattern's directory followed by the entry's name.
Vector<WString> FindFiles(const WString& pattern, const FindOptions& options = {});

} // namespace zu::hox::osdep
