#include "tests/support/ProcessResources.h"

#include "zu/hox/osdep/Handle.h"

#include <array>
#include <span>
#include <vector>

#include <windows.h>

#include <tlhelp32.h>

namespace zu::test {

namespace {

/// A checking heap holds the last blocks freed back from reuse, and counts them as in use. Freeing this many blocks of
/// one size first leaves the same in that queue at every measurement.
void pushOutDelayedFrees(HANDLE heap) {
    constexpr int heldBack = 4096;
    constexpr std::size_t blockSize = 16;
    for (int block = 0; block < heldBack; ++block) {
        if (void* const memory = HeapAlloc(heap, 0, blockSize)) HeapFree(heap, 0, memory);
    }
}

} // namespace

int threadCount() {
    const hox::osdep::Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    int count = 0;
    for (bool more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread)) {
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    }
    return count;
}

int handleCount() {
    // Wine does not count them. They are multiples of four, and the lowest free one is given out first.
    constexpr std::uintptr_t step = 4;
    constexpr std::uintptr_t longestGap = 256 * step;
    int count = 0;
    for (std::uintptr_t value = step, highest = 0; value < highest + longestGap; value += step) {
        if (DWORD flags = 0; !GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) continue;
        ++count;
        highest = value;
    }
    return count;
}

int freeTlsSlots() {
    std::vector<DWORD> slots;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
    for (const DWORD slot : slots) TlsFree(slot);
    return static_cast<int>(slots.size());
}

std::int64_t heapBytes() {
    std::array<HANDLE, 64> heaps;
    std::int64_t bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(GetProcessHeaps(heaps.size(), heaps.data()))) {
        pushOutDelayedFrees(heap);
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

std::wstring thisProgram() {
    std::wstring path(MAX_PATH, L'\0');
    while (GetModuleFileNameW(nullptr, path.data(), path.size()) == path.size()) path.resize(2 * path.size());
    return path.c_str();
}

} // namespace zu::test
