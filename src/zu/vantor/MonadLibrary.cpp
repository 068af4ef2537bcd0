#include "zu/vantor/MonadLibrary.h"

#include "zu/hox/Ascii.h"
#include "zu/hox/exception/ModuleException.h"
#include "zu/hox/osdep/Path.h"

namespace zu::vantor {
namespace {

using hox::exception::callIntoModule;

/// A dot and three letters.
constexpr std::uint32_t extensionLength = 4;

hox::String entryNameOf(const hox::WString& path) {
    const hox::WString file = hox::osdep::GetFileName(path);
    if (path.length() <= extensionLength || file.length() < extensionLength ||
        file[file.length() - extensionLength] != L'.') {
        raise(hox::exception::InvalidArgument2("Monad DLL path"));
    }
    hox::String base(file.substr(0, file.length() - extensionLength));
    for (char& character : base) character = hox::asciiLower(character);
    return "zu_monads_" + base + "_NewMonadLibrary";
}

} // namespace

MonadLibrary::MonadLibrary(const hox::WString& path) : SharedLibrary(path) {
    const hox::String entryName = entryNameOf(path);
    library_.reset(callIntoModule(getSymbol<monad::NewMonadLibrary>(entryName.c_str())));
    if (!library_) raise(hox::exception::UnexpectedError(entryName + " returned no library"));
}

monad::ClassPtr MonadLibrary::findClass(const hox::WString& name) const {
    return monad::ClassPtr(callIntoModule([&] { return library_->findClass(name); }));
}

hox::Vector<hox::WString> MonadLibrary::getClassNames() const {
    hox::Vector<hox::WString> names;
    callIntoModule([&] { library_->getClassNames(&names); });
    return names;
}

} // namespace zu::vantor
