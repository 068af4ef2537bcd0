#pragma once

#include "orlix/bxstatic/VarData.h"

#include <compare>

namespace zu::standins::varuved {

/// A value that the standard containers can order.
///
/// It has both operators: without `==`, `std::tuple` and `std::vector` order their elements with `<` twice, and a value
/// nested in containers then costs twice as much to compare at each level.
struct Ordered {
    VarData value;

    std::weak_ordering operator<=>(const Ordered& other) const { return value.compare(other.value) <=> 0; }
    bool operator==(const Ordered& other) const { return value.compare(other.value) == 0; }
};

} // namespace zu::standins::varuved
