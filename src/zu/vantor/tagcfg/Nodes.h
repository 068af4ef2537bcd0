#pragma once

#include "zu/vantor/config/rqs/Lineage.h"
#include "zu/vantor/config/rqs/Monad.h"
#include "zu/vantor/config/rqs/Vantor.h"

#include <source_location>

// What the operations on the tree share. A check raises at the place of its caller.

namespace zu::vantor::tagcfg {

namespace rqs = config::rqs;

/// The type on which a change depends. Raises `TypeError` when the store cannot tell it: a folder or a monad that was
/// taken for something else would be deleted, or passed over for another.
rqs::ObjectType requireType(const rqs::Object& object);

/// The type of a child that is to be deleted to make room for another of its name. Raises `TypeError` unless it is a
/// folder, a monad or a bare node: a damaged store can list any object as a child, and deleting a process or a project
/// would take what lies beyond the parent. Raises `RQSException` where it is one of `ancestry`, the parent's, which
/// would go with it.
rqs::ObjectType requireReplaceable(const rqs::Node& child, const rqs::Lineage& ancestry);

/// Raises `InvalidArgument2` with `detail` unless the path is of this machine's kind and has a segment.
void requireMachineRelative(const hox::OrlixURL& path, const char* detail,
                            std::source_location at = std::source_location::current());

/// Raises `InvalidArgument2` for an empty name: no path could lead to that monad, and listings would fail on it.
void requireMonadName(const hox::WString& name, std::source_location at = std::source_location::current());

/// A node and the one in whose list it was found, which a process has not. The link that a node keeps to its parent
/// can be lost, or lead elsewhere, in a damaged store: the list is what counts.
struct ListedNode {
    rqs::Node node;
    std::optional<rqs::Node> parent;
};

/// Raises as `Vantor::getNode`.
ListedNode getListedNode(const rqs::Vantor& root, const hox::OrlixURL& path);

/// A process or folder, and the nodes that its path leads through, itself the last.
struct Container {
    rqs::Node node;
    rqs::Lineage ancestry;
};

/// The process or folder at `path`. Any other node raises `InvalidArgument2` with `detail`; otherwise raises as
/// `Vantor::getNode`, or as `rqs::Lineage::enter` for a path that goes round in a circle.
Container getContainer(const rqs::Vantor& root, const hox::OrlixURL& path, const char* detail,
                       std::source_location at = std::source_location::current());

/// The monad at `path`. Any other node raises `NonexistentException2` with `detail`.
rqs::Monad getMonad(const rqs::Vantor& root, const hox::OrlixURL& path, const char* detail,
                    std::source_location at = std::source_location::current());

/// A monad that a path leads to or into, and what the path goes on to name inside it: a relative path, which is empty
/// where the path ends at the monad. It is told by the path, which a damaged store cannot lead astray.
struct MonadOnPath {
    rqs::Monad monad;
    hox::OrlixURL member;
};

/// The deepest monad along a path that may go on into its members. Raises `NotFound2`.
MonadOnPath FindMonadNode(const rqs::Vantor& root, const hox::OrlixURL& path);

/// A new monad that is linked nowhere yet.
rqs::Monad createMonad(rqs::Configuration& session, const hox::WString& name, const hox::WString& className,
                       const VarData& attributes);

/// Writes the list unless the node has an equal one, and says whether it did.
bool updateACL(rqs::Node& node, const security::ACL& acl);

/// The names of stored objects, in their order.
template <class T>
hox::Vector<hox::WString> namesOf(const hox::Vector<T>& objects) {
    hox::Vector<hox::WString> names;
    names.reserve(objects.size());
    for (const T& object : objects) names.push_back(object.getName());
    return names;
}

} // namespace zu::vantor::tagcfg
