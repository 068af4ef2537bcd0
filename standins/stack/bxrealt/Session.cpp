#include "standins/stack/bxrealt/Item.h"

namespace zu::standins::engine {
namespace {

class Session final : public Counted<orlix::IOrlixRealTime> {
public:
    Session(orlix::IQueryable* hostSession, orlix::IOrlixRealTimeReceiver* receiver)
        : hostSession_(hostSession), events_(std::make_shared<EventThread>(receiver)) {
        const std::lock_guard guard(engine_.monitor);
        engine_.eventThreads.insert(events_);
        engine_.lastReceiver = receiver;
        events_->pause(engine_.eventsPaused);
    }

    std::int32_t QueryInterface(const hox::Guid& interfaceId, void** result) noexcept override {
        return answer(interfaceId == orlix::unknownId, result);
    }

    std::int32_t addItem(const wchar_t* path, void* context, const orlix::OrlixItemOptions& options,
                         orlix::IQueryable** item) override {
        *item = nullptr;
        return engine_.serve(Call::AddItem, [&] {
            engine_.monitor.change([&] { engine_.lastPath = path; });
            auto added = hox::RefPtr<Item>::adopt(new Item(*this, *events_, engine_.variable(path), context, options));
            added->join();
            if (engine_.eventsEarly) events_->awaitIdle();
            *item = added.detach();
            return orlix::result::ok;
        });
    }

private:
    ~Session() override {
        engine_.monitor.change([&] { engine_.eventThreads.erase(events_); });
    }

    Engine& engine_ = Engine::instance();
    hox::RefPtr<orlix::IQueryable> hostSession_;
    std::shared_ptr<EventThread> events_;
};

} // namespace
} // namespace zu::standins::engine

using namespace zu::standins::engine;

extern "C" bool orlix::NewOrlixRealTime(IQueryable* session, IOrlixRealTimeReceiver* receiver,
                                        IOrlixRealTime** realTime) {
    *realTime = nullptr;
    Engine::instance().serve(Call::NewSession, [&] {
        if (session && receiver) *realTime = new Session(session, receiver);
        return result::ok;
    });
    return *realTime != nullptr;
}

extern "C" std::int32_t orlix::FlushAllQMBClientConnections(std::uint32_t timeoutMilliseconds) {
    Engine& engine = Engine::instance();
    return engine.serve(Call::Flush, [&] {
        const std::lock_guard guard(engine.monitor);
        const bool sent = engine.monitor.await([&] { return !engine.hasUnsentWrites(); },
                                               timeoutMilliseconds ? timeoutMilliseconds : INFINITE);
        return sent ? result::ok : result::flushTimedOut;
    });
}
