#include "standins/service/ServiceProcess.h"

#include "zu/hox/ScopedPtr.h"

#include <cstddef>
#include <cstring>

#include <windows.h>

namespace zu::standins::service {
namespace {

/// An id, and the time at which that process was created. The service's program writes it, and the installer's reads
/// it.
struct Published {
    DWORD processId;
    std::uint64_t createdAt;
};
static_assert(sizeof(Published) == 16 && offsetof(Published, createdAt) == 8);

using View = hox::Owned<void*, UnmapViewOfFile>;

/// 0 when it cannot be read.
std::uint64_t creationTimeOf(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return std::uint64_t{created.dwHighDateTime} << 32 | created.dwLowDateTime;
}

} // namespace

std::wstring publishedName(const std::wstring& name) {
    return L"Global\\" + name + L".process";
}

hox::osdep::Handle publishProcess(const std::wstring& name) noexcept {
    hox::osdep::Handle record(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Published),
                                                 publishedName(name).c_str()));
    const View view(record ? MapViewOfFile(record.get(), FILE_MAP_WRITE, 0, 0, sizeof(Published)) : nullptr);
    if (!view) return {};
    const Published self{GetCurrentProcessId(), creationTimeOf(GetCurrentProcess())};
    std::memcpy(view.get(), &self, sizeof self);
    return record;
}

hox::osdep::Handle openServiceProcess(const std::wstring& name, std::uint32_t access) noexcept {
    const hox::osdep::Handle record(OpenFileMappingW(FILE_MAP_READ, FALSE, publishedName(name).c_str()));
    const View view(record ? MapViewOfFile(record.get(), FILE_MAP_READ, 0, 0, sizeof(Published)) : nullptr);
    if (!view) return {};
    Published published{};
    std::memcpy(&published, view.get(), sizeof published);

    // The record outlives the process while another holds it open, as this does while it reads, and by then the id
    // may name a new process: the creation time tells the two apart.
    hox::osdep::Handle process(OpenProcess(access | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, published.processId));
    if (!process || published.createdAt == 0 || creationTimeOf(process.get()) != published.createdAt) return {};
    return process;
}

} // namespace zu::standins::service
