#include "zu/hox/NumericCast.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

#include <vector>

namespace zu::vantor::tagcfg {
namespace {

struct Visit {
    rqs::Node node;
    std::size_t depth;
};

void pushChildren(std::vector<Visit>& pending, const rqs::Node& node, std::size_t depth) {
    for (rqs::Node& child : node.getChildren()) pending.push_back({std::move(child), depth + 1});
}

} // namespace

void Config::EnumerateNodes(const hox::OrlixURL& path, hox::Vector<hox::OrlixURL>& paths) {
    requireMachineRelative(path, "Path must be a machine relative URL with at least one component.");
    const Transaction transaction(session_);
    const rqs::Node start = root_.getNode(path);
    rqs::Lineage lineage;
    lineage.enter(start, 0);
    std::vector<Visit> pending;
    pushChildren(pending, start, 0);

    // The caller's list grows only when all is read.
    hox::Vector<hox::OrlixURL> found;
    while (!pending.empty()) {
        const auto [node, depth] = std::move(pending.back());
        pending.pop_back();

        const rqs::ObjectType type = requireType(node);
        if (type != rqs::ObjectType::Folder && type != rqs::ObjectType::Monad) continue;
        found.push_back(node.getURL());
        if (type != rqs::ObjectType::Folder) continue;
        lineage.enter(node, depth);
        pushChildren(pending, node, depth);
    }
    paths.reserve(hox::NumericCast<std::uint32_t>(paths.size() + found.size()));
    std::ranges::move(found, std::back_inserter(paths));
}

} // namespace zu::vantor::tagcfg
