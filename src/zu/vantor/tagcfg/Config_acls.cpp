#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

#include <map>

namespace zu::vantor::tagcfg {

using hox::exception::InvalidArgument2;

security::ACL Config::getACL(const hox::OrlixURL& path) {
    if (path.empty()) raise(InvalidArgument2("Path must have at least one component."));
    if (path.kind() != hox::OrlixURL::Kind::LocalMachine && path.kind() != hox::OrlixURL::Kind::Network) {
        raise(InvalidArgument2("Path must be machine relative or an absolute URL"));
    }
    const Transaction transaction(session_);
    return root_.getNode(path).getACL();
}

void Config::setACL(const hox::OrlixURL& path, const security::ACL& acl) {
    if (path.empty()) raise(InvalidArgument2("Path must have at least one component."));
    Transaction transaction(session_);
    rqs::Node node = root_.getNode(path);
    if (updateACL(node, acl)) transaction.commit();
}

void Config::setACLs(const hox::OrlixURL& parentPath, const hox::Vector<hox::WString>& names,
                     const hox::Vector<security::ACL>& acls) {
    if (parentPath.empty()) raise(InvalidArgument2("parent must have at least one component."));
    if (acls.size() < names.size()) raise(hox::exception::InvalidArgument());

    Transaction transaction(session_);
    std::map<hox::WString, rqs::Node> children;
    for (const rqs::Node& child : root_.getNode(parentPath).getChildren()) children.try_emplace(child.getName(), child);

    for (std::uint32_t i = 0; i < names.size(); ++i) {
        const auto found = children.find(names[i]);
        if (found == children.end())
            raise(hox::exception::NonexistentException2("Child Node: " + hox::String(names[i])));
        updateACL(found->second, acls[i]);
    }
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
