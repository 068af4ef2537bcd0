#pragma once

#include "zu/hox/RefCounted.h"

#include <cstdint>

namespace zu::vantor {

/// Lets the holder of one interface ask for another. Reach it, and the wanted interface, by `dynamic_cast`.
class IGetInterface {
public:
    /// The object itself if it offers the interface with that identifier, else null. No reference is added.
    virtual hox::Interface* getInterface(std::uint32_t id) noexcept = 0;

protected:
    ~IGetInterface() = default;
};

} // namespace zu::vantor
