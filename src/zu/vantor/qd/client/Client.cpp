#include "zu/vantor/qd/client/Client.h"

#include "hostbind/HostFunctions.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/GlobalLock.h"
#include "zu/vantor/qd/client/Receiver.h"

#include <utility>

namespace zu::vantor::qd {
namespace {

using hox::osdep::ScopedLock;

/// Owned, but not by a static destructor: at the end of the process the threads that it would wait for are dead.
constinit Client* currentClient = nullptr;

std::int32_t disconnectProc(std::uint32_t refnum) noexcept {
    ignoreFailure([&] { getClient()->disconnect(refnum); });
    return 0;
}

void withdrawCleanupProc(std::uint32_t refnum) {
    hostbind::RTSetCleanupProc(disconnectProc, refnum, QdCleanupMode::Remove);
}

hox::RefPtr<orlix::IQueryable> hostSession() {
    auto* const session = reinterpret_cast<orlix::IQueryable*>(hostbind::GetOrlixSession());
    if (!session) raise(NoOrlixSessionException());
    return hox::RefPtr<orlix::IQueryable>::adopt(session);
}

} // namespace

Client::Client()
    : OrlixManager(/*startSockets=*/true, /*classAds=*/false, /*timeSync=*/false, /*morvast=*/false),
      session_(hostSession()) {
    if (!orlix::NewOrlixRealTime(session_.get(), &Receiver::instance(), realTime_.receive())) {
        raise(hox::exception::COMError(hox::errorCode::failure));
    }
}

Client::~Client() {
    calls_.closeAndWait();
    items_.forEach([](Item::Use& item) { item.reset(); });
}

std::uint32_t Client::connect(Item& item, const hox::OrlixURL& url, const orlix::OrlixItemOptions& options) {
    Item::Use opened = item.open(*realTime_, url, options);
    const ScopedLock lock(lock_);
    return items_.add(std::move(opened));
}

void Client::disconnect(std::uint32_t refnum) {
    // Once the refnum is free, a registration for it may be another connection's.
    withdrawCleanupProc(refnum);
    Item::Use closing;
    const ScopedLock lock(lock_);
    closing = unfile(refnum);
}

void Client::disconnectIfFiled(std::uint32_t refnum, const Item& item) {
    const Item::Use closing = useIfFiled(refnum, item);
    if (!closing) return;
    withdrawCleanupProc(refnum);
    const ScopedLock lock(lock_);
    if (isFiled(refnum, item)) unfile(refnum);
}

Item::Use Client::use(std::uint32_t refnum) {
    const ScopedLock lock(lock_);
    return items_.at(refnum)->useAgain();
}

Item::Use Client::useIfFiled(std::uint32_t refnum, const Item& item) noexcept {
    const ScopedLock lock(lock_);
    return isFiled(refnum, item) ? use(refnum) : nullptr;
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
    const ScopedLock lock(globalLock());
    if (!currentClient) currentClient = new Client;
    return ClientRef(*currentClient);
}

std::optional<ClientRef> findClient() {
    const ScopedLock lock(globalLock());
    if (!currentClient) return std::nullopt;
    return ClientRef(*currentClient);
}

hox::ScopedPtr<Client> detachClient() {
    const ScopedLock lock(globalLock());
    return hox::ScopedPtr<Client>(std::exchange(currentClient, nullptr));
}

void disconnectWhenProgramStops(std::uint32_t refnum) {
    hostbind::RTSetCleanupProc(disconnectProc, refnum, QdCleanupMode::Register);
}

} // namespace zu::vantor::qd
