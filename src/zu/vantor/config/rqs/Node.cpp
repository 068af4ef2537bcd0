#include "zu/vantor/config/rqs/Node.h"

#include "zu/vantor/config/rqs/Accessors.h"
#include "zu/vantor/config/rqs/Lineage.h"
#include "zu/vantor/config/rqs/ObjectLists.h"
#include "zu/vantor/config/rqs/RQSException.h"

#include <ranges>

namespace zu::vantor::config::rqs {

Node Node::create(Configuration& configuration) {
    return Node(Object::create(configuration, classId::node));
}

hox::WString Node::getName() const {
    return getString(stored(), property::node::name);
}

void Node::setName(const hox::WString& name) {
    setString(stored(), property::node::name, name);
}

security::ACL Node::getACL() const {
    return rqs::getACL(stored(), property::node::acl);
}

void Node::setACL(const security::ACL& acl) {
    rqs::setACL(stored(), property::node::acl, acl);
}

hox::Vector<Node> Node::getChildren() const {
    return getReferenceArray<Node>(stored(), classId::node, property::node::children);
}

void Node::setChildren(std::span<const Node> children) {
    setReferenceArray<Node>(stored(), property::node::children, children);
}

std::optional<Node> Node::findChild(const hox::WString& name) const {
    return findByName(getChildren(), name);
}

Node Node::getChild(const hox::WString& name) const {
    auto child = findChild(name);
    if (!child) raise(hox::exception::NonexistentException2("Child node"));
    return std::move(*child);
}

void Node::addChildren(std::span<const Node> children) {
    auto list = getChildren();
    list.reserve(hox::NumericCast<std::uint32_t>(list.size() + children.size()));
    for (const Node& child : children) list.push_back(child);
    setChildren(list);
    for (Node child : children) child.setParent(*this);
}

void Node::removeChild(const Node& child) {
    setChildren(without(getChildren(), child));
    Node(child).clearParent();
}

std::optional<Node> Node::findParent() const {
    return std::optional<Node>(findReference(stored(), property::node::parent));
}

Node Node::getParent() const {
    return Node(getReference(stored(), property::node::parent));
}

void Node::setParent(const Node& parent) {
    setReference(stored(), property::node::parent, parent.getObject());
}

void Node::clearParent() {
    setReference(stored(), property::node::parent, nullptr);
}

hox::OrlixURL Node::getURL() const {
    std::vector<Node> upwards{*this};
    while (auto parent = upwards.back().findParent()) {
        if (std::ranges::find(upwards, *parent) != upwards.end()) {
            raise(RQSException("A stored node is its own ancestor", hresult::failure));
        }
        upwards.push_back(std::move(*parent));
    }

    hox::OrlixURL url;
    url.setKind(hox::OrlixURL::Kind::LocalMachine);
    for (const Node& node : upwards | std::views::reverse) url.append(hox::OrlixURL::Segment(node.getName()));
    return url;
}

void Node::deleteAsNode(Lineage& lineage, std::size_t depth) {
    // Else a circle would recurse until the stack ran out.
    lineage.enter(*this, depth);
    for (Node& child : getChildren()) child.deleteRecursive(lineage, depth + 1);
    remove();
}

Folder Folder::create(Configuration& configuration) {
    return Folder(Object::create(configuration, classId::folder));
}

} // namespace zu::vantor::config::rqs
