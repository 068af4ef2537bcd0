#pragma once

#include "zu/hox/OrlixURL.h"

// A bound variable stores the address of its source without the machine and the process that the two share, so that a
// process can be moved. `parent` is the network path of the variable's folder or process.

namespace zu::vantor::qd {

/// The form to store. In the parent's process that is the path from the parent where it leads back to the source, else
/// the path from the root of the process. A rooted or a relative path is stored as it was given.
hox::OrlixURL storedSourcePath(const hox::OrlixURL& source, const hox::OrlixURL& parent,
                               hox::OrlixURL::ResolutionCache& cache);

/// The network path that a stored form stands for.
hox::OrlixURL absoluteSourcePath(const hox::OrlixURL& stored, const hox::OrlixURL& parent);

/// The segments of a network path that come before the path within the process.
inline constexpr std::uint32_t machineAndProcess = 2;

} // namespace zu::vantor::qd
