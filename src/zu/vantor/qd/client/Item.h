#pragma once

#include "orlix/Quality.h"
#include "orlix/RealTime.h"
#include "orlix/bxstatic/VarData.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/RefCounted.h"
#include "zu/hox/RefPtr.h"
#include "zu/hox/Vector.h"
#include "zu/vantor/qd/client/Gate.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace zu::vantor::qd {

/// One connection to a published variable.
///
/// It is held in two ways. A `Use` keeps the connection open: the session's map has one, and so has every call that is
/// working on it; the last to go releases the stack's item. A `RefPtr` keeps only the object, which is enough for the
/// state, for `latest` and for ending the events.
///
/// The stack delivers events on its own threads, from inside `open` until the connection closes. They take no lock, and
/// every operation may run beside them. A failure of the stack raises `COMError`.
class Item final : public hox::RefCountedImplementation<hox::IRefCounted> {
    static void endUse(Item* item) noexcept;

public:
    using Use = hox::Owned<Item*, endUse>;

    /// Told of the connection's events, on the stack's threads. What it throws is dropped.
    class Callback : public hox::RefCountedInterface<Callback> {
    public:
        /// Either may be null.
        virtual void onData(const VarData* /*value*/, const hox::AbsTime* /*timestamp*/) {}
        virtual void onQuality(std::uint64_t /*quality*/, std::int32_t /*code*/) {}
        virtual void onStatus(orlix::ItemStatus /*status*/, std::int32_t /*code*/) {}
        virtual void onAccessInfo(const orlix::AccessInfo& /*access*/) {}
        /// Comes once, when the stack has reported both a connection and a good quality.
        virtual void onConnected() {}

    protected:
        ~Callback() = default;
    };

    using Callbacks = hox::Vector<hox::RefPtr<Callback>>;

    /// What the stack did not supply is the null value, 0, or no time.
    struct Reading {
        VarData value;
        std::uint64_t quality = 0;
        std::int32_t code = 0;
        hox::AbsTime timestamp = hox::AbsTime::invalid;
        bool readFlag = false;
    };

    struct WriteResult {
        std::uint64_t quality = 0;
        std::int32_t code = 0;
    };

    /// The object exists before its connection does, so that the first event finds it whole.
    explicit Item(Callbacks callbacks, bool blockingRead = false) noexcept
        : callbacks_(std::move(callbacks)), blockingRead_(blockingRead) {}

    /// Connects, once. A URL that lacks them is given this machine and the default process; one that then names no
    /// item raises `InvalidArgument`.
    [[nodiscard]] Use open(orlix::IOrlixRealTime& realTime, const hox::OrlixURL& url,
                           const orlix::OrlixItemOptions& options);

    // These need a `Use`.

    [[nodiscard]] Use useAgain() noexcept;

    /// A failure of the stack shows in the quality.
    Reading read();
    WriteResult write(const VarData& value);
    /// Writes a serialised `FlexData`.
    WriteResult write(hox::ByteView flattened);
    orlix::BufferStatistics bufferStatistics(orlix::BufferSide side);
    void setAccess(bool read, bool write);
    void setTimestamps(bool wanted);

    // These do not.

    /// The newest value, without taking it from a buffer. Nothing when the stack fails, and nothing unless `open` has
    /// returned and the connection is not yet closing. It is the one call into the stack that a callback may make.
    std::optional<Reading> latest();

    std::uint64_t quality() const noexcept { return quality_; }
    std::int32_t code() const noexcept { return code_; }
    bool subscriptionInfoSeen() const noexcept { return subscriptionInfoSeen_; }
    /// Whether it ever was connected.
    bool connectedOK() const noexcept { return connectedOK_; }
    bool currentlyConnected() const noexcept { return connectedOK_ && !(quality_ & orlix::quality::disconnected); }

    /// No event reaches the callbacks from now on, apart from those already under way.
    void ignoreEvents() noexcept { events_.close(); }
    /// Waits for those as well, so a callback must not call it.
    void endEvents() noexcept { events_.closeAndWait(); }

private:
    friend class Receiver;

    void onStatusUpdate(orlix::ItemStatus status, std::int32_t code) noexcept;
    void onQualityUpdate(std::uint64_t quality, std::int32_t code) noexcept;
    void onData(const VarData* value, const hox::AbsTime* timestamp) noexcept;
    void onAccessInfo(const orlix::AccessInfo* access) noexcept;

    bool becomesConnected() noexcept;
    void notify(auto event, bool connects = false) noexcept;
    WriteResult finishWrite(std::int32_t stackResult, WriteResult result) const;
    void changeFlags(std::uint16_t mask, std::uint16_t flags);

    hox::RefPtr<orlix::IOrlixItem> item_;
    const Callbacks callbacks_;

    std::atomic<std::uint32_t> uses_ = 0;
    Gate events_;
    /// Lends `item_` to `latest`, whose callers have no `Use`.
    Gate peeks_{Gate::Start::Closed};

    std::atomic<std::uint64_t> quality_ = orlix::quality::notYetKnown;
    std::atomic<std::int32_t> code_ = 0;
    std::atomic<bool> subscriptionInfoSeen_ = false;
    std::atomic<bool> waitingForFirstStatus_ = true;
    std::atomic<bool> connectedOK_ = false;
    std::atomic<bool> statusConnected_ = false;
    std::atomic<bool> qualityGood_ = false;
    bool buffered_ = false;
    const bool blockingRead_;
};

} // namespace zu::vantor::qd
