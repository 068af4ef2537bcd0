#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

VarData Config::getMonadAttributes(const hox::OrlixURL& path) {
    const Transaction transaction(session_);
    return getMonad(root_, path, "An I/O Server does not exists at the specified path").getAttributes();
}

hox::WString Config::getMonadClass(const hox::OrlixURL& path) {
    const Transaction transaction(session_);
    return getMonad(root_, path, "An I/O Server does not exist at the specified path").getClassName();
}

hox::Vector<hox::WString> Config::getClassNames() {
    const Transaction transaction(session_);
    return namesOf(root_.getMonadClasses());
}

} // namespace zu::vantor::tagcfg
