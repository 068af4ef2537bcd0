#pragma once

#include "hostbind/HostInterface.h"
#include "orlix/RealTime.h"
#include "orlix/bxstatic/OrlixManager.h"
#include "zu/hox/RefnumMap.h"
#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/ModulePin.h"
#include "zu/vantor/qd/client/Item.h"
#include "zu/vantor/qd/client/Striped.h"

#include <cstdint>
#include <optional>

namespace zu::vantor::qd {

struct NoOrlixSessionException : hox::exception::Fixed<"No Orlix Session", 0x8BBB0044> {};

class ClientRef;

/// The process's session with the networking stack, and its connections by refnum. Any thread may use it, through a
/// `ClientRef`. A bad refnum raises `NullRefnum` or `InvalidRefnum`.
///
/// Only the last clean-up destroys it: at unload the stack's threads could not be waited for. It keeps the library
/// loaded instead.
class Client final : public oru::OrlixManager {
public:
    /// Under the global lock. Raises `NoOrlixSessionException` and `COMError`.
    Client();
    /// Once it is detached from the process. Waits until no `ClientRef` that may name it is left, and then closes every
    /// connection.
    ~Client() override;

    /// Opens a new item, files it and returns its refnum. A failure leaves it closed.
    std::uint32_t connect(Item& item, const hox::OrlixURL& url, const orlix::OrlixItemOptions& options);

    /// Has the host disconnect the refnum when the calling program stops. If the session ends first, nothing happens
    /// then.
    void disconnectWhenProgramStops(std::uint32_t refnum);

    /// Withdraws the refnum's clean-up procedure from the host and frees the refnum. It does not wait: the connection
    /// closes with its last use, and no new event reaches its callbacks meanwhile.
    void disconnect(std::uint32_t refnum);

    /// The result must go before the `ClientRef` does. `Connection` sees to that.
    Item::Use use(std::uint32_t refnum);

    /// The same two for a refnum that may have passed to another connection: unless it is that of `item`, they do
    /// nothing and give null.
    void disconnectIfFiled(std::uint32_t refnum, const Item& item);
    Item::Use useIfFiled(std::uint32_t refnum, const Item& item) noexcept;

private:
    friend class ClientRef;
    friend std::optional<ClientRef> findClient();
    friend ClientRef getClient();

    template <std::size_t turn>
    static std::int32_t disconnectProc(std::uint32_t refnum) noexcept;
    static void disconnectFor(QdCleanupProc procedure, std::uint32_t refnum) noexcept;
    static QdCleanupProc nextCleanupProc() noexcept;
    void withdrawCleanupProc(std::uint32_t refnum);

    bool isFiled(std::uint32_t refnum, const Item& item) const noexcept;
    Item::Use unfile(std::uint32_t refnum);

    const QdCleanupProc cleanupProc_ = nextCleanupProc();
    hox::osdep::ModulePin pin_;
    hox::RefPtr<orlix::IQueryable> session_;
    hox::RefPtr<orlix::IOrlixRealTime> realTime_;
    hox::RefnumMap<Item::Use> items_;
    /// Guards `items_` and nothing else. Neither the stack nor the host is called under it.
    StripedLock lock_;
    /// The calls that use this session, which it waits for when it ends. Those of another session never delay it.
    CallTracker calls_;
};

/// Keeps a session alive for the length of one call. The last clean-up waits for it, so it is never stored.
class ClientRef {
public:
    Client* operator->() const noexcept { return client_; }

private:
    friend std::optional<ClientRef> findClient();
    friend ClientRef getClient();

    ClientRef(Client& client, CallTracker::Pass pass) noexcept : client_(&client), pass_(std::move(pass)) {}

    Client* client_;
    CallTracker::Pass pass_;
};

/// The session, which is created if there is none. Only then does it take the global lock.
ClientRef getClient();

/// The session, if there is one. It takes no lock.
std::optional<ClientRef> findClient();

/// Takes the session, if any, from the process; the next `getClient` creates another. Destroy it without the global
/// lock.
hox::ScopedPtr<Client> detachClient();

/// An open item and its session, for the length of one call.
class Connection {
public:
    /// Raises what `getClient` and `Client::use` raise.
    explicit Connection(std::uint32_t refnum) : client_(getClient()), item_(client_->use(refnum)) {}
    Connection(ClientRef client, Item::Use item) noexcept : client_(std::move(client)), item_(std::move(item)) {}

    Item* operator->() const noexcept { return item_.get(); }
    Item& operator*() const noexcept { return *item_; }

private:
    ClientRef client_;
    Item::Use item_;
};

} // namespace zu::vantor::qd
