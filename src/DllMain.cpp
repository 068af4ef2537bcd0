#include <windows.h>

// The loader lock is held here, so nothing else happens at load: every service of the library starts on first use.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(module);
    return TRUE;
}
