#include "zu/vantor/config/rqs/Object.h"

#include "zu/hox/ReleaseAssert.h"
#include "zu/vantor/config/rqs/Configuration.h"
#include "zu/vantor/config/rqs/Lineage.h"
#include "zu/vantor/config/rqs/Monad.h"
#include "zu/vantor/config/rqs/RQSException.h"
#include "zu/vantor/config/rqs/Schema.h"
#include "zu/vantor/config/rqs/Vantor.h"

namespace zu::vantor::config::rqs {
namespace {

constexpr std::uint32_t createFlags = 1;

constexpr std::pair<hox::Guid, ObjectType> classRegistry[]{
    {classId::monad, ObjectType::Monad},
    {classId::folder, ObjectType::Folder},
    {classId::process, ObjectType::Process},
    {classId::node, ObjectType::Node},
    {classId::connection, ObjectType::Connection},
    {classId::vantor, ObjectType::Vantor},
    {classId::monadClass, ObjectType::MonadClass},
    {classId::serialPort, ObjectType::SerialPort},
    {classId::classConfiguration, ObjectType::ClassConfiguration},
    {classId::project, ObjectType::Project},
};

HResult removeFromStore(IrqsObject& object, const hox::Guid& id) noexcept {
    hox::RefPtr<IrqsStorage> storage;
    if (const HResult result = tolerate(object, object.getStorage(storage.receive())); failed(result)) return result;
    hox::RefPtr<IComObject> outcome;
    return tolerate(*storage, storage->removeObject(id, outcome.receive()));
}

} // namespace

Object::Object(IrqsObject* object) : object_(object) {
    if (!object) raise(hox::exception::InvalidArgument());
    check(*object, object->getId(&id_), "IrqsObject::GetID");
}

Object Object::create(Configuration& configuration, const hox::Guid& classId) {
    IrqsStorage& storage = configuration.storage();
    hox::RefPtr<IrqsObject> object;
    check(storage, storage.createInstance(classId, createFlags, object.receive()), "IrqsStorage::CreateInstance");
    return Object(object.get());
}

ObjectType Object::getType() const {
    hox::Guid storedClass;
    const HResult result = tolerate(stored(), stored().getGuid(property::object::classId, &storedClass));
    if (failed(result)) return ObjectType::Unreadable;
    for (const auto& [registeredClass, type] : classRegistry) {
        if (registeredClass == storedClass) return type;
    }
    return ObjectType::Unregistered;
}

void Object::remove() {
    const HResult result = removeFromStore(stored(), id_);
    reset();
    if (failed(result)) {
        // Reported, not thrown, but it tells its place as though it had been.
        RQSException refusal("CrqsException from IsType", result);
        refusal.setLocation(std::source_location::current());
        hox::reportUnexpectedException(refusal);
    }
}

void Object::deleteRecursive() {
    Lineage lineage;
    deleteRecursive(lineage, 0);
}

void Object::deleteRecursive(Lineage& lineage, std::size_t depth) {
    switch (getType()) {
    case ObjectType::Node:
    case ObjectType::Process:
    case ObjectType::Folder: Node(*this).deleteAsNode(lineage, depth); break;
    case ObjectType::Monad: Monad(*this).deleteAsMonad(lineage, depth); break;
    case ObjectType::Project: Project(*this).deleteAsProject(); break;
    case ObjectType::Vantor: Vantor(*this).deleteAll(); break;
    case ObjectType::Connection:
    case ObjectType::MonadClass:
    case ObjectType::SerialPort:
    case ObjectType::ClassConfiguration: remove(); break;
    case ObjectType::Unregistered:
    case ObjectType::Unreadable: raise(TypeError());
    }
    reset();
}

IrqsObject& Object::stored() const {
    if (!object_) raise(hox::exception::InvalidOperation());
    return *object_;
}

void Object::reset() noexcept {
    object_ = nullptr;
    id_ = {};
}

} // namespace zu::vantor::config::rqs
