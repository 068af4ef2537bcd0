#include "zu/vantor/config/rqs/Lineage.h"

#include "zu/vantor/config/rqs/Object.h"
#include "zu/vantor/config/rqs/RQSException.h"

#include <algorithm>

namespace zu::vantor::config::rqs {

void Lineage::enter(const Object& node, std::size_t depth) {
    ids_.resize(std::min(depth, ids_.size()));
    requireOutside(node);
    ids_.push_back(node.id());
}

void Lineage::requireOutside(const Object& node) const {
    if (std::ranges::find(ids_, node.id()) != ids_.end()) {
        raise(RQSException("A stored node is its own descendant", hresult::failure));
    }
}

} // namespace zu::vantor::config::rqs
