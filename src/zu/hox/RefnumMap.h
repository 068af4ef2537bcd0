#pragma once

#include "zu/hox/Vector.h"
#include "zu/hox/exception/Exception.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace zu::hox {

/// Files pointers, plain or owning, under the small positive numbers by which a host program knows them. The number
/// freed last is handed out first. It has no lock. An operation that throws leaves it as it was.
template <class T>
class RefnumMap {
public:
    RefnumMap() noexcept = default;
    explicit RefnumMap(std::uint32_t capacity) { growTo(capacity); }

    void swap(RefnumMap& other) noexcept {
        std::swap(freeHead_, other.freeHead_);
        slots_.swap(other.slots_);
    }

    std::uint32_t capacity() const noexcept { return slots_.size(); }

    /// Returns the refnum. When it throws, `value` has not been moved from.
    template <std::convertible_to<T> Value>
    std::uint32_t add(Value&& value) {
        if (freeHead_ == nullRefnum) growTo(growCapacity(capacity()));
        const std::uint32_t refnum = freeHead_;
        Slot& slot = slots_[refnum - 1];
        slot.item = std::forward<Value>(value);
        freeHead_ = std::exchange(slot.next, refnum);
        return refnum;
    }

    bool contains(std::uint32_t refnum) const noexcept {
        return refnum - 1 < capacity() && slots_[refnum - 1].next == refnum;
    }

    /// The index of the refnum's slot. Raises `NullRefnum` for 0, and `InvalidRefnum` for any other that is not in use.
    std::uint32_t lookup(std::uint32_t refnum) const {
        if (refnum == nullRefnum) raise(exception::NullRefnum());
        if (!contains(refnum)) raise(exception::InvalidRefnum());
        return refnum - 1;
    }

    /// The value filed under a refnum. Raises as `lookup` does.
    const T& at(std::uint32_t refnum) const { return slots_[lookup(refnum)].item; }

    /// Frees the slot that `lookup` gave and hands its value back, so that the caller can let go of it outside a lock.
    T remove(std::uint32_t index) noexcept {
        slots_[index].next = std::exchange(freeHead_, index + 1);
        return std::move(slots_[index].item);
    }

    /// Calls `visit(T&)` for each value, in the order of the refnums.
    void forEach(auto visit) {
        for (std::uint32_t index = 0; index < capacity(); ++index) {
            if (contains(index + 1)) visit(slots_[index].item);
        }
    }

    /// The capacity that follows a full one: 1, 3, 7, 15 and so on. Raises `OutOfRange2` after the largest.
    static std::uint32_t growCapacity(std::uint32_t capacity) {
        constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
        if (capacity == largest) raise(exception::OutOfRange2("No more refnums are available"));
        return capacity < largest / 2 ? 2 * capacity + 1 : largest;
    }

private:
    static constexpr std::uint32_t nullRefnum = 0;

    struct Slot {
        T item{};
        /// The slot's own refnum while it is in use, and otherwise that of the next free slot.
        std::uint32_t next = nullRefnum;
    };

    /// Only while no slot is free.
    void growTo(std::uint32_t newCapacity) {
        slots_.reserve(newCapacity);
        if (newCapacity > capacity()) freeHead_ = capacity() + 1;
        for (std::uint32_t index = capacity(); index < newCapacity; ++index) {
            slots_.emplace_back().next = index + 1 < newCapacity ? index + 2 : nullRefnum;
        }
    }

    std::uint32_t freeHead_ = nullRefnum;
    Vector<Slot> slots_;
};

} // namespace zu::hox
