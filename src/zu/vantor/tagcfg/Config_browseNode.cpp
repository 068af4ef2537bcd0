#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

/// A store that cannot tell the type is failing, and its silence is no answer.
std::optional<NodeKind> kindOf(const rqs::Node& node) {
    switch (requireType(node)) {
    case rqs::ObjectType::Process: return NodeKind::Process;
    case rqs::ObjectType::Folder: return NodeKind::Folder;
    case rqs::ObjectType::Monad: return NodeKind::Monad;
    default: return std::nullopt;
    }
}

hox::Vector<rqs::Node> childrenAt(const rqs::Vantor& root, const hox::OrlixURL& path) {
    if (!path.empty()) return root.getNode(path).getChildren();
    hox::Vector<rqs::Node> processes;
    std::ranges::move(root.getProcesses(), std::back_inserter(processes));
    return processes;
}

} // namespace

void Config::browseNode(const hox::OrlixURL& path, hox::Vector<hox::OrlixURL>& names, hox::Vector<NodeKind>& kinds) {
    const Transaction transaction(session_);
    // `path` may be one of the former names.
    const auto formerNames = std::exchange(names, {});
    kinds.clear();

    const auto children = childrenAt(root_, path);
    // So that the two stay in step whatever fails.
    kinds.reserve(children.size());
    for (const rqs::Node& child : children) {
        if (const auto kind = kindOf(child)) {
            names.emplace_back(hox::OrlixURL::quoteName(child.getName()));
            kinds.push_back(*kind);
        }
    }
}

} // namespace zu::vantor::tagcfg
