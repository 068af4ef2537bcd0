#include "zu/vantor/qd/client/Client.h"

#include "hostbind/HostFunctions.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/GlobalLock.h"
#include "zu/vantor/qd/client/Receiver.h"

#include <array>
#include <atomic>
#include <utility>

namespace zu::vantor::qd {
namespace {

using hox::osdep::ScopedLock;

/// Owned, but not by a static destructor: at the end of the process the threads that it would wait for are dead.
constinit std::atomic<Client*> currentClient = nullptr;

/// The calls that are between looking for the session and being counted by it. None of them waits while it is here,
/// so an ending session waits for them only for a moment.
constinit CallTracker lookingForSession;

constexpr std::size_t cleanupProcCount = 256;

hox::RefPtr<orlix::IQueryable> hostSession() {
    auto* const session = reinterpret_cast<orlix::IQueryable*>(hostbind::GetOrlixSession());
    if (!session) raise(NoOrlixSessionException());
    return hox::RefPtr<orlix::IQueryable>::adopt(session);
}

} // namespace

// A registration outlives its session, the host passes it nothing but the refnum, and every session counts refnums from
// 1. So sessions take turns among many procedures: by its own address one that comes late knows that the refnum is now
// somebody else's.
QdCleanupProc Client::nextCleanupProc() noexcept {
    static constexpr auto procedures = []<std::size_t... turns>(std::index_sequence<turns...>) {
        return std::array{&disconnectProc<turns>...};
    }
    (std::make_index_sequence<cleanupProcCount>());
    static constinit std::size_t sessions = 0;
    return procedures[sessions++ % cleanupProcCount];
}

template <std::size_t turn>
std::int32_t Client::disconnectProc(std::uint32_t refnum) noexcept {
    disconnectFor(disconnectProc<turn>, refnum);
    return 0;
}

[[gnu::noinline]] void Client::disconnectFor(QdCleanupProc procedure, std::uint32_t refnum) noexcept {
    ignoreFailure([&] {
        // It makes no session: after the last clean-up nobody would end that one.
        const std::optional<ClientRef> client = findClient();
        if (client && (*client)->cleanupProc_ == procedure) (*client)->disconnect(refnum);
    });
}

void Client::disconnectWhenProgramStops(std::uint32_t refnum) {
    hostbind::RTSetCleanupProc(cleanupProc_, refnum, QdCleanupMode::Register);
}

void Client::withdrawCleanupProc(std::uint32_t refnum) {
    hostbind::RTSetCleanupProc(cleanupProc_, refnum, QdCleanupMode::Remove);
}

Client::Client()
    : OrlixManager(/*startSockets=*/true, /*classAds=*/false, /*timeSync=*/false, /*morvast=*/false),
      session_(hostSession()) {
    if (!orlix::NewOrlixRealTime(session_.get(), &Receiver::instance(), realTime_.receive())) {
        raise(hox::exception::COMError(hox::errorCode::failure));
    }
}

Client::~Client() {
    // A call that found this session before it was detached is counted by it once this wait is over, and no other call
    // can find it any more.
    lookingForSession.awaitEarlierCalls();
    calls_.awaitEarlierCalls();
    items_.forEach([](Item::Use& item) { item.reset(); });
}

std::uint32_t Client::connect(Item& item, const hox::OrlixURL& url, const orlix::OrlixItemOptions& options) {
    Item::Use opened = item.open(*realTime_, url, options);
    const StripedLock::Exclusive lock(lock_);
    return items_.add(std::move(opened));
}

void Client::disconnect(std::uint32_t refnum) {
    // Once the refnum is free, a registration for it may be another connection's.
    withdrawCleanupProc(refnum);
    Item::Use closing;
    const StripedLock::Exclusive lock(lock_);
    closing = unfile(refnum);
}

void Client::disconnectIfFiled(std::uint32_t refnum, const Item& item) {
    const Item::Use closing = useIfFiled(refnum, item);
    if (!closing) return;
    withdrawCleanupProc(refnum);
    const StripedLock::Exclusive lock(lock_);
    if (isFiled(refnum, item)) unfile(refnum);
}

Item::Use Client::use(std::uint32_t refnum) {
    const StripedLock::Shared lock(lock_);
    return items_.at(refnum)->useAgain();
}

Item::Use Client::useIfFiled(std::uint32_t refnum, const Item& item) noexcept {
    const StripedLock::Shared lock(lock_);
    return isFiled(refnum, item) ? items_.at(refnum)->useAgain() : nullptr;
}

bool Client::isFiled(std::uint32_t refnum, const Item& item) const noexcept {
    return items_.contains(refnum) && items_.at(refnum).get() == &item;
}

Item::Use Client::unfile(std::uint32_t refnum) {
    Item::Use item = items_.remove(items_.lookup(refnum));
    item->ignoreEvents();
    return item;
}

ClientRef getClient() {
    if (std::optional<ClientRef> client = findClient()) return std::move(*client);
    const ScopedLock lock(globalLock());
    // Nobody detaches a session meanwhile.
    if (!currentClient) currentClient = new Client;
    Client& client = *currentClient;
    return ClientRef(client, client.calls_.enter());
}

std::optional<ClientRef> findClient() {
    // Entered before the look, so that a session that is found waits until the call is counted by the session itself.
    const CallTracker::Pass looking = lookingForSession.enter();
    Client* const client = currentClient;
    if (!client) return std::nullopt;
    return ClientRef(*client, client->calls_.enter());
}

hox::ScopedPtr<Client> detachClient() {
    const ScopedLock lock(globalLock());
    return hox::ScopedPtr<Client>(currentClient.exchange(nullptr));
}

} // namespace zu::vantor::qd
