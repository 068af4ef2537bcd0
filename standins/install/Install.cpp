#include "standins/install/Install.h"

#include "standins/monads/Monads.h"
#include "standins/store/Database.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/vantor/config/rqs/Schema.h"

#include <windows.h>

namespace zu::standins {
namespace {

void setValue(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
    const std::wstring path = L"Software\\Kestrova\\" + key;
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = RegSetKeyValueW(HKEY_LOCAL_MACHINE, path.c_str(), name, REG_SZ, text.c_str(), size);
    if (status != ERROR_SUCCESS) raise(hox::osdep::WinError(status));
}

} // namespace

std::filesystem::path moduleFolder() {
    wchar_t program[MAX_PATH];
    if (!GetModuleFileNameW(nullptr, program, MAX_PATH)) raise(hox::osdep::WinError());
    return std::filesystem::path(program).parent_path();
}

void install(const std::filesystem::path& storeFolder) {
    const std::wstring modules = moduleFolder() / "";
    setValue(store::registryKey, L"SelfRegisteredRqsPath", modules);
    setValue(store::registryKey, store::folderValue, storeFolder);
    setValue(L"Vantor", L"CurrentPath", modules);
    setValue(L"Security\\1.0", L"installDir", modules);
    createStore(storeFolder, {});
}

void createStore(const std::filesystem::path& storeFolder, std::wstring_view machine) {
    store::Database database;
    database.create(store::rqs::classId::vantor);
    // With no platforms, the libraries are looked for in the monad directory.
    for (const std::wstring name : {monads::tagClass, monads::ioServerClass})
        database.registerClass(name, name + L".mnd");
    database.save(store::storeFile(storeFolder, machine));
}

} // namespace zu::standins
