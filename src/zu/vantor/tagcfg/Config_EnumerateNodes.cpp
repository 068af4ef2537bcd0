#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::EnumerateNodes(const hox::OrlixURL& path, hox::Vector<hox::OrlixURL>& paths) {
    requireMachineRelative(path, "Path must be a machine relative URL with at least one component.");
    const Transaction transaction(session_);
    auto pending = root_.getNode(path).getChildren();
    while (!pending.empty()) {
        const rqs::Node node = std::move(pending.back());
        pending.pop_back();

        const rqs::ObjectType type = node.getType();
        if (type == rqs::ObjectType::Folder || type == rqs::ObjectType::Monad) paths.push_back(node.getURL());
        if (type == rqs::ObjectType::Folder) std::ranges::move(node.getChildren(), std::back_inserter(pending));
    }
}

} // namespace zu::vantor::tagcfg
