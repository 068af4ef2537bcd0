#include <windows.h>

// The loader lock is held here, so this does nothing else. The few objects that are built at load start no thread, read
// no registry key and call neither the host nor the network: every service of the library starts on first use.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(module);
    return TRUE;
}
