#pragma once

#include "standins/stack/bxrealt/EventThread.h"

#include <list>

namespace zu::standins::engine {

class Item;

/// A published variable. Its lock is held for every operation here, and guards the state of its items as well.
struct Variable {
    void write(VarData value);
    void setQuality(std::uint64_t quality, std::int32_t code);
    void touch();
    void announce(const Event& event);

    Monitor lock;
    Sample current;
    StatusEvent status;
    orlix::AccessInfo access{.flags = orlix::AccessInfo::rightsValid,
                             .rights = orlix::AccessInfo::readRights | orlix::AccessInfo::writeRights};
    std::list<Item*> items;
};

} // namespace zu::standins::engine
