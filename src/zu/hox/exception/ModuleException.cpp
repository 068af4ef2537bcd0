#include "zu/hox/exception/ModuleException.h"

#include "zu/hox/exception/Exception.h"

#include <new>
#include <stdexcept>

namespace zu::hox::exception {
namespace {

class ModuleException : public Exception {
public:
    explicit ModuleException(const Exception& original) : message_(original.what()), code_(original.code()) {}
    const char* what() const noexcept override { return message_.c_str(); }
    std::uint32_t code() const noexcept override { return code_; }

private:
    String message_;
    std::uint32_t code_;
};

} // namespace

void rethrowFromModule() {
    try {
        throw;
    } catch (const Exception& error) {
        raise(ModuleException(error));
    } catch (const std::bad_alloc&) {
        throw std::bad_alloc();
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what());
    } catch (...) {
        throw std::bad_exception();
    }
}

} // namespace zu::hox::exception
