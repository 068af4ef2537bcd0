#include "zu/vantor/tagcfg/Nodes.h"

namespace zu::vantor::tagcfg {

rqs::ObjectType requireType(const rqs::Object& object) {
    const rqs::ObjectType type = object.getType();
    if (type == rqs::ObjectType::Unreadable) raise(rqs::Object::TypeError());
    return type;
}

rqs::ObjectType requireReplaceable(const rqs::Node& child, const rqs::Lineage& ancestry) {
    const rqs::ObjectType type = requireType(child);
    if (type != rqs::ObjectType::Folder && type != rqs::ObjectType::Monad && type != rqs::ObjectType::Node) {
        raise(rqs::Object::TypeError());
    }
    ancestry.requireOutside(child);
    return type;
}

void requireMachineRelative(const hox::OrlixURL& path, const char* detail, std::source_location at) {
    if (path.kind() != hox::OrlixURL::Kind::LocalMachine || path.empty()) {
        raise(hox::exception::InvalidArgument2(detail), at);
    }
}

void requireMonadName(const hox::WString& name, std::source_location at) {
    if (name.empty()) raise(hox::exception::InvalidArgument2("Monad name is empty."), at);
}

ListedNode getListedNode(const rqs::Vantor& root, const hox::OrlixURL& path) {
    if (path.size() == 1) return {root.getNode(path), std::nullopt};
    rqs::Node parent = root.getNode(hox::OrlixURL(path, &path.back()));
    return {parent.getChild(path.back().name()), std::move(parent)};
}

Container getContainer(const rqs::Vantor& root, const hox::OrlixURL& path, const char* detail,
                       std::source_location at) {
    Container container{root.getProcess(path[0].name()), {}};
    container.ancestry.enter(container.node, 0);
    for (std::uint32_t i = 1; i < path.size(); ++i) {
        container.node = container.node.getChild(path[i].name());
        container.ancestry.enter(container.node, i);
    }
    const rqs::ObjectType type = container.node.getType();
    if (type != rqs::ObjectType::Process && type != rqs::ObjectType::Folder) {
        raise(hox::exception::InvalidArgument2(detail), at);
    }
    return container;
}

rqs::Monad getMonad(const rqs::Vantor& root, const hox::OrlixURL& path, const char* detail, std::source_location at) {
    const rqs::Node node = root.getNode(path);
    if (node.getType() != rqs::ObjectType::Monad) raise(hox::exception::NonexistentException2(detail), at);
    return rqs::Monad(node);
}

MonadOnPath FindMonadNode(const rqs::Vantor& root, const hox::OrlixURL& path) {
    for (hox::OrlixURL prefix = path; !prefix.empty(); prefix.removeLast()) {
        const auto node = root.findNode(prefix);
        if (node && requireType(*node) == rqs::ObjectType::Monad) {
            return {rqs::Monad(*node), {path.begin() + prefix.size(), path.end(), hox::OrlixURL::Kind::Relative}};
        }
    }
    raise(hox::exception::NotFound2("A Monad node was not found at the given path in the database."));
}

rqs::Monad createMonad(rqs::Configuration& session, const hox::WString& name, const hox::WString& className,
                       const VarData& attributes) {
    auto monad = rqs::Monad::create(session);
    monad.setName(name);
    monad.setClassName(className);
    monad.setAttributes(attributes);
    return monad;
}

bool updateACL(rqs::Node& node, const security::ACL& acl) {
    if (node.getACL() == acl) return false;
    node.setACL(acl);
    return true;
}

} // namespace zu::vantor::tagcfg
