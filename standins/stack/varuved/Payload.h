#pragma once

#include "orlix/Guts.h"
#include "standins/stack/varuved/Control.h"
#include "zu/hox/ByteCursor.h"
#include "zu/hox/RefCounted.h"

#include <compare>

namespace zu::standins::varuved {

namespace hox = zu::hox;

/// Base of the objects that `Control` counts.
class Tracked {
protected:
    Tracked() noexcept {
        ++control().live;
        ++control().created;
    }
    Tracked(const Tracked&) = delete;
    ~Tracked() { --control().live; }
};

/// What all payloads share. `Self` implements the interface `I` and has a `key()` by which two of them are ordered.
template <class Self, class I>
class Payload : public hox::RefCountedImplementation<I>, Tracked {
public:
    /// A new payload, with one reference for the caller.
    template <class... Arguments>
    static Self* create(Arguments&&... arguments) {
        return hox::makeRef<Self>(std::forward<Arguments>(arguments)...).detach();
    }

    std::int32_t QueryInterface([[maybe_unused]] const hox::Guid& wanted, void** result) noexcept override {
        constexpr auto noInterface = static_cast<std::int32_t>(0x80004002);
        *result = nullptr;
        if constexpr (requires { I::id; }) {
            if (wanted == I::id && !control().refuseInterfaces) *result = hox::RefPtr<I>(this).detach();
        }
        return *result ? 0 : noInterface;
    }

    std::int32_t compare(const orlix::IGuts& other) const override {
        ++control().comparisons;
        const auto order = static_cast<const Self&>(*this).key() <=> static_cast<const Self&>(other).key();
        return (order > 0) - (order < 0);
    }
};

/// Runs `write` on a bounded cursor, and moves `*cursor` over what it wrote.
void writeAt(std::uint8_t** cursor, std::uint8_t* end, auto write) {
    hox::ByteWriter out({*cursor, end});
    write(out);
    *cursor = end - out.remaining();
}

/// Returns what `read` makes of a bounded cursor, and moves `*cursor` over what it took.
auto readAt(const std::uint8_t** cursor, const std::uint8_t* end, auto read) {
    hox::ByteReader in({*cursor, end});
    auto result = read(in);
    *cursor = end - in.remaining();
    return result;
}

} // namespace zu::standins::varuved
