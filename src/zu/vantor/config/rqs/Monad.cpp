#include "zu/vantor/config/rqs/Monad.h"

#include "zu/vantor/config/rqs/Accessors.h"
#include "zu/vantor/config/rqs/ObjectLists.h"

namespace zu::vantor::config::rqs {

Monad Monad::create(Configuration& configuration) {
    return Monad(Object::create(configuration, classId::monad));
}

hox::WString Monad::getClassName() const {
    return getString(stored(), property::monad::className);
}

void Monad::setClassName(const hox::WString& className) {
    setString(stored(), property::monad::className, className);
}

VarData Monad::getAttributes() const {
    return getVarData(stored(), property::monad::attributes);
}

void Monad::setAttributes(const VarData& attributes) {
    setVarData(stored(), property::monad::attributes, attributes);
}

hox::Vector<Connection> Monad::getConnections() const {
    return getReferenceArray<Connection>(stored(), classId::connection, property::monad::connections);
}

void Monad::setConnections(std::span<const Connection> connections) {
    setReferenceArray(stored(), property::monad::connections, connections);
}

void Monad::deleteAsMonad(Lineage& lineage, std::size_t depth) {
    deleteEach(getConnections());
    deleteAsNode(lineage, depth);
}

} // namespace zu::vantor::config::rqs
