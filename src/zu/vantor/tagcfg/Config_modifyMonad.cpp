#include "zu/vantor/tagcfg/ClassLibraries.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/MergeAttributes.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::modifyMonad(const hox::OrlixURL& path, const VarData& attributes, bool replace) {
    Transaction transaction(session_);
    rqs::Monad monad = getMonad(root_, path, "An I/O Server was not found at the specified path");
    VarData newSet = replace ? attributes : monad.getAttributes();
    if (!replace) MergeAttributes(newSet, attributes);

    const hox::WString className = monad.getClassName();
    const MonadLibrary library(FindClassByName(getMonadClassRoot(), className).getLibraryPath());
    guarded([&] { ThrowIfAttributesInvalid(*getClass(library, className), newSet); });

    monad.setAttributes(newSet);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
