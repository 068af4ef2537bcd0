#pragma once

#include <cstdint>
#include <exception>
#include <new>

#include <windows.h>

namespace zu::standins {

/// Runs the work of one call from outside the stack, and turns what it throws into the result that the caller expects.
std::int32_t callResult(auto work) noexcept {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception&) {
        return E_FAIL;
    }
}

} // namespace zu::standins
