#include "zu/vantor/tagcfg/ClassLibraries.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/MergeAttributes.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

/// `MergeAttributes` alone would drop the given attributes where the stored set is no dictionary.
VarData merged(VarData stored, const VarData& given) {
    if (given.kind() != VarData::Kind::Dictionary) return stored;
    if (stored.isNull()) return given;
    if (stored.kind() != VarData::Kind::Dictionary) {
        raise(hox::exception::InvalidOperation2("The stored attributes are not a dictionary to merge into."));
    }
    MergeAttributes(stored, given);
    return stored;
}

} // namespace

void Config::modifyMonad(const hox::OrlixURL& path, const VarData& attributes, bool replace) {
    Transaction transaction(session_);
    rqs::Monad monad = getMonad(root_, path, "An I/O Server was not found at the specified path");
    const VarData newSet = replace ? attributes : merged(monad.getAttributes(), attributes);

    const hox::WString className = monad.getClassName();
    const MonadLibrary library(FindClassByName(getMonadClassRoot(), className).getLibraryPath());
    {
        const auto monadClass = getClass(library, className);
        guarded([&] { ThrowIfAttributesInvalid(*monadClass, newSet); });
    }

    monad.setAttributes(newSet);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
