/*
 * Passes the stack's events to the item given as their context. Each goes through `deliver`, which
 * keeps the object alive and enters its `events_` gate, so an item that has closed the gate hears
 * nothing more.
 */
#include "zu/vantor/qd/client/Receiver.h"

#include "zu/vantor/qd/client/Item.h"

namespace zu::vantor::qd {

Receiver& Receiver::instance() noexcept {
    static Receiver receiver;
    return receiver;
}

std::int32_t Receiver::QueryInterface(const hox::Guid& interfaceId, void** result) noexcept {
    *result = nullptr;
    if (interfaceId != orlix::unknownId && interfaceId != orlix::IOrlixRealTimeReceiver::id &&
        interfaceId != orlix::IOrlixRealTimeReceiver3::id) {
        return orlix::result::noInterface;
    }
    AddRef();
    *result = this;
    return orlix::result::ok;
}

void Receiver::deliver(void* context, auto event) noexcept {
    if (!context) return;
    // A callback calls the host, and the host may disconnect this very item before it returns.
    const hox::RefPtr item(static_cast<Item*>(context));
    // The pass ends before `item` lets go of its reference, so the gate still exists when it is
    // left.
    if (const Gate::Pass pass = item->events_.enter()) event(*item);
}

void Receiver::onAccessInfo(void* context, const orlix::AccessInfo* access) noexcept {
    deliver(context, [&](Item& item) { item.onAccessInfo(access); });
}

void Receiver::onStatus(void* context, orlix::ItemStatus status, std::int32_t code) noexcept {
    deliver(context, [&](Item& item) { item.onStatusUpdate(status, code); });
}

void Receiver::onUpdate(void* context, std::uint32_t supplied, const VarData* value, std::uint64_t quality,
                        std::int32_t code, const hox::AbsTime* timestamp) noexcept {
    const bool hasValue = supplied & orlix::supplied::value;
    const bool hasTimestamp = supplied & orlix::supplied::timestamp;
    deliver(context, [&](Item& item) {
        // Quality goes first, so a callback that receives the value already finds the new quality
        // in the item. An update with only a timestamp calls `onData` with a null value.
        if (supplied & orlix::supplied::quality) item.onQualityUpdate(quality, code);
        if (hasValue || hasTimestamp) item.onData(hasValue ? value : nullptr, hasTimestamp ? timestamp : nullptr);
    });
}

} // namespace zu::vantor::qd
