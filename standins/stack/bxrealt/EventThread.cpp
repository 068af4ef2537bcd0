#include "standins/stack/bxrealt/EventThread.h"

namespace zu::standins::engine {

EventThread::EventThread(orlix::IOrlixRealTimeReceiver* receiver) : receiver_(receiver) {
    start();
}

EventThread::~EventThread() {
    monitor_.change([&] { stopping_ = true; });
    join();
}

void EventThread::post(std::shared_ptr<Address> to, Event event) {
    monitor_.change([&] { queue_.emplace_back(std::move(to), std::move(event)); });
}

void EventThread::close(Address& address) {
    const std::lock_guard guard(monitor_);
    address.closed = true;
    if (GetCurrentThreadId() != id()) monitor_.await([&] { return delivering_ != &address; });
}

void EventThread::pause(bool paused) {
    monitor_.change([&] { paused_ = paused; });
}

void EventThread::awaitIdle() {
    const std::lock_guard guard(monitor_);
    monitor_.await([&] { return queue_.empty() && !delivering_; });
}

std::uint32_t EventThread::run() noexcept {
    std::unique_lock guard(monitor_);
    while (monitor_.await([&] { return stopping_ || (!paused_ && !queue_.empty()); }) && !stopping_) {
        const auto [to, event] = std::move(queue_.front());
        queue_.pop_front();
        if (!to->closed) {
            delivering_ = to.get();
            guard.unlock();
            deliver(to->context, event);
            guard.lock();
            delivering_ = nullptr;
        }
        monitor_.notify();
    }
    return 0;
}

void EventThread::deliver(void* context, const Event& event) {
    if (const auto* access = std::get_if<orlix::AccessInfo>(&event)) {
        receiver_->onAccessInfo(context, access);
    } else if (const auto* status = std::get_if<StatusEvent>(&event)) {
        receiver_->onStatus(context, status->status, status->code);
    } else {
        const auto& [supplied, sample] = std::get<UpdateEvent>(event);
        receiver_->onUpdate(context, supplied, &sample.value, sample.quality, sample.code, &sample.time);
    }
}

} // namespace zu::standins::engine
