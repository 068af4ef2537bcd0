#include "zu/hox/osdep/InstallDirectories.h"

#include "zu/hox/ReleaseAssert.h"
#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/Path.h"
#include "zu/hox/osdep/RegKey.h"

#include <array>

#include <shlobj.h>

namespace zu::hox::osdep {
namespace {

std::optional<WString> installerValue(RegRoot root, const wchar_t* name) {
    return RegKey::findString(root, L"Common\\Installer", name);
}

std::optional<WString> shellFolder(int folder, SHGFP_TYPE which) {
    std::array<wchar_t, MAX_PATH> path{};
    if (FAILED(SHGetFolderPathW(nullptr, folder, nullptr, which, path.data()))) return std::nullopt;
    return path.data();
}

WString sharedDirectory(RegRoot root, const wchar_t* sharedValue, const wchar_t* makerValue) {
    if (const auto shared = installerValue(root, sharedValue)) return *shared;
    if (const auto maker = installerValue(root, makerValue)) return JoinPath(*maker, L"Shared");
    const auto programs = shellFolder(CSIDL_PROGRAM_FILES, SHGFP_TYPE_CURRENT);
    if (!programs) raise(exception::NotFound2("Kestrova Shared Directory"));
    return JoinPath(*programs, L"Kestrova\\Shared");
}

} // namespace

WString GetZUSharedDir() {
    return sharedDirectory(RegRoot::LocalMachine, L"ZUSHAREDDIR64", L"ZUDIR64");
}

WString GetZUSharedDir32() {
    return sharedDirectory(RegRoot::LocalMachine32, L"ZUSHAREDDIR", L"ZUDIR");
}

WString GetCommonAppDataDirectory() {
    if (const auto recorded = installerValue(RegRoot::LocalMachine, L"ZUPUBAPPDATADIR")) return *recorded;
    for (const SHGFP_TYPE which : {SHGFP_TYPE_CURRENT, SHGFP_TYPE_DEFAULT}) {
        if (const auto folder = shellFolder(CSIDL_COMMON_APPDATA, which)) return JoinPath(*folder, L"Kestrova");
    }
    ReleaseAssert("false", "failed to get common appdata directory from both registry and SHGetFolderPath()");
    return JoinPath(GetTempDir(), L"Kestrova Common App Data");
}

} // namespace zu::hox::osdep
