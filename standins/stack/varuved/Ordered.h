#pragma once

#include "orlix/bxstatic/VarData.h"

#include <compare>

namespace zu::standins::varuved {

/// A value that the standard containers can order.
struct Ordered {
    VarData value;

    std::weak_ordering operator<=>(const Ordered& other) const { return value.compare(other.value) <=> 0; }
};

} // namespace zu::standins::varuved
