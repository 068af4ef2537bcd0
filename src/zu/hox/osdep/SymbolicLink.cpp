#include "zu/hox/osdep/SymbolicLink.h"

#include "zu/hox/osdep/Handle.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Path.h"

#include <cstring>
#include <vector>

#include <windows.h>
#include <winioctl.h>

namespace zu::hox::osdep {
namespace {

/// What precedes the names in the reparse data. Their offsets count from its end.
struct LinkHeader {
    std::uint32_t tag;
    std::uint16_t dataLength;
    std::uint16_t reserved;
    std::uint16_t substituteNameOffset;
    std::uint16_t substituteNameLength;
    std::uint16_t printNameOffset;
    std::uint16_t printNameLength;
    std::uint32_t flags;
};
static_assert(sizeof(LinkHeader) == 20);

constexpr std::size_t smallestReparseData = 24;
constexpr std::size_t largestReparseData = 16392;

Handle openLinkItself(const WString& path) {
    const HANDLE link = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (link == INVALID_HANDLE_VALUE) raise(WinError());
    return Handle(link);
}

} // namespace

bool IsSymbolicLink(const WString& path) {
    if (!IsAbsolutePath(path)) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;

    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return entry.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

WString ReadSymbolicLink(const WString& path) {
    if (!GetProcAddress(GetModuleHandleW(L"Kernel32.dll"), "CreateSymbolicLinkW")) raise(exception::NotImplemented());
    if (!IsSymbolicLink(path)) raise(exception::InvalidArgument());

    const Handle link = openLinkItself(path);
    std::vector<std::uint8_t> data(largestReparseData);
    DWORD size = 0;
    if (!DeviceIoControl(link.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), largestReparseData, &size,
                         nullptr)) {
        raise(WinError());
    }
    return printNameOf({data.data(), size});
}

WString printNameOf(ByteView reparseData) {
    if (reparseData.size() < smallestReparseData) raise(WinError(ERROR_INVALID_REPARSE_DATA));
    LinkHeader header;
    std::memcpy(&header, reparseData.data(), sizeof header);
    const ByteView names = reparseData.subspan(sizeof header);

    const std::uint32_t first = header.printNameOffset / sizeof(wchar_t);
    const std::uint32_t length = header.printNameLength / sizeof(wchar_t);
    if (first + length > names.size() / sizeof(wchar_t)) raise(WinError(ERROR_INVALID_REPARSE_DATA));
    WString name(length, L'\0');
    std::memcpy(name.begin(), names.data() + first * sizeof(wchar_t), length * sizeof(wchar_t));
    return name;
}

} // namespace zu::hox::osdep
