#include "zu/hox/osdep/RegKey.h"

#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/SharedLibrary.h"

#include <vector>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

constexpr const wchar_t* defaultBaseKey = L"Software\\Kestrova\\";

void check(LSTATUS status, std::source_location at = std::source_location::current()) {
    if (status != ERROR_SUCCESS) raise(WinError(status), at);
}

HKEY handleOf(RegRoot root) {
    switch (root) {
    case RegRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegRoot::LocalMachine:
    case RegRoot::LocalMachine32: return HKEY_LOCAL_MACHINE;
    case RegRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegRoot::Users: return HKEY_USERS;
    }
    return nullptr;
}

REGSAM rightsFor(RegRoot root, const RegKeyOptions& options) {
    REGSAM rights = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS;
    if (!options.readOnly || options.create) rights |= KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
    if (root == RegRoot::LocalMachine32) rights |= KEY_WOW64_32KEY;
    return rights;
}

struct ValueShape {
    DWORD type = REG_NONE;
    DWORD size = 0;
};

/// Reads at most `size` bytes into `data`; without `data`, only asks for the type and size.
ValueShape query(void* key, const WString& name, void* data = nullptr, DWORD size = 0) {
    ValueShape shape{.size = size};
    check(RegQueryValueExW(static_cast<HKEY>(key), name.c_str(), nullptr, &shape.type, static_cast<BYTE*>(data),
                           &shape.size));
    return shape;
}

} // namespace

/// A root key of another machine, and the network connection that reaching it opens.
class RegKey::RemoteRoot : Noncopyable {
public:
    RemoteRoot(const WString& machine, HKEY root) : share_(machine + L"\\ipc$") {
        check(RegConnectRegistryW(machine.c_str(), root, &root_));
    }

    ~RemoteRoot() {
        RegCloseKey(root_);
        try {
            const SharedLibrary networking(L"mpr.dll");
            networking.getSymbol<DWORD(const wchar_t*, DWORD, BOOL)>("WNetCancelConnection2W")(share_.c_str(), 0,
                                                                                               FALSE);
        } catch (const std::exception&) {
            // Windows drops an idle connection by itself.
        }
    }

    HKEY handle() const { return root_; }

private:
    WString share_;
    HKEY root_ = nullptr;
};

RegKey::RegKey(RegRoot root, const WString& subkey, const RegKeyOptions& options) {
    if (!WString::viewOf(options.machine).empty()) {
        remoteRoot_ = std::make_unique<RemoteRoot>(options.machine, handleOf(root));
    }
    const HKEY parent = remoteRoot_ ? remoteRoot_->handle() : handleOf(root);
    const WString path = (options.baseKey ? options.baseKey : defaultBaseKey) + subkey;
    const REGSAM rights = rightsFor(root, options);
    HKEY key = nullptr;
    check(options.create ? RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, rights, nullptr,
                                           &key, nullptr)
                         : RegOpenKeyExW(parent, path.c_str(), 0, rights, &key));
    key_.reset(key);
}

RegKey::~RegKey() = default;

void RegKey::close(void* key) noexcept {
    RegCloseKey(static_cast<HKEY>(key));
}

WString RegKey::getString(const WString& name) const {
    const DWORD size = query(key_.get(), name).size;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1);
    const ValueShape read = query(key_.get(), name, buffer.data(), size);
    if (read.type != REG_SZ && read.type != REG_EXPAND_SZ) raise(exception::InvalidOperation());
    // The stored text need not be terminated.
    buffer[read.size / sizeof(wchar_t)] = L'\0';
    return buffer.data();
}

std::uint32_t RegKey::getDWORD(const WString& name) const {
    std::uint32_t value = 0;
    if (query(key_.get(), name).size != sizeof value) raise(exception::InvalidOperation());
    if (query(key_.get(), name, &value, sizeof value).type != REG_DWORD) raise(exception::InvalidOperation());
    return value;
}

void RegKey::tryGetDWORD(const WString& name, std::uint32_t& value) const {
    try {
        value = getDWORD(name);
    } catch (const exception::Exception&) {
        // The caller's default stands.
    }
}

std::optional<WString> RegKey::findString(RegRoot root, const WString& subkey, const WString& name,
                                          const RegKeyOptions& options) {
    try {
        return RegKey(root, subkey, options).getString(name);
    } catch (const exception::Exception&) {
        return std::nullopt;
    }
}

} // namespace zu::hox::osdep
