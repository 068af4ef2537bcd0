// The compiler's run-time is linked into the DLL, but was written for a module that stays. It keeps each thread's
// exceptions in emulated thread-local storage, which costs a TLS slot for each load and two handles for each thread,
// gives none of them back at unload, and ends the process when a thread's first throw finds no memory.

#include <cstddef>
#include <cstdint>

#include <cxxabi.h>
#include <windows.h>

extern "C" {
/// The module's TLS directory, and the index that the loader gave it.
extern const IMAGE_TLS_DIRECTORY _tls_used;
extern ULONG _tls_index;
}

namespace __gnu_cxx {
/// Frees the reserve from which exceptions are thrown when the heap is exhausted.
void __freeres() noexcept;
} // namespace __gnu_cxx

/// As the C++ ABI lays it out.
struct __cxxabiv1::__cxa_eh_globals {
    void* caughtExceptions;
    unsigned uncaughtExceptions;
};

namespace {

/// The loader copies this section for each thread, and frees the copies with the thread or the module.
[[gnu::section(".tls$exceptions"), gnu::used]] abi::__cxa_eh_globals initialState{};

/// This thread's copy. The compiler cannot address one itself.
std::byte* threadSection() noexcept {
    // Where the thread's environment block points to the copies of all modules.
    constexpr int copiesOffset = 0x58;
    std::byte** copies = nullptr;
    asm volatile("movq %%gs:%c1, %0" : "=r"(copies) : "i"(copiesOffset));
    return copies[_tls_index];
}

/// Made before every other static object, so as to go after them.
[[gnu::init_priority(101)]] const struct ExceptionReserve {
    ~ExceptionReserve() { __gnu_cxx::__freeres(); }
} exceptionReserve;

} // namespace

abi::__cxa_eh_globals* abi::__cxa_get_globals() noexcept {
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(&initialState) - _tls_used.StartAddressOfRawData;
    return reinterpret_cast<__cxa_eh_globals*>(threadSection() + offset);
}

abi::__cxa_eh_globals* abi::__cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}
