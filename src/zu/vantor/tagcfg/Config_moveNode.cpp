#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

using hox::exception::DuplicateException2;
using hox::exception::InvalidOperation2;

/// Judges by the paths, as parent references can go round in a circle in a damaged store.
bool isWithin(const hox::OrlixURL& path, const hox::OrlixURL& subtree) {
    return std::ranges::mismatch(subtree, path).in1 == subtree.end();
}

void reparent(const rqs::Node& node, rqs::Node parent, rqs::Node newParent, const hox::WString& newName) {
    if (newParent.hasChild(newName)) raise(DuplicateException2("A node with the new name already exists."));
    if (parent == newParent) return;
    parent.removeChild(node);
    newParent.addChild(node);
}

} // namespace

void Config::moveNode(const hox::OrlixURL& path, const hox::OrlixURL& newPath) {
    Transaction transaction(session_);
    auto [node, parent] = getListedNode(root_, path);
    const bool isProcess = requireType(node) == rqs::ObjectType::Process;
    const bool goesToTop = newPath.size() == 1;
    if ((goesToTop || !parent) && !isProcess) raise(InvalidOperation2("Only processes can live under machines."));
    if (isProcess && !goesToTop) raise(InvalidOperation2("A process can not be moved under another process."));

    const hox::WString& newName = newPath.back().name();
    if (!isProcess) {
        const hox::OrlixURL newParentPath(newPath, &newPath.back());
        const rqs::Node newParent = root_.getNode(newParentPath);
        if (isWithin(newParentPath, path)) raise(InvalidOperation2("A node can not be moved under itself."));
        reparent(node, std::move(*parent), newParent, newName);
    } else if (root_.findProcess(newName)) {
        raise(DuplicateException2("A process with the new name already exists."));
    }
    if (path.back().name() != newName) node.setName(newName);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
