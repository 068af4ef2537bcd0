#include "zu/vantor/qd/fifo/Variable.h"

#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/QualityTable.h"
#include "zu/vantor/qd/client/OccurrenceCallbacks.h"

#include <atomic>

static_assert(offsetof(QdFifoContext, callback) == 8 && offsetof(QdFifoContext, reserved3) == 24 &&
              sizeof(QdFifoContext) == 32);

namespace zu::vantor::qd {
namespace {

using Options = orlix::OrlixItemOptions;

std::int32_t doNothing() noexcept {
    return 0;
}

Options optionsFor(const StreamRequest& request) {
    Options options{.validMask = Options::flagsValid | Options::optionByteValid, .flags = Options::standard};
    if (request.isRead) {
        options.flags |= Options::read | (request.wantTimestamps ? Options::timestamps : 0);
        return options;
    }
    options.flags |= Options::write;
    options.valueLimit = request.valueLimit;
    options.byteLimit = request.byteLimit;
    if (request.valueLimit != 0) options.validMask |= Options::valueLimitValid;
    if (request.byteLimit != 0) options.validMask |= Options::byteLimitValid;
    return options;
}

/// A status word has no error flag beside it, so its sign has to tell a warning from an error.
std::int32_t statusOf(std::uint64_t quality, std::int32_t code) noexcept {
    const std::int32_t status = codeFromQuality(quality, code);
    return status < 0 && isGoodQuality(quality, code) ? -status : status;
}

} // namespace

/// Its item may keep it for longer than the variable lives, but no longer calls it then.
class Variable::OrlixReceiver final : public NonBlockingCallbackBase {
public:
    OrlixReceiver(Variable& target, const StreamRequest& request) noexcept
        : NonBlockingCallbackBase(request.isRead ? Kind::Read : Kind::Write), target_(target),
          notifyArg_(request.isRead ? 0 : request.notifyArg), notifyFn_(request.notifyFn) {}

    void onData(const VarData* value, const hox::AbsTime* timestamp) override {
        NonBlockingCallbackBase::onData(value, timestamp);
        target_.onData(value, timestamp);
    }

    void onQuality(std::uint64_t quality, std::int32_t code) override {
        NonBlockingCallbackBase::onQuality(quality, code);
        target_.setStatus(statusOf(target_.maskQuality(quality), code));
    }

private:
    void fire() override {
        if (notifyArg_ != 0 && notifyFn_) notifyFn_(notifyArg_);
    }

    Variable& target_;
    const std::uint32_t notifyArg_;
    const QdFifoNotify notifyFn_;
};

Variable::Variable(const StreamRequest& request, hox::qd::OwnedVariant hostValue) noexcept
    : hostValue_(std::move(hostValue)), fifoRef_(request.fifoRef), hostContext_{0, doNothing, 0, 0},
      statusWord_(request.statusWord) {}

std::int32_t Variable::allocateBuffer(const ElementLayout& layout) {
    if (layout.sampleType == hox::fd::TypeCode::None) return 0;
    buffer_ = ElementBuffer::allocate(layout);
    return buffer_ ? 0 : hox::errorCode::outOfMemory;
}

std::int32_t Variable::connect(const StreamRequest& request) noexcept {
    return resultCode([&] {
        subscription_.connect(hox::makeRef<OrlixReceiver>(*this, request), hox::OrlixURL(request.url),
                              optionsFor(request));
    });
}

void Variable::storeStatusWord(std::int32_t status) const noexcept {
    if (statusWord_) std::atomic_ref(*statusWord_).store(static_cast<std::uint32_t>(status));
}

} // namespace zu::vantor::qd
