#include "zu/vantor/GetMonadDirectory.h"

#include "zu/hox/osdep/InstallDirectories.h"
#include "zu/hox/osdep/Path.h"
#include "zu/hox/osdep/RegKey.h"

namespace zu::vantor {

hox::WString GetMonadDirectory() {
    using namespace hox::osdep;
    // The name of both the registry key and the default folder.
    const hox::WString product = L"Vantor";
    for (const wchar_t* name : {L"CurrentPath", L"LastPath"}) {
        if (auto directory = RegKey::findString(RegRoot::LocalMachine, product, name)) return std::move(*directory);
    }
    return JoinPath(GetZUSharedDir(), product);
}

} // namespace zu::vantor
