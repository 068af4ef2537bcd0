#include "tests/support/RedirectedImports.h"

#include <algorithm>
#include <stdexcept>

#include <windows.h>

namespace zu::test {
namespace {

template <class T>
T* at(HMODULE module, ULONGLONG offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

HMODULE loaded(const wchar_t* moduleName) {
    const HMODULE module = GetModuleHandleW(moduleName);
    if (!module) throw std::logic_error("the module is not loaded");
    return module;
}

/// The last one has no name.
const IMAGE_IMPORT_DESCRIPTOR* importsOf(HMODULE module) {
    const auto* headers = at<IMAGE_NT_HEADERS>(module, at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    return at<IMAGE_IMPORT_DESCRIPTOR>(module, table);
}

} // namespace

std::vector<std::string> importedModules(const wchar_t* moduleName) {
    const HMODULE module = loaded(moduleName);
    std::vector<std::string> names;
    for (auto* imports = importsOf(module); imports->Name; ++imports) names.push_back(at<char>(module, imports->Name));
    return names;
}

RedirectedImports::RedirectedImports(const wchar_t* moduleName, std::initializer_list<Redirection> redirections)
    : moduleName_(moduleName) {
    const HMODULE module = loaded(moduleName);
    for (auto* imports = importsOf(module); imports->Name; ++imports) {
        auto* entry = at<void*>(module, imports->FirstThunk);
        for (auto* lookup = at<ULONGLONG>(module, imports->OriginalFirstThunk); *lookup; ++lookup, ++entry) {
            if (IMAGE_SNAP_BY_ORDINAL(*lookup)) continue;
            const std::string_view name = at<char>(module, *lookup + offsetof(IMAGE_IMPORT_BY_NAME, Name));
            const auto* const found = std::ranges::find(redirections, name, &Redirection::name);
            if (found != redirections.end()) replace(*entry, found->replacement);
        }
    }
}

RedirectedImports::~RedirectedImports() {
    if (!GetModuleHandleW(moduleName_)) return;
    for (const auto& [entry, original] : replaced_) *entry = original;
}

void RedirectedImports::replace(void*& entry, void* replacement) {
    DWORD protection = 0;
    VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &protection);
    replaced_.emplace_back(&entry, std::exchange(entry, replacement));
}

} // namespace zu::test
