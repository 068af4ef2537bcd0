#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/vantor/qd/client/Client.h"

#include <cstdint>
#include <optional>

namespace zu::vantor::qd {

/// A connection that the library keeps for itself. It may outlive its session, and its refnum may pass to another
/// connection: from then on it is simply closed, and never touches that other connection.
///
/// Its owner does not run `use` beside `connect` or `close`. The callback may call `latest` at any time.
class OrlixSubscription : hox::Noncopyable {
public:
    OrlixSubscription() noexcept = default;
    ~OrlixSubscription() { close(); }

    /// Once. The callback may be called before this returns. Raises what `getClient` and `Item::open` raise.
    void connect(hox::RefPtr<Item::Callback> callback, const hox::OrlixURL& url,
                 const orlix::OrlixItemOptions& options);

    /// Nothing when it is closed. It creates no session.
    std::optional<Connection> use() const;

    /// As `Item::latest`.
    std::optional<Item::Reading> latest() const { return item_ ? item_->latest() : std::nullopt; }

    /// Once this has returned the callback is not running and is not called again, so it must not call this itself.
    void close() noexcept;

private:
    hox::RefPtr<Item> item_;
    std::uint32_t refnum_ = 0;
};

} // namespace zu::vantor::qd
