#pragma once

#include "zu/hox/Guid.h"
#include "zu/hox/RefPtr.h"
#include "zu/hox/exception/Exception.h"
#include "zu/vantor/config/rqs/Interfaces.h"

#include <cstddef>

namespace zu::vantor::config::rqs {

class Configuration;
class Lineage;

enum class ObjectType : std::uint32_t {
    /// Of a class that this library does not know.
    Unregistered = 0,
    Node = 1,
    Process = 2,
    Connection = 4,
    Vantor = 5,
    MonadClass = 6,
    Monad = 7,
    SerialPort = 8,
    ClassConfiguration = 10,
    Project = 11,
    Folder = 12,
    /// The store failed to tell the class.
    Unreadable = 13,
};

/// A handle on one stored object; copies are handles on the same one. It must not outlive its `Configuration`.
///
/// The derived classes add accessors and no state. Wrapping an `Object` in one does not check its class: ask `getType`
/// where that is in doubt. A new object is linked nowhere until it is put in a list. Throughout, a failure of the store
/// is an `RQSException`, and names are compared ignoring case.
class Object {
public:
    struct TypeError : hox::exception::Fixed<"type error", hox::errorCode::unspecified> {};

    /// Takes a reference of its own. Raises `InvalidArgument` for null.
    explicit Object(IrqsObject* object);

    static Object create(Configuration& configuration, const hox::Guid& classId);

    /// Borrowed. Null once the object has been removed through this handle.
    IrqsObject* getObject() const noexcept { return object_.get(); }
    const hox::Guid& id() const noexcept { return id_; }
    bool operator==(const Object& other) const noexcept { return id_ == other.id_; }

    ObjectType getType() const;

    /// Deletes this object alone and empties the handle. A refusal is reported as unexpected, not thrown.
    void remove();

    /// Deletes this object and all that its real class owns, and empties the handle; the caller takes it out of its
    /// owner's list. Raises `TypeError` for an object of unknown class, and `RQSException` for children that lead back
    /// to a node being deleted, as they can in a damaged store.
    void deleteRecursive();

protected:
    /// The same, for an object `depth` below where the deletion began, whose way down is `lineage`.
    void deleteRecursive(Lineage& lineage, std::size_t depth);

    /// Raises `InvalidOperation` for an emptied handle.
    IrqsObject& stored() const;

private:
    void reset() noexcept;

    hox::RefPtr<IrqsObject> object_;
    hox::Guid id_;
};

} // namespace zu::vantor::config::rqs
