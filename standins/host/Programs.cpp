#include "standins/Monitor.h"
#include "standins/host/Memory.h"

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <optional>

#include <unknwn.h>
#include <windows.h>

// The linker's name for the start of this module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zu::standins::host {
namespace {

struct Occurrence {
    std::int64_t fired = 0;
    std::int64_t seen = 0;
};

using Cleanup = std::pair<QdCleanupProc, std::uint32_t>;

class Session final : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** result) override {
        *result = id == __uuidof(IUnknown) ? this : nullptr;
        if (!*result) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    std::atomic<std::int64_t> references;
    std::atomic<bool> available = true;
};

Session session;

Monitor monitor;
std::map<std::uint32_t, Occurrence> occurrences;
std::list<Cleanup> cleanups;
std::multimap<Cleanup, std::list<Cleanup>::iterator> cleanupIndex;
std::map<std::uint32_t, PanelUpdates> panels;

/// The caller holds the monitor.
QdError removeCleanup(Cleanup cleanup) {
    const auto found = cleanupIndex.find(cleanup);
    if (found == cleanupIndex.end()) return argumentError;
    cleanups.erase(found->second);
    cleanupIndex.erase(found);
    return noError;
}

std::optional<Cleanup> takeNewestCleanup() {
    const std::scoped_lock lock(monitor);
    if (cleanups.empty()) return std::nullopt;
    const Cleanup newest = cleanups.back();
    removeCleanup(newest);
    return newest;
}

} // namespace

void* module() {
    return &__ImageBase;
}

std::uint32_t newOccurrence() {
    const std::scoped_lock lock(monitor);
    return occurrences.try_emplace(static_cast<std::uint32_t>(occurrences.size() + 1)).first->first;
}

bool waitFor(std::uint32_t occurrence, std::chrono::milliseconds patience) {
    const std::scoped_lock lock(monitor);
    Occurrence& state = occurrences.at(occurrence);
    if (!monitor.await([&] { return state.fired > state.seen; }, patience.count())) return false;
    state.seen = state.fired;
    return true;
}

std::int64_t timesFired(std::uint32_t occurrence) {
    const std::scoped_lock lock(monitor);
    return occurrences.at(occurrence).fired;
}

std::size_t cleanupProcedures() {
    const std::scoped_lock lock(monitor);
    return cleanups.size();
}

void stopProgram() {
    while (const auto cleanup = takeNewestCleanup()) cleanup->first(cleanup->second);
}

void setSessionAvailable(bool available) {
    session.available = available;
}

std::int64_t sessionReferences() {
    return session.references;
}

PanelUpdates panelUpdates(std::uint32_t bindingId) {
    const std::scoped_lock lock(monitor);
    return panels[bindingId];
}

} // namespace zu::standins::host

using namespace zu::standins::host;

QdError Occur(std::uint32_t occurrence) {
    const std::scoped_lock lock(monitor);
    const auto found = occurrences.find(occurrence);
    if (found == occurrences.end()) return argumentError;
    ++found->second.fired;
    monitor.notify();
    return noError;
}

QdError RTSetCleanupProc(QdCleanupProc procedure, std::uint32_t refnum, QdCleanupMode mode) {
    const Cleanup cleanup(procedure, refnum);
    const std::scoped_lock lock(monitor);
    if (mode == QdCleanupMode::Remove) return removeCleanup(cleanup);
    if (mode != QdCleanupMode::Register) return argumentError;
    cleanupIndex.emplace(cleanup, cleanups.insert(cleanups.end(), cleanup));
    return noError;
}

IUnknown* GetOrlixSession() {
    if (!session.available) return nullptr;
    session.AddRef();
    return &session;
}

std::uint8_t GGetOneErrorCode(std::int32_t code, LStrHandle* text) {
    if (!mayAllocate()) return false;
    const std::string_view known = code == argumentError ? "An input is invalid."
                                   : code == outOfMemory ? "There is not enough memory."
                                                         : "";
    // A host may hand out a handle even when it has no text.
    *text = newString(known);
    return !known.empty();
}

void OnQMBDataUpdate(std::uint32_t bindingId, const std::uint8_t* first, const std::uint8_t* last) {
    const std::scoped_lock lock(monitor);
    panels[bindingId].values.emplace_back(first, last);
}

void OnQMBStatusUpdate(std::uint32_t bindingId, std::uint32_t status, std::int32_t code) {
    const std::scoped_lock lock(monitor);
    panels[bindingId].statuses.push_back({status, code});
}

void OnQMBQualityUpdate(std::uint32_t bindingId, std::uint32_t quality) {
    const std::scoped_lock lock(monitor);
    panels[bindingId].qualities.push_back(quality);
}
