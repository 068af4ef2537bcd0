#pragma once

#include "hostbind/HostModule.h"
#include "zu/hox/qd/QDVariant.h"
#include "zu/vantor/qd/client/Subscription.h"
#include "zu/vantor/qd/fifo/ElementBuffer.h"
#include "zu_vantor_qd.h"

#include <cstdint>
#include <optional>

namespace zu::vantor::qd {

/// What the host asks for when it subscribes. `netvar_subscribe3` says what each field means.
struct StreamRequest {
    const wchar_t* url;
    std::uint64_t fifoRef;
    ElementLayout layout;
    bool isRead;
    bool ignoreOverflow;
    bool wantTimestamps;
    std::uint32_t valueLimit;
    std::uint32_t byteLimit;
    std::uint32_t* statusWord;
    std::uint32_t notifyArg;
    QdFifoRead fifoRead;
    QdFifoWrite fifoWrite;
    QdFifoNotify notifyFn;
};

/// A published variable that is streamed through a host FIFO. Its elements pass through a buffer of waveform records
/// or, when the request names no sample type, through the host's own value.
///
/// One host thread at a time opens and destroys it. The stack's threads call it from inside `open` on, so the
/// destructor of a subclass ends with `disconnect`. It may outlive its session, and is then idle.
class Variable : hox::Noncopyable {
public:
    virtual ~Variable() = default;

    /// Once. Returns 0, or the code for the host; what it throws has no code of its own there.
    virtual std::int32_t open(const StreamRequest& request) = 0;

protected:
    Variable(const StreamRequest& request, hox::qd::OwnedVariant hostValue) noexcept;

    /// Each returns 0 or the code for the host.
    std::int32_t allocateBuffer(const ElementLayout& layout);
    std::int32_t connect(const StreamRequest& request) noexcept;

    /// Once this has returned, none of the three functions below is running or will be called.
    void disconnect() noexcept { subscription_.close(); }

    // On the stack's threads.

    /// Either may be null.
    virtual void onData(const VarData* /*value*/, const hox::AbsTime* /*timestamp*/) {}
    /// Drops the bits that mean nothing to this kind of variable.
    virtual std::uint64_t maskQuality(std::uint64_t quality) const noexcept { return quality; }
    /// Negative for an error and positive for a warning.
    virtual void setStatus(std::int32_t status) noexcept = 0;

    void storeStatusWord(std::int32_t status) const noexcept;

    const hostbind::HostModule hostModule_ = hostbind::GetQDRTModule();
    const hox::qd::OwnedVariant hostValue_;
    const std::uint64_t fifoRef_;
    QdFifoContext hostContext_;
    /// Nothing when the elements pass through `hostValue_`.
    std::optional<ElementBuffer> buffer_;
    OrlixSubscription subscription_;

private:
    class OrlixReceiver;

    std::uint32_t* const statusWord_;
};

} // namespace zu::vantor::qd
