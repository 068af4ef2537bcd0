#pragma once

#include "zu/hox/StringBase.h"

// Windows paths. The separator is the backslash, and a drive is one or two letters and a colon.

namespace zu::hox::osdep {

/// What follows the last separator. A bare drive has no file name.
WString GetFileName(const WString& path);

/// What comes before the last run of separators, but never less than a leading drive with its separators.
WString GetParentPath(const WString& path);

/// Raises `InvalidArgument` for the empty path.
WString EnsureTrailingSeparator(const WString& path);

/// Whether the path begins with two separators, or with a drive and one.
bool IsAbsolutePath(const WString& path);

/// An absolute `name` stands alone.
WString JoinPath(const WString& directory, const WString& name);

/// Resolves "." and "..". Empty for a relative path, one that climbs above its root, or one with a component "...".
WString NormalizePath(const WString& path);

/// These raise `WinError`.
WString GetCurrentDir();
WString GetSystemDir();
WString GetTempDir();

/// Joins a relative path to the current directory.
WString MakeAbsolute(const WString& path);

WString WithBackslashes(WString path);

/// The absolute, normalised form with the prefix that lifts the length limit; empty where `NormalizePath` is.
WString ToLongPath(const WString& path);

/// False for every relative path.
bool IsDirectory(const WString& path);

/// Raises `ObjectAlreadyExists` when the name is taken, and `AccessDenied` for any other failure.
void MakeDirectory(const WString& path);

/// Creates the missing directories up to the last separator. Raises as `MakeDirectory`, and `InvalidArgument` for a
/// relative path, a bare server name, or a directory name that ends in a dot.
void MakeDirectories(const WString& path);

} // namespace zu::hox::osdep
