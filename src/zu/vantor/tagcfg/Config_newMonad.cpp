#include "zu/vantor/tagcfg/ClassLibraries.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::newMonad(const hox::WString& className, const hox::WString& name, const hox::OrlixURL& parentPath,
                      const VarData& attributes, bool overwrite) {
    requireMonadName(name);
    requireMachineRelative(parentPath, "Parent must be a machine relative URL and have at least one component.");

    Transaction transaction(session_);
    rqs::Node parent = getContainer(root_, parentPath, "Parnet must be a folder or a process.").node;
    if (std::ranges::count(getClassNames(), className) == 0) {
        raise(hox::exception::ClassNotFound2(unregisteredClassDetail));
    }

    const MonadLibrary library(FindClassByName(getMonadClassRoot(), className).getLibraryPath());
    {
        const auto monadClass = getClass(library, className);
        guarded([&] {
            if (!monadClass->classInfo().allowsInstances) {
                raise(hox::exception::InvalidOperation2("This class does not support instantiated monads."));
            }
            ThrowIfAttributesInvalid(*monadClass, attributes);
        });
    }

    if (const auto child = parent.findChild(name)) {
        if (!overwrite || requireType(*child) != rqs::ObjectType::Monad) raise(hox::exception::DuplicateException());
        rqs::Monad monad(*child);
        monad.setClassName(className);
        monad.setAttributes(attributes);
    } else {
        parent.addChild(createMonad(session_, name, className, attributes));
    }
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
