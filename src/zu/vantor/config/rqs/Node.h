#pragma once

#include "security/ACL.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/Vector.h"
#include "zu/vantor/config/rqs/Object.h"

#include <optional>
#include <span>

namespace zu::vantor::config::rqs {

/// A named place in the tree: a process, a folder or a monad.
class Node : public Object {
public:
    explicit Node(Object object) noexcept : Object(std::move(object)) {}
    static Node create(Configuration& configuration);

    hox::WString getName() const;
    void setName(const hox::WString& name);

    /// A process has no parent: nothing from `findParent`, `NotFound` from `getParent`.
    std::optional<Node> findParent() const;
    Node getParent() const;
    void setParent(const Node& parent);
    void clearParent();

    hox::Vector<Node> getChildren() const;
    /// Writes the list alone: the caller sees to the parents of those that come and go.
    void setChildren(std::span<const Node> children);

    /// The first child of that name. Where there is none, `getChild` raises `NonexistentException2`.
    std::optional<Node> findChild(const hox::WString& name) const;
    Node getChild(const hox::WString& name) const;
    bool hasChild(const hox::WString& name) const { return findChild(name).has_value(); }

    /// Each of these reads and writes the whole list once, and then sets or clears the children's parent.
    void addChild(const Node& child) { addChildren({&child, 1}); }
    void addChildren(std::span<const Node> children);
    void removeChild(const Node& child);

    /// A node that was never given a list has the default one.
    security::ACL getACL() const;
    void setACL(const security::ACL& acl);

    /// The machine-relative path from the process down to this node. Parents that form a circle, as they can in a
    /// damaged store, are an `RQSException`.
    hox::OrlixURL getURL() const;

protected:
    friend Object;

    /// Deletes the children and then this node, which lies `depth` below the start of `lineage`.
    void deleteAsNode(Lineage& lineage, std::size_t depth);
};

/// A node that groups others under a name.
class Folder : public Node {
public:
    explicit Folder(Object object) noexcept : Node(std::move(object)) {}
    static Folder create(Configuration& configuration);
};

} // namespace zu::vantor::config::rqs
