#pragma once

#include "orlix/RealTime.h"
#include "zu/hox/Noncopyable.h"

#include <atomic>
#include <cstdint>

namespace zu::standins {

/// The counting of an object of the stack, which starts with one reference.
template <class Interface>
class Counted : public Interface, hox::Noncopyable {
public:
    std::uint32_t AddRef() noexcept override { return ++references_; }

    [[gnu::noinline]] std::uint32_t Release() noexcept override {
        const std::uint32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~Counted() = default;

    std::int32_t answer(bool supported, void** result) noexcept {
        *result = supported ? static_cast<Interface*>(this) : nullptr;
        if (supported) AddRef();
        return supported ? orlix::result::ok : orlix::result::noInterface;
    }

private:
    std::atomic<std::uint32_t> references_ = 1;
};

} // namespace zu::standins
