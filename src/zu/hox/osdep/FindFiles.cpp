#include "zu/hox/osdep/FindFiles.h"

#include "zu/hox/Noncopyable.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Path.h"
#include "zu/hox/osdep/SymbolicLink.h"

#include <io.h>
#include <windows.h>

namespace zu::hox::osdep {
namespace {

/// One running search and the entry that it has reached.
class FindHandle : Noncopyable {
public:
    explicit FindHandle(const WString& pattern) : handle_(_wfindfirst64(pattern.c_str(), &entry_)) {}
    ~FindHandle() {
        if (isOpen()) _findclose(handle_);
    }

    bool isOpen() const { return handle_ != -1; }
    bool next() { return _wfindnext64(handle_, &entry_) == 0; }
    const _wfinddata64_t& entry() const { return entry_; }

private:
    _wfinddata64_t entry_;
    std::intptr_t handle_;
};

bool isWanted(const _wfinddata64_t& entry, const FindOptions& options) {
    const std::wstring_view name = entry.name;
    if (options.directoriesOnly && (entry.attrib & _A_SUBDIR) == 0) return false;
    if (!options.includeHidden && (entry.attrib & _A_HIDDEN) != 0) return false;
    return options.keepDotEntries || (name != L"." && name != L"..");
}

WString asListed(WString path, const FindOptions& options) {
    if (options.resolveLinks) {
        if (const WString link = MakeAbsolute(path); IsSymbolicLink(link)) path = ReadSymbolicLink(link);
    }
    return options.directoriesOnly ? EnsureTrailingSeparator(path) : path;
}

} // namespace

Vector<WString> FindFiles(const WString& pattern, const FindOptions& options) {
    const WString given = WithBackslashes(pattern);
    const WString directory = GetParentPath(given);
    WString absolute = MakeAbsolute(given);
    if (absolute.length() >= MAX_PATH) absolute = ToLongPath(absolute);

    FindHandle search(absolute);
    if (!search.isOpen()) {
        const DWORD error = GetLastError();
        if (!options.tolerateMissing && !IsDirectory(GetParentPath(absolute))) raise(WinError(error));
        return {};
    }
    Vector<WString> paths;
    do {
        if (isWanted(search.entry(), options))
            paths.push_back(asListed(JoinPath(directory, search.entry().name), options));
    } while (search.next());
    return paths;
}

} // namespace zu::hox::osdep
