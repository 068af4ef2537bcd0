#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::newConnection(const hox::OrlixURL& source, const hox::OrlixURL& sink) {
    requireMachineRelative(source, "Source must be a machine relative URL with at least one component.");
    requireMachineRelative(sink, "Sink must be a machine relative URL with at least one component.");

    Transaction transaction(session_);
    auto [monad, member] = FindMonadNode(root_, sink);
    auto connections = monad.getConnections();
    auto& added = connections.emplace_back(rqs::Connection::create(session_));
    added.setMonad(monad);
    added.setMemberPath(member);
    added.setSource(source);
    monad.setConnections(connections);
    transaction.commit();
}

void Config::deleteConnection(const hox::OrlixURL& source, const hox::OrlixURL& sink) {
    Transaction transaction(session_);
    auto [monad, member] = FindMonadNode(root_, sink);
    auto connections = monad.getConnections();
    const auto found = std::ranges::find_if(connections, [&](const rqs::Connection& connection) {
        return connection.getMemberPath() == member && connection.getSource() == source;
    });
    if (found == connections.end()) raise(hox::exception::NotFound2("Connection"));

    found->deleteRecursive();
    connections.erase(found);
    monad.setConnections(connections);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
