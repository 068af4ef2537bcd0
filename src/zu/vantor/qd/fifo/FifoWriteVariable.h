#pragma once

#include "zu/vantor/qd/fifo/Variable.h"

#include <cstdint>
#include <optional>

namespace zu::vantor::qd {

class VariablePoller;

/// Takes elements from the host FIFO and writes them, while the stack has room. An element that has no form as a value,
/// or that the stack refuses, is dropped.
class FifoWriteVariable final : public Variable {
public:
    /// `poller` must outlive it.
    FifoWriteVariable(const StreamRequest& request, hox::qd::OwnedVariant hostValue, VariablePoller& poller) noexcept;
    /// Writes what is left in the FIFO.
    ~FifoWriteVariable() override;

    std::int32_t open(const StreamRequest& request) override;

    /// Takes one turn, on one thread at a time. True when the turn ended before the elements or the room did.
    bool pollAndWrite() noexcept;

private:
    std::uint64_t maskQuality(std::uint64_t quality) const noexcept override;
    void setStatus(std::int32_t status) noexcept override { storeStatusWord(status); }

    std::int32_t findDataArea();
    bool writeElements(Item& item);
    /// The size of the element that is now in the data area.
    std::optional<std::uint32_t> takeElement();
    void writeElement(Item& item, std::uint32_t size);

    VariablePoller& poller_;
    const QdFifoRead fifoRead_;

    // Where the FIFO puts an element: in the buffer, or else in the host's value.
    void* data_ = nullptr;
    std::uint32_t dataBytes_ = 0;
    /// The length of a host value that has one, and the size of what it counts.
    std::uint32_t* dimensionSize_ = nullptr;
    std::uint32_t elementSize_ = 0;
};

} // namespace zu::vantor::qd
