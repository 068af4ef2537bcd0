#include "zu/vantor/config/rqs/Connection.h"

#include "zu/vantor/config/rqs/Accessors.h"
#include "zu/vantor/config/rqs/Monad.h"

namespace zu::vantor::config::rqs {

Connection Connection::create(Configuration& configuration) {
    return Connection(Object::create(configuration, classId::connection));
}

void Connection::setMonad(const Monad& monad) {
    setReference(stored(), property::connection::monad, monad.getObject());
}

hox::OrlixURL Connection::getMemberPath() const {
    return hox::OrlixURL(getString(stored(), property::connection::memberPath));
}

void Connection::setMemberPath(const hox::OrlixURL& path) {
    setString(stored(), property::connection::memberPath, path.toString());
}

hox::OrlixURL Connection::getSource() const {
    return hox::OrlixURL(getString(stored(), property::connection::source));
}

void Connection::setSource(const hox::OrlixURL& source) {
    setString(stored(), property::connection::source, source.toString());
}

} // namespace zu::vantor::config::rqs
