#pragma once

#include "zu/vantor/MonadLibrary.h"
#include "zu/vantor/config/rqs/Vantor.h"

#include <source_location>

// How the operations on monads find a class's library and consult it.

namespace zu::vantor::tagcfg {

/// What is left of an exception of the foundation's family that a guarded step raised: its code.
class HOXExceptionCopy : public hox::exception::Exception {
public:
    explicit HOXExceptionCopy(const Exception& original) noexcept : code_(original.code()) {}
    std::uint32_t code() const noexcept override { return code_; }

private:
    std::uint32_t code_;
};

/// Replaces the exception that is being handled by `HOXExceptionCopy`, `std::bad_alloc` or `UnexpectedError`.
[[noreturn]] void rethrowGuarded(std::source_location at);

/// Runs steps that call into class libraries, which the caller keeps loaded, so that nothing of theirs is thrown on.
void guarded(auto steps, std::source_location at = std::source_location::current()) {
    try {
        steps();
    } catch (...) {
        rethrowGuarded(at);
    }
}

/// The detail of the `ClassNotFound2` for a class that a database does not list.
inline constexpr const char* unregisteredClassDetail = "This monad class was not found in the database.";

/// The first registered class of that name. Raises `ClassNotFound2`.
config::rqs::MonadClass FindClassByName(const config::rqs::Vantor& root, const hox::WString& name);

/// Asks the library, guarded. Never null: a library that does not serve the class raises `ClassNotFound2`, which is
/// left as it is, so call it outside any other guard.
monad::ClassPtr getClass(const MonadLibrary& library, const hox::WString& name,
                         std::source_location at = std::source_location::current());

/// Raises `BadAttribute2` when the class refuses the set.
void ThrowIfAttributesInvalid(monad::IMonadClass& monadClass, const VarData& attributes);

} // namespace zu::vantor::tagcfg
