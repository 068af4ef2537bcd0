#include "zu/hox/osdep/ModulePin.h"

#include "zu/hox/osdep/OSException.h"

#include <windows.h>

namespace zu::hox::osdep {

ModulePin::ModulePin() {
    static constexpr wchar_t insideThisModule = 0;
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, &insideThisModule, &module)) raise(WinError());
    module_ = module;
}

ModulePin::~ModulePin() {
    FreeLibrary(static_cast<HMODULE>(module_));
}

} // namespace zu::hox::osdep
