#include "zu/hox/osdep/Path.h"

#include "zu/hox/osdep/Locale.h"
#include "zu/hox/osdep/OSException.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <vector>

#include <direct.h>
#include <windows.h>

namespace zu::hox::osdep {
namespace {

using View = std::wstring_view;

constexpr wchar_t separator = L'\\';
constexpr View networkPrefix = LR"(\\)";
constexpr View longPrefix = LR"(\\?\)";
constexpr View longNetworkPrefix = LR"(\\?\UNC\)";

/// The length of the leading drive with its colon; 0 when there is none.
std::size_t driveLength(View path) {
    constexpr std::size_t mostLetters = 2;
    const std::size_t letters = path.find(L':');
    if (letters == 0 || letters > mostLetters) return 0;
    const auto isLetter = [locale = defaultLocale()](wchar_t c) { return std::isalpha(c, locale); };
    return std::ranges::all_of(path.substr(0, letters), isLetter) ? letters + 1 : 0;
}

/// Takes the answer of a call that returns the length it wrote, 0, or the size it would have needed.
WString answerIn(std::span<const wchar_t> buffer, DWORD length) {
    if (length == 0) raise(WinError());
    if (length >= buffer.size()) raise(WinError(ERROR_FILENAME_EXCED_RANGE));
    return {buffer.data(), length};
}

/// The components of an absolute path that ends in a separator. The root of a network path is one separator.
std::vector<View> componentsOf(View path) {
    std::vector<View> components;
    std::size_t end = path.find(separator, 1);
    for (; !path.empty(); end = path.find(separator)) {
        components.push_back(path.substr(0, end));
        path.remove_prefix(end + 1);
    }
    return components;
}

/// Where the name of the drive or the server begins.
std::uint32_t rootNameOffset(View path) {
    for (const View prefix : {longNetworkPrefix, longPrefix, networkPrefix}) {
        if (path.starts_with(prefix)) return static_cast<std::uint32_t>(prefix.size());
    }
    return 0;
}

void makeMissingDirectory(const WString& path) {
    if (IsDirectory(path)) return;
    try {
        MakeDirectory(path);
    } catch (const exception::ObjectAlreadyExists&) {
        // Another process may have been quicker.
        if (!IsDirectory(path)) throw;
    }
}

} // namespace

WString GetFileName(const WString& path) {
    if (driveLength(path.view()) == path.length()) return {};
    const std::uint32_t last = path.rfind(separator);
    return last == WString::npos ? path : path.substr(last + 1);
}

WString GetParentPath(const WString& path) {
    const View text = path.view();
    const std::size_t drive = driveLength(text);
    const std::size_t root = drive == 0 ? 0 : std::min(text.find_first_not_of(separator, drive), text.size());
    std::size_t end = text.rfind(separator);
    if (end == View::npos) end = 0;
    while (end > 0 && text[end - 1] == separator) --end;
    return WString(text.substr(0, std::max(end, root)));
}

WString EnsureTrailingSeparator(const WString& path) {
    if (path.empty()) raise(exception::InvalidArgument());
    return path.view().ends_with(separator) ? path : path + separator;
}

bool IsAbsolutePath(const WString& path) {
    const View text = path.view();
    const std::size_t drive = driveLength(text);
    return drive == 0 ? text.starts_with(networkPrefix) : text.substr(drive).starts_with(separator);
}

WString JoinPath(const WString& directory, const WString& name) {
    return directory.empty() || IsAbsolutePath(name) ? name : EnsureTrailingSeparator(directory) + name;
}

WString NormalizePath(const WString& path) {
    if (!IsAbsolutePath(path)) return {};
    if (path.find(L'.') == WString::npos) return path;

    const WString terminated = EnsureTrailingSeparator(path);
    std::vector<View> kept;
    for (const View component : componentsOf(terminated.view())) {
        if (component == L"...") return {};
        if (component == L"..") {
            kept.pop_back();
            if (kept.empty()) return {};
        } else if (component != L".") {
            kept.push_back(component);
        }
    }
    WString result;
    for (const View component : kept) result.append(component).append(1, separator);
    return terminated.length() == path.length() ? result : GetParentPath(result);
}

WString GetCurrentDir() {
    std::array<wchar_t, MAX_PATH + 1> buffer{};
    return answerIn(buffer, GetCurrentDirectoryW(buffer.size(), buffer.data()));
}

WString GetSystemDir() {
    std::array<wchar_t, MAX_PATH> buffer{};
    return answerIn(buffer, GetSystemDirectoryW(buffer.data(), buffer.size()));
}

WString GetTempDir() {
    std::array<wchar_t, MAX_PATH> buffer{};
    return answerIn(buffer, GetTempPathW(buffer.size(), buffer.data()));
}

WString MakeAbsolute(const WString& path) {
    if (IsAbsolutePath(path)) return path;
    return path.view() == L"." ? GetCurrentDir() : JoinPath(GetCurrentDir(), path);
}

WString WithBackslashes(WString path) {
    std::ranges::replace(path, L'/', separator);
    return path;
}

WString ToLongPath(const WString& path) {
    if (path.view().starts_with(longPrefix)) return path;
    const WString normal = NormalizePath(MakeAbsolute(WithBackslashes(path)));
    if (normal.empty()) return normal;
    if (!normal.view().starts_with(networkPrefix)) return WString(longPrefix) + normal;
    return WString(longNetworkPrefix) + normal.substr(networkPrefix.size());
}

bool IsDirectory(const WString& path) {
    if (!IsAbsolutePath(path)) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void MakeDirectory(const WString& path) {
    if (_wmkdir(path.c_str()) == 0) return;
    if (errno == EEXIST) raise(exception::ObjectAlreadyExists());
    raise(exception::AccessDenied(path));
}

void MakeDirectories(const WString& path) {
    if (!IsAbsolutePath(path)) raise(exception::InvalidArgument());
    std::uint32_t end = path.find(separator, rootNameOffset(path.view()));
    if (end == WString::npos) raise(exception::InvalidArgument());

    const std::uint32_t last = path.rfind(separator);
    while (end != last) {
        end = path.find(separator, end + 1);
        if (path[end - 1] == L'.') raise(exception::InvalidArgument());
        makeMissingDirectory(path.substr(0, end == last ? end + 1 : end));
    }
}

} // namespace zu::hox::osdep
