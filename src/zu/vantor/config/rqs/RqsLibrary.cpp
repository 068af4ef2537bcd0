#include "zu/vantor/config/rqs/RqsLibrary.h"

#include "zu/hox/osdep/Mutex.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Path.h"
#include "zu/hox/osdep/RegKey.h"
#include "zu/hox/osdep/SharedLibrary.h"

#include <span>
#include <tuple>

namespace zu::vantor::config::rqs {
namespace {

using hox::osdep::RegKey;
using hox::osdep::RegRoot;
using hox::osdep::ScopedLock;
using hox::osdep::SharedLibrary;

constexpr const wchar_t* registryKey = L"Confluxer";
constexpr std::uint32_t longestDirectory = 259;
constexpr std::uint32_t saturatedUsers = 1'000'000;
constexpr std::uint32_t initializeFlags = 0;

struct DirectoryValue {
    RegRoot view;
    const wchar_t* name;
};

constexpr DirectoryValue storeDirectories[]{
    {RegRoot::LocalMachine, L"SelfRegisteredRqsPath"},
    {RegRoot::LocalMachine, L"CurrentRqsPath"},
};

constexpr DirectoryValue generalDirectories[]{
    {RegRoot::LocalMachine, L"SelfRegisteredPath"},
    {RegRoot::LocalMachine32, L"SelfRegisteredPath"},
    {RegRoot::LocalMachine, L"CurrentPath"},
    {RegRoot::LocalMachine32, L"CurrentPath"},
};

/// The first value that is there decides, even if it is empty.
hox::WString firstOf(std::span<const DirectoryValue> values) {
    for (const auto& [view, name] : values) {
        auto directory = RegKey::findString(view, registryKey, name);
        if (directory && directory->length() <= longestDirectory) return std::move(*directory);
    }
    return {};
}

bool hasNativeKey() {
    try {
        const RegKey key(RegRoot::LocalMachine, registryKey);
        return true;
    } catch (const hox::osdep::WinError&) {
        return false;
    }
}

/// The directory of the store's libraries; empty where none is installed.
hox::WString readRegistry() {
    hox::WString directory = firstOf(storeDirectories);
    return directory.empty() && hasNativeKey() ? firstOf(generalDirectories) : directory;
}

SharedLibrary loadFrom(const hox::WString& directory, const wchar_t* file) {
    return SharedLibrary(hox::osdep::JoinPath(directory, file), /*unloadOnDestroy=*/true, /*alteredSearchPath=*/true);
}

struct Modules {
    explicit Modules(const hox::WString& directory)
        : store(loadFrom(directory, L"rqs.dll")), utilities(loadFrom(directory, L"rqsutils.dll")) {}

    SharedLibrary store;
    SharedLibrary utilities;
};

/// Each is null while the store is not loaded, or if it lacks that export.
struct Exports {
    decltype(rqsInitialize)* initialize = nullptr;
    decltype(rqsFinalize)* finalize = nullptr;
    decltype(rqsGetConfigurationEx)* getConfiguration = nullptr;
    decltype(rqsFree)* free = nullptr;
};

struct Loader {
    /// Users who remain when this library goes are still inside the store, so it stays.
    ~Loader() { std::ignore = modules.release(); }

    /// Loads both libraries or neither.
    void load() {
        if (users > 0 || modules) return;
        const hox::WString directory = readRegistry();
        if (directory.empty()) return;
        auto loaded = std::make_unique<Modules>(directory);
        if (!loaded->store.isLoaded() || !loaded->utilities.isLoaded()) return;

        modules = std::move(loaded);
        exports = {modules->store.findSymbol<decltype(rqsInitialize)>("rqsInitialize"),
                   modules->store.findSymbol<decltype(rqsFinalize)>("rqsFinalize"),
                   modules->store.findSymbol<decltype(rqsGetConfigurationEx)>("rqsGetConfigurationEx"),
                   modules->utilities.findSymbol<decltype(rqsFree)>("rqsFree")};
    }

    void unload() noexcept {
        exports = {};
        modules.reset();
    }

    hox::osdep::Mutex mutex;
    std::uint32_t users = 0;
    hox::ScopedPtr<Modules> modules;
    Exports exports;
};

Loader& theLoader() {
    static Loader loader;
    return loader;
}

/// For calls outside the lock, which are safe for as long as the caller is a user.
Exports loadedExports() {
    Loader& loader = theLoader();
    const ScopedLock lock(loader.mutex);
    loader.load();
    return loader.exports;
}

HResult openSession(const ConfigurationRequest* request, hox::RefPtr<IrqsStorage>& storage) {
    if (!request) return hresult::nullPointer;
    const auto open = loadedExports().getConfiguration;
    if (!open) return hresult::failure;
    const HResult result = open(request, storage.receive());
    return storage || failed(result) ? result : hresult::failure;
}

} // namespace

HResult RqsLibrary::initialize() {
    Loader& loader = theLoader();
    const ScopedLock lock(loader.mutex);
    loader.load();
    loader.users = std::min(loader.users + 1, saturatedUsers);
    return loader.users == 1 && loader.exports.initialize ? loader.exports.initialize(initializeFlags) : hresult::ok;
}

HResult RqsLibrary::finalize() noexcept {
    Loader& loader = theLoader();
    const ScopedLock lock(loader.mutex);
    if (loader.users == 0) return hresult::failure;
    if (loader.users == saturatedUsers || --loader.users > 0) return hresult::ok;

    const HResult result = loader.exports.finalize ? loader.exports.finalize() : hresult::ok;
    loader.unload();
    return result;
}

hox::RefPtr<IrqsStorage> RqsLibrary::getConfiguration(const ConfigurationRequest* request, HResult* result) {
    hox::RefPtr<IrqsStorage> storage;
    const HResult outcome = openSession(request, storage);
    if (result) *result = outcome;
    return storage;
}

void RqsLibrary::free(void* memory) noexcept {
    if (const auto giveBack = loadedExports().free) giveBack(memory);
}

} // namespace zu::vantor::config::rqs
