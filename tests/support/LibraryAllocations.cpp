#include "tests/support/LibraryAllocations.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

#include <objbase.h>

namespace zu::test {
namespace {

std::atomic<std::int64_t> requests;
std::atomic<std::int64_t> blocks;

template <auto& real, class... Sizes>
void* allocate(Sizes... sizes) {
    ++requests;
    ++blocks;
    return real(sizes...);
}

template <auto& real>
void* reallocate(void* block, std::size_t size) {
    ++requests;
    blocks += (size != 0) - (block != nullptr);
    return real(block, size);
}

template <auto& real>
void release(void* block) {
    if (block) --blocks;
    real(block);
}

template <class Function>
ULONGLONG addressOf(Function* function) {
    return reinterpret_cast<ULONGLONG>(function);
}

/// 0 for an import that is not watched.
ULONGLONG watcherOf(std::string_view name) {
    if (name == "malloc") return addressOf(allocate<std::malloc, std::size_t>);
    if (name == "calloc") return addressOf(allocate<std::calloc, std::size_t, std::size_t>);
    if (name == "realloc") return addressOf(reallocate<std::realloc>);
    if (name == "free") return addressOf(release<std::free>);
    if (name == "CoTaskMemAlloc") return addressOf(allocate<CoTaskMemAlloc, std::size_t>);
    if (name == "CoTaskMemRealloc") return addressOf(reallocate<CoTaskMemRealloc>);
    if (name == "CoTaskMemFree") return addressOf(release<CoTaskMemFree>);
    return 0;
}

template <class T>
T* at(HMODULE module, ULONGLONG offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

/// The entries of the library's import table that are replaced, with what they held.
std::vector<std::pair<ULONGLONG*, ULONGLONG>> replaced;

void watchImports(HMODULE library, const IMAGE_IMPORT_DESCRIPTOR& imports) {
    auto* entry = at<ULONGLONG>(library, imports.FirstThunk);
    for (auto* lookup = at<ULONGLONG>(library, imports.OriginalFirstThunk); *lookup; ++lookup, ++entry) {
        if (IMAGE_SNAP_BY_ORDINAL(*lookup)) continue;
        const ULONGLONG watcher = watcherOf(at<char>(library, *lookup + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
        if (!watcher) continue;
        DWORD protection = 0;
        VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
        replaced.emplace_back(entry, std::exchange(*entry, watcher));
    }
}

} // namespace

LibraryAllocations::LibraryAllocations() {
    const HMODULE library = GetModuleHandleW(L"zu_vantor_qd.dll");
    if (!library) throw std::logic_error("the library is not loaded");
    requests = blocks = 0;
    const auto* headers = at<IMAGE_NT_HEADERS>(library, at<IMAGE_DOS_HEADER>(library, 0)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* imports = at<IMAGE_IMPORT_DESCRIPTOR>(library, table); imports->Name; ++imports) {
        watchImports(library, *imports);
    }
}

LibraryAllocations::~LibraryAllocations() {
    for (const auto& [entry, original] : std::exchange(replaced, {})) *entry = original;
}

std::int64_t LibraryAllocations::count() const {
    return requests;
}

std::int64_t LibraryAllocations::balance() const {
    return blocks;
}

} // namespace zu::test
