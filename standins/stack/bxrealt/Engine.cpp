#include "standins/stack/bxrealt/Engine.h"

#include "standins/stack/bxrealt/Item.h"

#include <algorithm>
#include <ranges>

namespace zu::standins::engine {
namespace {

std::wstring keyOf(std::wstring_view path) {
    std::wstring key(path);
    CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
    return key;
}

auto withVariable(std::wstring_view path, auto action) {
    Variable& variable = Engine::instance().variable(path);
    const std::lock_guard guard(variable.lock);
    return action(variable);
}

auto withEngine(auto action) {
    Engine& engine = Engine::instance();
    const std::lock_guard guard(engine.monitor);
    engine.monitor.notify();
    return action(engine);
}

} // namespace

Engine& Engine::instance() {
    // A process may end with a session open. Its thread is dead by then and must not be waited for.
    struct Holder {
        ~Holder() {
            if (engine->eventThreads.empty()) delete engine;
        }
        Engine* engine = new Engine;
    };
    static const Holder holder;
    return *holder.engine;
}

Variable& Engine::variable(std::wstring_view path) {
    const std::wstring key = keyOf(path);
    const std::lock_guard guard(monitor);
    return variables[key];
}

void Engine::waitWhileHeld(const CallControl& control) {
    const std::lock_guard guard(monitor);
    ++heldCalls;
    monitor.await([&] { return !control.held; });
    --heldCalls;
}

bool Engine::hasUnsentWrites() {
    return sendingPaused && std::ranges::any_of(variables | std::views::values, [](Variable& variable) {
               const std::lock_guard guard(variable.lock);
               return std::ranges::any_of(variable.items, &Item::hasUnsentWrites);
           });
}

void setQuality(std::wstring_view path, std::uint64_t quality, std::int32_t code) {
    withVariable(path, [&](Variable& variable) { variable.setQuality(quality, code); });
}

void setStatus(std::wstring_view path, orlix::ItemStatus status, std::int32_t code) {
    withVariable(path, [&](Variable& variable) { variable.announce(variable.status = {status, code}); });
}

void setAccess(std::wstring_view path, const orlix::AccessInfo& access) {
    withVariable(path, [&](Variable& variable) { variable.announce(variable.access = access); });
}

void publish(std::wstring_view path, const VarData& value) {
    withVariable(path, [&](Variable& variable) { variable.write(value); });
}

void touch(std::wstring_view path) {
    withVariable(path, [](Variable& variable) { variable.touch(); });
}

VarData valueOf(std::wstring_view path) {
    return withVariable(path, [](Variable& variable) { return variable.current.value; });
}

std::map<std::wstring, VarData> variablesUnder(std::wstring_view prefix) {
    const std::wstring start = keyOf(prefix);
    std::map<std::wstring, VarData> values;
    withEngine([&](Engine& engine) {
        for (auto& [path, variable] : engine.variables) {
            const std::lock_guard guard(variable.lock);
            if (path.starts_with(start)) values[path.substr(start.size())] = variable.current.value;
        }
    });
    return values;
}

orlix::IOrlixItem* newestItem(std::wstring_view path) {
    return withVariable(path,
                        [](Variable& variable) { return variable.items.empty() ? nullptr : variable.items.back(); });
}

std::wstring lastPath() {
    return withEngine([](Engine& engine) { return engine.lastPath; });
}

orlix::IOrlixRealTimeReceiver* lastReceiver() {
    return withEngine([](Engine& engine) { return engine.lastReceiver; });
}

void fail(Call call, std::int32_t result) {
    Engine::instance().controlOf(call).failure = result;
}

void hold(Call call, bool held) {
    withEngine([&](Engine& engine) { engine.controlOf(call).held = held; });
}

int heldCalls() {
    return Engine::instance().heldCalls;
}

void pauseSending(bool paused) {
    withEngine([&](Engine& engine) {
        engine.sendingPaused = paused;
        if (paused) return;
        for (Variable& variable : engine.variables | std::views::values) {
            const std::lock_guard guard(variable.lock);
            for (Item* item : variable.items) item->send();
        }
    });
}

void pauseEvents(bool paused) {
    withEngine([&](Engine& engine) {
        engine.eventsPaused = paused;
        for (const auto& thread : engine.eventThreads) thread->pause(paused);
    });
}

void awaitEvents() {
    for (const auto& thread : withEngine([](Engine& engine) { return engine.eventThreads; })) thread->awaitIdle();
}

void deliverEventsEarly(bool early) {
    Engine::instance().eventsEarly = early;
}

int liveSessions() {
    return withEngine([](Engine& engine) { return static_cast<int>(engine.eventThreads.size()); });
}

int liveItems() {
    return Engine::instance().liveItems;
}

} // namespace zu::standins::engine
