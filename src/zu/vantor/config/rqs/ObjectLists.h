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

/// `list` less the first occurrence of `object`, if there is one.
template <std::derived_from<Object> T>
hox::Vector<T> without(hox::Vector<T> list, const T& object) {
    if (const auto found = std::ranges::find(list, object); found != list.end()) list.erase(found);
    return list;
}

/// Deletes every object of `list`, in order, with all that it owns.
template <std::derived_from<Object> T>
void deleteEach(hox::Vector<T> list) {
    for (Object& object : list) object.deleteRecursive();
}

} // namespace zu::vantor::config::rqs
