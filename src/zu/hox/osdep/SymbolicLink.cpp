/*
 * Tells whether an absolute path is a symbolic link, and reads the name of its target.
 * `ReadSymbolicLink` checks the path with `IsSymbolicLink`, opens the link, fetches its reparse
 * data from the file system and leaves the parsing to `printNameOf`, which works on bytes alone.
 */
#include "zu/hox/osdep/SymbolicLink.h"

#include "zu/hox/osdep/Handle.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Path.h"

#include <vector>

#include <windows.h>
#include <winioctl.h>

namespace zu::hox::osdep {
namespace {

/// Where the print name's offset and length lie in a symbolic link's reparse data, and where the names begin. The
/// offsets of the names count from there.
constexpr std::size_t printNameFieldsAt = 12;
// An 8-byte header, four 16-bit offsets and lengths and 32 bits of flags come before the names.
constexpr std::size_t namesAt = 20;
constexpr std::size_t smallestReparseData = 24;
constexpr std::size_t largestReparseData = 16392;

[[noreturn]] void raiseInvalidReparseData() {
    raise(WinError(ERROR_INVALID_REPARSE_DATA));
}

Handle openLinkItself(const WString& path) {
    // Without the reparse point flag the call would follow the link and open its target. Backup
    // semantics are what lets it open a directory, so links to directories work too.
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

    // The attribute is also set for other reparse points, such as mount points. The tag that tells
    // them apart comes with the find data, in `dwReserved0`.
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return entry.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

WString ReadSymbolicLink(const WString& path) {
    // The function is not called; its presence shows that the system has symbolic links.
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
    ByteReader fields(reparseData, raiseInvalidReparseData);
    // This also ensures that the data reach beyond `namesAt`, which `subspan` below requires.
    fields.require(smallestReparseData);
    fields.take(printNameFieldsAt);
    // Both count bytes of UTF-16; an odd one is rounded down to a whole unit.
    const std::size_t offset = fields.read<std::uint16_t>() / sizeof(wchar_t) * sizeof(wchar_t);
    // Counted in whole units from here on: a length of 9 bytes gives 4 units, so 8 bytes are taken
    // below.
    const std::uint32_t length = fields.read<std::uint16_t>() / sizeof(wchar_t);

    ByteReader names(reparseData.subspan(namesAt), raiseInvalidReparseData);
    // Offset and length come from the data, so both steps go through the reader, which raises when
    // they lead past the end.
    names.take(offset);
    ByteReader units = names.takeReader(length * sizeof(wchar_t));
    WString name(length, L'\0');
    for (wchar_t& unit : name) unit = static_cast<wchar_t>(units.read<std::uint16_t>());
    return name;
}

} // namespace zu::hox::osdep
