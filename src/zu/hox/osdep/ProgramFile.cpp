#include "zu/hox/osdep/ProgramFile.h"

#include <algorithm>

#include <windows.h>

namespace zu::hox::osdep {

bool GetProgramFileA(std::span<char> path) noexcept {
    const auto size = static_cast<DWORD>(std::min<std::size_t>(path.size(), MAXDWORD));
    return GetModuleFileNameA(nullptr, path.data(), size) != 0;
}

} // namespace zu::hox::osdep
