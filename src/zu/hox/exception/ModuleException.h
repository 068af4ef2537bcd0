#pragma once

namespace zu::hox::exception {

/// Replaces the exception that is being handled, which another module threw, by one that outlives that module.
///
/// The code is kept, and the message of anything but `std::bad_alloc`. A member of the library's family stays a member,
/// though not of its class, and no other becomes one. Call it from a handler while the module is still loaded.
[[noreturn]] void rethrowFromModule();

/// Runs `call` into a module that the unwinding of an exception might unload.
decltype(auto) callIntoModule(auto call) {
    try {
        return call();
    } catch (...) {
        rethrowFromModule();
    }
}

} // namespace zu::hox::exception
