#pragma once

#include "zu/vantor/tagcfg/IConfig.h"

// How a configuration export finds its database. Each call opens a store session of its own, which ends with the last
// reference, and raises as `tagcfg::Config::create` does. Telling this machine from another may wait for the resolver.

namespace zu::vantor::qd {

using ConfigPtr = hox::RefPtr<tagcfg::IConfig2>;

/// A path as an export is given it; null is the empty relative path. Raises `SyntaxError`.
hox::OrlixURL parsePath(const char* text);

/// Whether the path is absolute or machine-relative, which are the two kinds that say whose database is meant.
bool namesMachine(const hox::OrlixURL& url) noexcept;

/// Whether the path is absolute and long enough to name a monad: a machine, a process and a name.
bool namesMonad(const hox::OrlixURL& url) noexcept;

/// What an export that needs such a path returns for any other.
inline constexpr std::int32_t notAMonadPath = 1;

/// A local machine path of the segments after the first, whatever the kind. Raises `OutOfRange` when there is none.
hox::OrlixURL withoutMachine(const hox::OrlixURL& url);

/// `withoutMachine` of an absolute path. Any other is given back unchanged.
hox::OrlixURL machineRelative(const hox::OrlixURL& url);

/// The local configuration for any name or address of this machine, else a remote one.
ConfigPtr openMachine(const hox::WString& machine);

/// A configuration, and the machine-relative path of a node in it.
struct ConfigAndPath {
    ConfigPtr config;
    hox::OrlixURL path;
};

/// Opens the machine that `url` names. Raises `InvalidArgument2` with the detail `refusal` when it names none.
ConfigAndPath openConfig(const hox::OrlixURL& url, const char* refusal);

} // namespace zu::vantor::qd
