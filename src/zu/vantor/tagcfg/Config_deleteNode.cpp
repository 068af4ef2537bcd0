#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::deleteNode(const hox::OrlixURL& path) {
    requireMachineRelative(path, "Path must be a machine relative URL with at least one component.");
    Transaction transaction(session_);
    auto [node, parent] = getListedNode(root_, path);
    // Whatever its class, a node at the top is one of the processes.
    if (requireType(node) == rqs::ObjectType::Process || !parent) {
        root_.removeProcess(rqs::Process(node));
    } else {
        parent->removeChild(node);
    }
    node.deleteRecursive();
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
