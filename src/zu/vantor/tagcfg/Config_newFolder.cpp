#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::newFolder(const hox::WString& name, const hox::OrlixURL& parentPath) {
    if (name.empty()) raise(hox::exception::InvalidArgument2("Folder name is empty."));
    requireMachineRelative(parentPath, "parent must be a machine relative url with at least one component.");

    Transaction transaction(session_);
    auto [parent, ancestry] = getContainer(root_, parentPath, "Parent node must be a folder or process.");
    if (auto child = parent.findChild(name)) {
        if (requireType(*child) == rqs::ObjectType::Folder) {
            raise(hox::exception::DuplicateException2("A folder already exists with this name."));
        }
        requireReplaceable(*child, ancestry);
        parent.removeChild(*child);
        child->deleteRecursive();
    }
    auto folder = rqs::Folder::create(session_);
    folder.setName(name);
    parent.addChild(folder);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
