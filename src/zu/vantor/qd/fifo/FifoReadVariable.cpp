/*
 * Takes the updates of a subscribed item and pushes them into the host's FIFO as elements. onData
 * settles value and timestamp and converts the value in the waveform buffer or, without one,
 * through readerValue_ into the host's value; push then hands the bytes to the host's callback.
 * The stack's status and the overflow flag arrive separately, and publishStatus merges them into
 * one status word.
 */
#include "zu/vantor/qd/fifo/FifoReadVariable.h"

#include "hostbind/HostFunctions.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/QualityTable.h"
#include "zu/vantor/qd/client/VariantConversion.h"

#include <bit>

namespace zu::vantor::qd {

FifoReadVariable::FifoReadVariable(const StreamRequest& request, hox::qd::OwnedVariant hostValue) noexcept
    : Variable(request, std::move(hostValue)), fifoWrite_(request.fifoWrite), ignoreOverflow_(request.ignoreOverflow),
      wantTimestamps_(request.wantTimestamps) {}

std::int32_t FifoReadVariable::open(const StreamRequest& request) {
    // It is called on the stack's threads, where a missing one would end the process.
    required(fifoWrite_);
    if (const std::int32_t failure = allocateBuffer(request.layout)) return failure;
    if (!buffer_) {
        QdVariant* readerValue = nullptr;
        const QdError failure = hostbind::QdVariantAllocateIfNeeded(&readerValue);
        // Taken over before the failure is tested, so that whatever was allocated is released
        // either way.
        readerValue_.reset(readerValue);
        if (failure) return failure;
    }
    // Comes last, because updates may arrive on another thread from here on, and onData needs the
    // buffer or readerValue_.
    return connect(request);
}

void FifoReadVariable::onData(const VarData* value, const hox::AbsTime* timestamp) {
    // Declared out here because value and timestamp may come to point into it and are used until
    // the end.
    std::optional<Item::Reading> latest;
    if (!value || (wantTimestamps_ && !timestamp)) latest = subscription_.latest();
    if (latest && !value) value = &latest->value;
    if (latest && !timestamp) timestamp = &latest->timestamp;
    if (!value) return;

    const std::optional<Element> element = buffer_ ? buffer_->store(*value) : storeInHostValue(*value);
    if (element) push(*element, timestamp ? *timestamp : hox::AbsTime::invalid);
}

std::optional<FifoReadVariable::Element> FifoReadVariable::storeInHostValue(const VarData& value) {
    const hostbind::ScopedThreadModule module(hostModule_);
    std::uint32_t isError = 0;
    if (!hostValue_ || varDataToVariant(readerValue_.get(), value, isError) != 0) return std::nullopt;

    void* data = nullptr;
    std::uint32_t size = 0;
    // The element is a view of the memory returned here and not a copy, so it is pushed before the
    // next update is converted.
    const QdError failure =
        hostbind::VarilinkRTSharedConvertAndGetDataPtr(hostValue_.get(), readerValue_.get(), &data, &size);
    if (failure) return std::nullopt;
    return Element(static_cast<std::uint8_t*>(data), size);
}

void FifoReadVariable::push(Element element, const hox::AbsTime& timestamp) {
    const auto hostTime = std::bit_cast<QdTimestamp>(timestamp);
    // Stays an overflow if the callback does not set it.
    std::uint32_t overflowed = 1;
    void* unused = nullptr;
    const std::int32_t failure = fifoWrite_(fifoRef_, element.data(), static_cast<std::uint32_t>(element.size()), 0,
                                            &overflowed, &unused, &hostContext_, wantTimestamps_ ? &hostTime : nullptr);
    // Only a change of the flag is published: answers of 0, 1, 1, 0 publish at the second and the
    // fourth.
    if (failure || ignoreOverflow_ || overflowing_ == (overflowed != 0)) return;
    overflowing_ = overflowed != 0;
    publishStatus();
}

void FifoReadVariable::setStatus(std::int32_t status) noexcept {
    if (lastStatus_.exchange(status) != status) publishStatus();
}

// An overflow is a warning: it takes the place of another warning, and never of an error.
std::int32_t FifoReadVariable::currentStatus() const noexcept {
    // Read once, so that the status tested is the one returned. During an overflow 0 or 7 is
    // replaced, while -5 stays.
    const std::int32_t status = lastStatus_;
    return overflowing_ && status >= 0 ? -statusCode::readBufferOverflow : status;
}

void FifoReadVariable::publishStatus() const noexcept {
    // A value and a quality may come on two threads, and the slower must not leave a stale word behind.
    std::int32_t status = 0;
    // If this thread has read 0 and another stores an error before the 0 is written, the second
    // look finds the error and writes it again.
    do {
        status = currentStatus();
        storeStatusWord(status);
    } while (status != currentStatus());
}

} // namespace zu::vantor::qd
