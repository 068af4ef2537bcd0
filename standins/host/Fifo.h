#pragma once

#include "standins/Monitor.h"
#include "standins/host/Host.h"

#include <deque>
#include <optional>
#include <stdexcept>

namespace zu::standins::host {

/// One of the host's real-time FIFOs: a bounded queue of elements of any size. Any thread may use it.
class Fifo {
public:
    struct Element {
        Bytes bytes;
        std::optional<QdTimestamp> timestamp;
    };

    explicit Fifo(std::size_t capacity) : capacity_(capacity) {}

    // The host program's end. These two wait for room or for an element, and throw `std::runtime_error` if none comes.

    [[gnu::dllexport]] void push(std::span<const std::uint8_t> element);
    [[gnu::dllexport]] Element pop();

    template <Scalar T>
    void push(T value) {
        push({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }
    template <Scalar T>
    T pop() {
        const Bytes bytes = pop().bytes;
        if (bytes.size() != sizeof(T)) throw std::logic_error("the element is of another size");
        T value;
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    [[gnu::dllexport]] std::size_t size() const;
    /// How often `read` has been called.
    [[gnu::dllexport]] std::int64_t polls() const;

    // The library's end: the arguments for `netvar_subscribe3`. None of them waits.

    std::uint64_t reference() { return reinterpret_cast<std::uint64_t>(this); }

    /// Of an element that is too long it copies what fits, and reports the whole size.
    [[gnu::dllexport]] static std::int32_t read(std::uint64_t fifoRef, void* data, std::uint32_t* size,
                                                std::uint32_t zero, std::uint32_t* isEmpty, void** unused,
                                                QdFifoContext* context);
    /// A full FIFO loses the new element.
    [[gnu::dllexport]] static std::int32_t write(std::uint64_t fifoRef, const void* data, std::uint32_t size,
                                                 std::uint32_t zero, std::uint32_t* overflowed, void** unused,
                                                 QdFifoContext* context, const QdTimestamp* timestamp);
    /// Fires the occurrence.
    [[gnu::dllexport]] static void notify(std::uint32_t occurrence);

private:
    // These need the lock.
    bool hasRoom() const { return elements_.size() < capacity_; }
    void add(std::span<const std::uint8_t> bytes, const QdTimestamp* timestamp);
    Element take();

    const std::size_t capacity_;
    mutable Monitor monitor_;
    std::deque<Element> elements_;
    std::int64_t polls_ = 0;
};

} // namespace zu::standins::host
