#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::deleteNode(const hox::OrlixURL& path) {
    requireMachineRelative(path, "Path must be a machine relative URL with at least one component.");
    Transaction transaction(session_);
    rqs::Node node = root_.getNode(path);
    if (requireType(node) == rqs::ObjectType::Process) {
        root_.removeProcess(rqs::Process(node));
    } else {
        node.getParent().removeChild(node);
    }
    node.deleteRecursive();
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
