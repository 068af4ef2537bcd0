#pragma once

#include "zu/vantor/qd/fifo/Variable.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

namespace zu::vantor::qd {

/// Pushes each update into the host FIFO, on the stack's thread and without a lock: the stack delivers an item's values
/// one after the other. An update that has no form as an element is dropped.
class FifoReadVariable final : public Variable {
public:
    FifoReadVariable(const StreamRequest& request, hox::qd::OwnedVariant hostValue) noexcept;
    ~FifoReadVariable() override { disconnect(); }

    std::int32_t open(const StreamRequest& request) override;

private:
    using Element = std::span<std::uint8_t>;

    void onData(const VarData* value, const hox::AbsTime* timestamp) override;
    void setStatus(std::int32_t status) noexcept override;

    std::optional<Element> storeInHostValue(const VarData& value);
    void push(Element element, const hox::AbsTime& timestamp);
    std::int32_t currentStatus() const noexcept;
    void publishStatus() const noexcept;

    const QdFifoWrite fifoWrite_;
    const bool ignoreOverflow_;
    const bool wantTimestamps_;
    /// An update in its own type, on its way into the type of the host's value.
    hox::qd::OwnedVariant readerValue_;
    std::atomic<std::int32_t> lastStatus_ = 0;
    std::atomic<bool> overflowing_ = false;
};

} // namespace zu::vantor::qd
