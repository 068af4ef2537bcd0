#include "hostbind/QDRTImportRecord.h"

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace zu::hostbind {
namespace {

constexpr UINT fatalExitCode = 1;
constexpr std::size_t longestMessage = 512;

[[noreturn]] void endProcess(const char* message) noexcept {
    MessageBoxA(nullptr, message, "Fatal Error", MB_ICONERROR | MB_TASKMODAL);
    // An orderly exit would run terminators, which may call the host again.
    TerminateProcess(GetCurrentProcess(), fatalExitCode);
    std::abort();
}

[[noreturn]] void endProcess(const char* before, const char* function, const char* after) noexcept {
    char message[longestMessage];
    std::snprintf(message, sizeof message, "%s\"%s\"%s", before, function, after);
    endProcess(message);
}

/// The image version, which many linkers leave at 0, beside the fields that differ from one build to the next.
std::uint64_t QDRTModuleKey(HostModule module) noexcept {
    const auto* const image = static_cast<const std::byte*>(module);
    const auto* const headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(image + static_cast<const IMAGE_DOS_HEADER*>(module)->e_lfanew);
    const IMAGE_OPTIONAL_HEADER& optional = headers->OptionalHeader;
    const std::uint32_t version = MAKELONG(optional.MajorImageVersion, optional.MinorImageVersion);
    const std::uint32_t build = headers->FileHeader.TimeDateStamp ^ optional.CheckSum ^ optional.SizeOfImage;
    return std::uint64_t{build} << 32 | version;
}

bool isLoaded(HostModule module) noexcept {
    wchar_t fileName[MAX_PATH];
    return GetModuleFileNameW(static_cast<HMODULE>(module), fileName, MAX_PATH) != 0;
}

bool isBeingWritten(std::uint64_t version) noexcept {
    return version % 2 != 0;
}

} // namespace

QDRTImportRecord::Address QDRTImportRecord::addressIn(HostModule module) noexcept {
    const std::uint64_t key = QDRTModuleKey(module);
    const Address known = lookup(module, key);
    return known ? known : resolve(module, key);
}

QDRTImportRecord::Address QDRTImportRecord::lookup(HostModule module, std::uint64_t key) const noexcept {
    const std::uint64_t version = version_;
    for (const Slot& slot : slots_) {
        if (slot.module != module || slot.key != key) continue;
        const Address address = slot.address;
        return !isBeingWritten(version) && version_ == version ? address : nullptr;
    }
    return nullptr;
}

// No thread ever waits here for another, so a caller may hold any lock, even the loader's.
[[gnu::cold]] QDRTImportRecord::Address QDRTImportRecord::resolve(HostModule module, std::uint64_t key) noexcept {
    // The slot comes first: a module that finds none ends the process for that, whether or not it has the function.
    std::uint64_t version = version_;
    Slot* const slot = slotFor(module);
    const bool settled = !isBeingWritten(version) && version_ == version;
    if (!slot && settled) {
        endProcess("quadrelv.lib was unable to locate a suitable location to resolve ", name_,
                   ". This may happen when too many instances of Quadrel have been loaded into the same process.");
    }

    const auto address = reinterpret_cast<Address>(GetProcAddress(static_cast<HMODULE>(module), name_));
    if (!address) endProcess("quadrelv.lib could not locate ", name_, ".");

    // Should another thread have been writing, this call has its address all the same, and a later one stores it.
    if (!slot || !settled || !version_.compare_exchange_strong(version, version + 1)) return address;
    slot->module = module;
    slot->key = key;
    slot->address = address;
    ++version_;
    return address;
}

QDRTImportRecord::Slot* QDRTImportRecord::slotFor(HostModule module) noexcept {
    // Slots fill in order and are never freed, so a module's own slot comes before any free one.
    for (Slot& slot : slots_) {
        if (slot.module == module || slot.module == nullptr) return &slot;
    }
    for (Slot& slot : slots_) {
        if (!isLoaded(slot.module)) return &slot;
    }
    return nullptr;
}

QDRTImportRecord::Address ResolveQDRTFunction(QDRTImportRecord& record) noexcept {
    const HostModule module = GetQDRTModule();
    if (!module) endProcess("quadrelv.lib was not called from a Quadrel process.");
    return record.addressIn(module);
}

} // namespace zu::hostbind
