#include "zu/hox/LoadSharedLibrary.h"

#include <new>
#include <stdexcept>

namespace zu::hox {

RefPtr<IRefCounted> getLibraryInterface(const osdep::SharedLibrary& library, std::uint32_t version) {
    const auto getInterface = library.getSymbol<IRefCounted*(std::uint32_t)>("GetInterface");
    try {
        return RefPtr<IRefCounted>(getInterface(version));
    } catch (const exception::WrongLibraryVersion&) {
        return nullptr;
    } catch (const exception::Exception&) {
        raise(exception::Exception());
    } catch (const std::bad_alloc&) {
        throw std::bad_alloc();
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what());
    } catch (...) {
        throw std::bad_exception();
    }
}

} // namespace zu::hox
