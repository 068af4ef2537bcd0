#include "zu/vantor/config/rqs/RQSException.h"
#include "zu/vantor/tagcfg/ClassLibraries.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

#include <map>
#include <set>
#include <vector>

namespace zu::vantor::tagcfg {
namespace {

/// Loads the library of each class when it is first asked for, and keeps it.
class ClassCache {
public:
    ClassCache(hox::Vector<hox::WString> registered, const rqs::Vantor& classRoot)
        : registered_(std::move(registered)), classRoot_(classRoot) {}

    monad::ClassPtr get(const hox::WString& name) {
        auto loaded = libraries_.find(name);
        if (loaded == libraries_.end()) {
            guarded([&] {
                requireRegistered(name);
                loaded = libraries_.try_emplace(name, FindClassByName(classRoot_, name).getLibraryPath()).first;
            });
        }
        return getClass(loaded->second, name);
    }

private:
    void requireRegistered(const hox::WString& name) const {
        if (std::ranges::count(registered_, name) > 0) return;
        if (name != tagClassName) raise(rqs::RQSMonadClassNotFound(name));
        raise(hox::exception::ClassNotFound2("The tag monad class was not found in the database."));
    }

    hox::Vector<hox::WString> registered_;
    const rqs::Vantor& classRoot_;
    std::map<hox::WString, MonadLibrary> libraries_;
};

/// A parent's children by name. However many come and go, its list is read once and written at most once.
class ChildList {
public:
    /// The place of a name, which is empty while no child has it.
    using Position = std::optional<std::size_t>;

    explicit ChildList(Container parent) : parent_(std::move(parent.node)), ancestry_(std::move(parent.ancestry)) {
        for (rqs::Node& child : parent_.getChildren()) {
            positions_.try_emplace(child.getName(), entries_.size());
            entries_.push_back({.node = std::move(child), .isNew = false});
        }
    }

    Position& positionOf(const hox::WString& name) { return positions_[name]; }
    const rqs::Node& at(std::size_t position) const { return entries_[position].node; }
    const rqs::Lineage& ancestry() const noexcept { return ancestry_; }

    /// Appends a child, which takes over `position` from the one that has it.
    void put(Position& position, rqs::Node child) {
        if (position) entries_[*position].isReplaced = true;
        position = entries_.size();
        entries_.push_back({.node = std::move(child), .isNew = true});
    }

    /// Links the new children, and unlinks and deletes the replaced ones.
    void save() {
        if (std::ranges::none_of(entries_, &Entry::isNew)) return;
        // A damaged list can hold a replaced child twice, and no place may be left to it once it is deleted.
        std::set<hox::Guid> replaced;
        for (const Entry& entry : entries_) {
            if (entry.isReplaced) replaced.insert(entry.node.id());
        }
        std::vector<rqs::Node> children;
        for (const Entry& entry : entries_) {
            if (!replaced.contains(entry.node.id())) children.push_back(entry.node);
        }
        parent_.setChildren(children);

        for (auto& [node, isNew, isReplaced] : entries_) {
            if (isReplaced) {
                node.clearParent();
                node.deleteRecursive();
            } else if (isNew) {
                node.setParent(parent_);
            }
        }
    }

private:
    struct Entry {
        rqs::Node node;
        bool isNew;
        bool isReplaced = false;
    };

    rqs::Node parent_;
    rqs::Lineage ancestry_;
    std::vector<Entry> entries_;
    std::map<hox::WString, Position> positions_;
};

/// Compares the stored forms, because `VarData::compare` overlooks a change in a variable's data type, where that lies
/// in the tag of its prototype, and any change to or from NaN.
bool isSameSet(const VarData& a, const VarData& b) {
    hox::ByteBuffer bytesOfA;
    hox::ByteBuffer bytesOfB;
    return a.serializeTo(bytesOfA, VarData::Form::Full) && b.serializeTo(bytesOfB, VarData::Form::Full) &&
           std::ranges::equal(bytesOfA.view(), bytesOfB.view());
}

/// One element of a batch.
struct Wanted {
    const hox::WString& className;
    const hox::WString& name;
    const VarData& attributes;
    /// Null leaves the list alone.
    const security::ACL* acl;
};

void validate(monad::IMonadClass& monadClass, const Wanted& wanted) {
    if (!monadClass.classInfo().allowsInstances) {
        raise(hox::exception::InvalidOperation2(
            "This class does not support instantiated monad: " + hox::String(wanted.className) + "."));
    }
    ThrowIfAttributesInvalid(monadClass, wanted.attributes);
}

bool isMonadOfClass(const rqs::Node& node, const hox::WString& className) {
    return requireType(node) == rqs::ObjectType::Monad && rqs::Monad(node).getClassName() == className;
}

void merge(rqs::Configuration& session, ChildList& children, const Wanted& wanted) {
    ChildList::Position& position = children.positionOf(wanted.name);
    if (position && isMonadOfClass(children.at(*position), wanted.className)) {
        rqs::Monad monad(children.at(*position));
        if (!isSameSet(monad.getAttributes(), wanted.attributes)) monad.setAttributes(wanted.attributes);
        if (wanted.acl) updateACL(monad, *wanted.acl);
    } else {
        if (position) requireReplaceable(children.at(*position), children.ancestry());
        rqs::Monad monad = createMonad(session, wanted.name, wanted.className, wanted.attributes);
        if (wanted.acl) monad.setACL(*wanted.acl);
        children.put(position, std::move(monad));
    }
}

} // namespace

void Config::mergeMonads(const hox::Vector<hox::WString>& classNames, const hox::Vector<hox::WString>& names,
                         const hox::OrlixURL& parentPath, const hox::Vector<VarData>& attributeSets,
                         const hox::Vector<security::ACL>& acls) {
    const std::uint32_t count = attributeSets.size();
    if (classNames.size() < count || names.size() < count || (!acls.empty() && acls.size() < count)) {
        raise(hox::exception::InvalidArgument());
    }
    for (std::uint32_t i = 0; i < count; ++i) requireMonadName(names[i]);

    Transaction transaction(session_);
    ChildList children(getContainer(root_, parentPath, "Parent must be a folder or process"));
    ClassCache classes(getClassNames(), getMonadClassRoot());
    for (std::uint32_t i = 0; i < count; ++i) {
        const Wanted wanted{classNames[i], names[i], attributeSets[i], acls.empty() ? nullptr : &acls[i]};
        {
            const auto monadClass = classes.get(wanted.className);
            guarded([&] { validate(*monadClass, wanted); });
        }
        guarded([&] { merge(session_, children, wanted); });
    }
    children.save();
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
