#include "zu/vantor/qd/fifo/FifoWriteVariable.h"

#include "hostbind/HostFunctions.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/QualityTable.h"
#include "zu/vantor/qd/client/VariantConversion.h"
#include "zu/vantor/qd/fifo/VariablePoller.h"

namespace zu::vantor::qd {
namespace {

/// A FIFO that is refilled as fast as it is drained must not keep the other variables, or the last clean-up, waiting.
constexpr std::uint32_t elementsPerTurn = 1024;

/// A stack that cannot tell is taken to have room.
bool hasRoom(Item& item) noexcept {
    return resultOr(true, [&] { return !item.bufferStatistics(orlix::BufferSide::Write).isFull(); });
}

} // namespace

FifoWriteVariable::FifoWriteVariable(const StreamRequest& request, hox::qd::OwnedVariant hostValue,
                                     VariablePoller& poller) noexcept
    : Variable(request, std::move(hostValue)), poller_(poller), fifoRead_(request.fifoRead) {}

FifoWriteVariable::~FifoWriteVariable() {
    // One that failed to open was never added, and leaves the FIFO alone.
    for (bool more = poller_.remove(*this); more;) more = pollAndWrite();
    disconnect();
}

std::int32_t FifoWriteVariable::open(const StreamRequest& request) {
    // It is called on the poller's thread, where a missing one would end the process.
    required(fifoRead_);
    if (const std::int32_t failure = allocateBuffer(request.layout)) return failure;
    if (const std::int32_t failure = connect(request)) return failure;
    if (const std::int32_t failure = findDataArea()) return failure;
    poller_.add(*this);
    return 0;
}

std::int32_t FifoWriteVariable::findDataArea() {
    if (buffer_) {
        data_ = buffer_->room().data();
        dataBytes_ = static_cast<std::uint32_t>(buffer_->room().size());
    } else if (hostValue_) {
        data_ = hostbind::VarilinkRTSharedGetDataPtr(hostValue_.get(), &dataBytes_, &elementSize_, &dimensionSize_);
    }
    if (!data_ || dataBytes_ == 0) return hox::errorCode::outOfMemory;
    return dimensionSize_ && elementSize_ == 0 ? hox::errorCode::genericError : 0;
}

std::uint64_t FifoWriteVariable::maskQuality(std::uint64_t quality) const noexcept {
    return qualityForWriter(quality);
}

bool FifoWriteVariable::pollAndWrite() noexcept {
    return resultOr(false, [&] {
        // Without a connection the elements stay in the FIFO, where the host sees them pile up.
        const std::optional<Connection> connection = subscription_.use();
        return connection && writeElements(**connection);
    });
}

bool FifoWriteVariable::writeElements(Item& item) {
    for (std::uint32_t count = 0; count < elementsPerTurn; ++count) {
        if (!hasRoom(item)) return false;
        const std::optional<std::uint32_t> size = takeElement();
        if (!size) return false;
        if (*size <= dataBytes_) ignoreFailure([&] { writeElement(item, *size); });
    }
    return true;
}

std::optional<std::uint32_t> FifoWriteVariable::takeElement() {
    std::uint32_t size = dataBytes_;
    std::uint32_t isEmpty = 0;
    void* unused = nullptr;
    if (fifoRead_(fifoRef_, data_, &size, 0, &isEmpty, &unused, &hostContext_) != 0 || isEmpty) return std::nullopt;
    return size;
}

void FifoWriteVariable::writeElement(Item& item, std::uint32_t size) {
    if (buffer_) {
        item.write(buffer_->load(size));
        return;
    }
    if (dimensionSize_) *dimensionSize_ = size / elementSize_;
    const hostbind::ScopedThreadModule module(hostModule_);
    writeVariant(item, hostValue_.get());
}

} // namespace zu::vantor::qd
