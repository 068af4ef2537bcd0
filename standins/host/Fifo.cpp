#include "standins/host/Fifo.h"

namespace zu::standins::host {
namespace {

constexpr std::uint32_t patienceMilliseconds = 30'000;

Fifo& fifoOf(std::uint64_t fifoRef) {
    return *reinterpret_cast<Fifo*>(fifoRef);
}

} // namespace

void Fifo::push(std::span<const std::uint8_t> element) {
    const std::lock_guard guard(monitor_);
    if (!monitor_.await([&] { return hasRoom(); }, patienceMilliseconds)) throw std::runtime_error("the FIFO is full");
    add(element, nullptr);
}

Fifo::Element Fifo::pop() {
    const std::lock_guard guard(monitor_);
    if (!monitor_.await([&] { return !elements_.empty(); }, patienceMilliseconds)) {
        throw std::runtime_error("the FIFO is empty");
    }
    return take();
}

std::size_t Fifo::size() const {
    const std::lock_guard guard(monitor_);
    return elements_.size();
}

std::int64_t Fifo::polls() const {
    const std::lock_guard guard(monitor_);
    return polls_;
}

std::int32_t Fifo::read(std::uint64_t fifoRef, void* data, std::uint32_t* size, std::uint32_t, std::uint32_t* isEmpty,
                        void**, QdFifoContext* context) {
    Fifo& fifo = fifoOf(fifoRef);
    const std::lock_guard guard(fifo.monitor_);
    ++fifo.polls_;
    *isEmpty = fifo.elements_.empty();
    if (!*isEmpty) {
        const Bytes bytes = fifo.take().bytes;
        std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), *size), static_cast<std::uint8_t*>(data));
        *size = static_cast<std::uint32_t>(bytes.size());
    }
    return context->callback();
}

std::int32_t Fifo::write(std::uint64_t fifoRef, const void* data, std::uint32_t size, std::uint32_t,
                         std::uint32_t* overflowed, void**, QdFifoContext* context, const QdTimestamp* timestamp) {
    Fifo& fifo = fifoOf(fifoRef);
    const std::lock_guard guard(fifo.monitor_);
    if (fifo.hasRoom()) {
        fifo.add({static_cast<const std::uint8_t*>(data), size}, timestamp);
        *overflowed = 0;
    }
    return context->callback();
}

void Fifo::notify(std::uint32_t occurrence) {
    Occur(occurrence);
}

void Fifo::add(std::span<const std::uint8_t> bytes, const QdTimestamp* timestamp) {
    elements_.push_back({{bytes.begin(), bytes.end()}, timestamp ? std::optional(*timestamp) : std::nullopt});
    monitor_.notify();
}

Fifo::Element Fifo::take() {
    Element element = std::move(elements_.front());
    elements_.pop_front();
    monitor_.notify();
    return element;
}

} // namespace zu::standins::host
