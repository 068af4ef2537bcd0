#include "zu/vantor/qd/client/Subscription.h"

#include "zu/vantor/qd/ExportBoundary.h"

namespace zu::vantor::qd {

void OrlixSubscription::connect(hox::RefPtr<Item::Callback> callback, const hox::OrlixURL& url,
                                const orlix::OrlixItemOptions& options) {
    const ClientRef client = getClient();
    item_ = hox::makeRef<Item>(Item::Callbacks{std::move(callback)});
    refnum_ = client->connect(*item_, url, options);
}

std::optional<Connection> OrlixSubscription::use() const {
    std::optional<ClientRef> client = findClient();
    if (!client || !item_) return std::nullopt;
    Item::Use item = (*client)->useIfFiled(refnum_, *item_);
    if (!item) return std::nullopt;
    return Connection(std::move(*client), std::move(item));
}

void OrlixSubscription::close() noexcept {
    if (!item_) return;
    ignoreFailure([&] {
        if (const std::optional<ClientRef> client = findClient()) (*client)->disconnectIfFiled(refnum_, *item_);
    });
    // Somebody else may be in the middle of closing it, such as the last clean-up.
    item_->endEvents();
    item_ = nullptr;
}

} // namespace zu::vantor::qd
