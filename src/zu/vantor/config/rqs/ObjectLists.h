#pragma once

#include "zu/hox/Vector.h"
#include "zu/vantor/config/rqs/Object.h"

#include <optional>

namespace zu::vantor::config::rqs {

/// The first object of that name. The names of those after it are not read.
template <std::derived_from<Object> T>
std::optional<T> findByName(const hox::Vector<T>& list, const hox::WString& name) {
    const auto found = std::ranges::find(list, name, &T::getName);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

/// `list` less every occurrence of `object`. A sound list names an object once; one that a damaged store lists twice
/// would otherwise keep naming it after it has gone.
template <std::derived_from<Object> T>
hox::Vector<T> without(hox::Vector<T> list, const T& object) {
    for (auto found = std::ranges::find(list, object); found != list.end(); found = std::ranges::find(list, object)) {
        list.erase(found);
    }
    return list;
}

/// Deletes every object of `list`, in order, with all that it owns.
template <std::derived_from<Object> T>
void deleteEach(hox::Vector<T> list) {
    for (Object& object : list) object.deleteRecursive();
}

} // namespace zu::vantor::config::rqs
