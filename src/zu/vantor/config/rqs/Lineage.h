#pragma once

#include "zu/hox/Guid.h"

#include <cstddef>
#include <vector>

namespace zu::vantor::config::rqs {

class Object;

/// The nodes on the way from where a walk down the tree began to where it is. A damaged store can list a node below
/// itself, and a walk that took it at its word would never end.
class Lineage {
public:
    /// Makes `node`, which lies `depth` below the start, the last. Raises `RQSException` where it is one of those above
    /// it.
    void enter(const Object& node, std::size_t depth);
    /// Raises `RQSException` where `node` is one of them.
    void requireOutside(const Object& node) const;

private:
    std::vector<hox::Guid> ids_;
};

} // namespace zu::vantor::config::rqs
