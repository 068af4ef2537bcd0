#include "zu/hox/LoadSharedLibrary.h"

#include "zu/hox/exception/ModuleException.h"

namespace zu::hox {

RefPtr<IRefCounted> getLibraryInterface(const osdep::SharedLibrary& library, std::uint32_t version) {
    const auto getInterface = library.getSymbol<IRefCounted*(std::uint32_t)>("GetInterface");
    try {
        return RefPtr<IRefCounted>(getInterface(version));
    } catch (const exception::WrongLibraryVersion&) {
        return nullptr;
    } catch (const exception::Exception&) {
        raise(exception::Exception());
    } catch (...) {
        exception::rethrowFromModule();
    }
}

} // namespace zu::hox
