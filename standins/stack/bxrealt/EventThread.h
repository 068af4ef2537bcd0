#pragma once

#include "standins/Monitor.h"
#include "standins/stack/bxrealt/Sample.h"
#include "zu/hox/osdep/Thread.h"

#include <deque>
#include <memory>
#include <variant>

namespace zu::standins::engine {

struct StatusEvent {
    orlix::ItemStatus status = orlix::ItemStatus::Connected;
    std::int32_t code = 0;
};

struct UpdateEvent {
    std::uint32_t supplied;
    Sample sample;
};

using Event = std::variant<orlix::AccessInfo, StatusEvent, UpdateEvent>;

/// Where one item's events go. It outlives the item while some of them are queued.
struct Address {
    void* context;
    bool closed = false;
};

/// Delivers one session's events in order, and holds no lock while it does.
class EventThread final : hox::osdep::Thread {
public:
    explicit EventThread(orlix::IOrlixRealTimeReceiver* receiver);
    ~EventThread() override;

    void post(std::shared_ptr<Address> to, Event event);

    /// When this returns no event for the address is under way, unless it is called from that very event.
    void close(Address& address);

    void pause(bool paused);
    void awaitIdle();

private:
    std::uint32_t run() noexcept override;
    void deliver(void* context, const Event& event);

    hox::RefPtr<orlix::IOrlixRealTimeReceiver> receiver_;
    Monitor monitor_;
    std::deque<std::pair<std::shared_ptr<Address>, Event>> queue_;
    const Address* delivering_ = nullptr;
    bool paused_ = false;
    bool stopping_ = false;
};

} // namespace zu::standins::engine
