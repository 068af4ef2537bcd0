#include "zu/vantor/tagcfg/ClassLibraries.h"

#include "zu/hox/exception/ModuleException.h"
#include "zu/vantor/BadAttribute.h"
#include "zu/vantor/config/rqs/ObjectLists.h"

#include <new>

namespace zu::vantor::tagcfg {

void rethrowGuarded(std::source_location at) {
    try {
        hox::exception::rethrowFromModule();
    } catch (const hox::exception::Exception& error) {
        raise(HOXExceptionCopy(error), at);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        raise(hox::exception::UnexpectedError(error.what()), at);
    }
}

config::rqs::MonadClass FindClassByName(const config::rqs::Vantor& root, const hox::WString& name) {
    auto found = config::rqs::findByName(root.getMonadClasses(), name);
    if (!found) raise(hox::exception::ClassNotFound2(unregisteredClassDetail));
    return std::move(*found);
}

monad::ClassPtr getClass(const MonadLibrary& library, const hox::WString& name, std::source_location at) {
    monad::ClassPtr monadClass;
    guarded([&] { monadClass = library.findClass(name); }, at);
    if (!monadClass) raise(hox::exception::ClassNotFound2("This monad class was not found in its library."), at);
    return monadClass;
}

void ThrowIfAttributesInvalid(monad::IMonadClass& monadClass, const VarData& attributes) {
    monad::IMonadClass::Refusal refusal;
    if (monadClass.validate(attributes, refusal)) return;

    hox::String message = "Invalid attributes were supplied to a Monad or Monad class: ";
    const char* separator = "";
    for (const hox::WString& name : refusal.path) message.append(std::exchange(separator, ".")).append(name);
    message.append(":  ").append(refusal.reason);
    raise(BadAttribute2(std::move(refusal.path), std::move(refusal.reason), std::move(message)));
}

} // namespace zu::vantor::tagcfg
