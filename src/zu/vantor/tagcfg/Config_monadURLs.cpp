#include "zu/vantor/config/rqs/Monad.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

#include <ranges>
#include <vector>

namespace zu::vantor::tagcfg {
namespace {

/// The paths of the process's monads that are variables, or else of those that are not.
hox::Vector<hox::OrlixURL> monadPaths(const rqs::Process& process, bool ofTags) {
    struct Visit {
        rqs::Node node;
        hox::OrlixURL parentPath;
    };
    std::vector<Visit> pending{{process, hox::OrlixURL()}};
    pending.front().parentPath.setKind(hox::OrlixURL::Kind::LocalMachine);

    hox::Vector<hox::OrlixURL> paths;
    rqs::Lineage lineage;
    while (!pending.empty()) {
        auto [node, path] = std::move(pending.back());
        pending.pop_back();
        lineage.enter(node, path.size());
        path.append(hox::OrlixURL::Segment(node.getName()));

        if (requireType(node) == rqs::ObjectType::Monad) {
            const bool isTag = rqs::Monad(node).getClassName() == tagClassName;
            if (isTag == ofTags) paths.push_back(path);
        }
        const auto children = node.getChildren();
        for (const rqs::Node& child : children | std::views::reverse) pending.push_back({child, path});
    }
    return paths;
}

} // namespace

void Config::getTagURLs(const hox::WString& processName, hox::Vector<hox::OrlixURL>& paths) {
    const Transaction transaction(session_);
    paths = monadPaths(root_.getProcess(processName), true);
}

void Config::getIOServerURLs(const hox::WString& processName, hox::Vector<hox::OrlixURL>& paths) {
    const Transaction transaction(session_);
    paths = monadPaths(root_.getProcess(processName), false);
}

} // namespace zu::vantor::tagcfg
