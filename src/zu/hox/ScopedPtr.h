#pragma once

#include <memory>
#include <type_traits>

namespace zu::hox {

/// Owns one object made with `new`.
template <class T>
using ScopedPtr = std::unique_ptr<T>;

/// A deleter that calls the function `release`.
template <auto release>
struct ReleaseWith {
    void operator()(auto* resource) const noexcept { release(resource); }
};

/// Owns a handle or pointer that one function gives back, as in `Owned<HANDLE, CloseHandle>`. Null owns nothing.
template <class Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, ReleaseWith<release>>;

} // namespace zu::hox
