#include "hostbind/HostModule.h"

#include "zu_vantor_qd.h"

#include <atomic>

#include <windows.h>

namespace zu::hostbind {
namespace {

constinit std::atomic<HostModule> hostModule = nullptr;
constinit std::atomic<std::uint32_t> tlsIndex = TLS_OUT_OF_INDEXES;

HostModule searchLoadedModules() noexcept {
    const HMODULE executable = GetModuleHandleW(nullptr);
    if (GetProcAddress(executable, "gQDRTVersion") || GetProcAddress(executable, "AZNewHandle")) return executable;
    if (const HMODULE runTime = GetModuleHandleW(L"qdrt.dll")) return runTime;
    return GetModuleHandleW(L"qdffrt.dll");
}

} // namespace

HostModule GetQDRTModule() noexcept {
    if (const std::uint32_t index = tlsIndex; index != TLS_OUT_OF_INDEXES) {
        if (const HostModule own = TlsGetValue(index)) return own;
    }
    const HostModule named = hostModule;
    return named ? named : searchLoadedModules();
}

HostModule SetQDRTThreadModule(HostModule module) noexcept {
    const std::uint32_t index = tlsIndex;
    if (index == TLS_OUT_OF_INDEXES) return nullptr;
    const HostModule previous = TlsGetValue(index);
    TlsSetValue(index, module);
    return previous;
}

} // namespace zu::hostbind

// A host intercepts this by patching it, so the optimiser must not see that calling it has no effect.
extern "C" [[gnu::noipa]] void SetQDRTModuleHook() noexcept {}

extern "C" void SetQDRTModule(void* module) noexcept {
    zu::hostbind::hostModule = module;
    SetQDRTModuleHook();
}

extern "C" void SetQDRTTLSIndex(std::uint32_t index) noexcept {
    zu::hostbind::tlsIndex = index;
    SetQDRTModuleHook();
}
