/*
 * Exports the library's entry points, each run through `serve` so that it is counted and can be
 * made to fail. Initializing and finalizing do nothing more, while a request for a configuration
 * finds the store file and opens a new session on it.
 */
#include "standins/store/ComObject.h"
#include "standins/store/Storage.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu/hox/osdep/RegKey.h"

#include <bit>

namespace zu::standins::store {
namespace {

using hox::exception::COMError;

std::filesystem::path storeFolder() {
    const hox::osdep::RegKey key(hox::osdep::RegRoot::LocalMachine, registryKey);
    return key.getString(folderValue).view();
}

std::filesystem::path fileFor(const rqs::ConfigurationRequest& request) {
    const auto folder = storeFolder();
    if (request.flags & rqs::ConfigurationRequest::namesMachine) {
        // A file under the requested name wins, even for this machine. Without one, a local name
        // falls through to the default file, and a foreign one counts as unreachable.
        if (const auto file = storeFile(folder, request.machineName); exists(file)) return file;
        if (!hox::osdep::IsLocalMachine(request.machineName)) raise(COMError(unknownMachine));
    }
    const auto file = storeFile(folder);
    if (!exists(file)) raise(COMError(rqs::hresult::noSuchConfiguration));
    return file;
}

} // namespace

extern "C" {

rqs::HResult rqsInitialize(std::uint32_t) noexcept {
    return serve(Call::Initialize, [] {});
}

rqs::HResult rqsFinalize() noexcept {
    return serve(Call::Finalize, [] {});
}

rqs::HResult rqsGetConfigurationEx(const rqs::ConfigurationRequest* request, rqs::IrqsStorage** storage) noexcept {
    return serve(Call::GetConfiguration, [&] {
        // Recorded before the file is looked up, so a request that finds no store can still be
        // inspected. The cast compiles only while the request is exactly 88 bytes long.
        control().lastRequest = std::bit_cast<decltype(Control::lastRequest)>(*request);
        *storage = newStorage(std::make_shared<Session>(fileFor(*request)));
    });
}

} // extern "C"

} // namespace zu::standins::store
