/*
 * Keeps one connection to a published variable, from completing its URL to releasing the stack's
 * item. `open` adds the item and hands out the first `Use`; `endUse` takes everything down when
 * the last one goes. Reads and writes call the stack's item directly, while `latest` borrows it
 * through the `peeks_` gate. Status and quality events store their news in atomics before `notify`
 * tells the callbacks, and `becomesConnected` picks the one event that also announces the
 * connection.
 */
#include "zu/vantor/qd/client/Item.h"

#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/QualityTable.h"
#include "zu/vantor/qd/client/StackResult.h"

namespace zu::vantor::qd {
namespace {

using hox::OrlixURL;
using orlix::ItemStatus;
using orlix::OrlixItemOptions;

constexpr const wchar_t* defaultProcessName = L"System";

/// A machine, a process and an item.
constexpr std::uint32_t shortestItemPath = 3;

OrlixURL onThisMachine(OrlixURL url) {
    url.prepend(OrlixURL::Segment(hox::osdep::GetLocalHostName()));
    url.setKind(OrlixURL::Kind::Network);
    return url;
}

OrlixURL defaultProcessURL(const OrlixURL& url) {
    // The parents are resolved before the process is put in front, so that none can climb out of it.
    OrlixURL path;
    path.setKind(OrlixURL::Kind::LocalMachine);
    path.appendRelative(url);
    path.prepend(OrlixURL::Segment(defaultProcessName));
    return path;
}

// Each kind lacks a different part. A relative `x` becomes `System/x` and then `host/System/x`, a
// local path gets only the machine, and a network path stays as it is.
OrlixURL completed(const OrlixURL& url) {
    switch (url.kind()) {
    case OrlixURL::Kind::Network: return url;
    case OrlixURL::Kind::LocalMachine: return onThisMachine(url);
    default: return onThisMachine(defaultProcessURL(url));
    }
}

// A field whose bit is missing from `supplied` becomes 0, whatever the call left in the variable.
void keepSuppliedStatus(Item::Reading& reading, std::uint32_t supplied, std::uint64_t quality, std::int32_t code) {
    reading.quality = supplied & orlix::supplied::quality ? quality : 0;
    reading.code = supplied & orlix::supplied::code ? code : 0;
}

} // namespace

Item::Use Item::open(orlix::IOrlixRealTime& realTime, const OrlixURL& url, const OrlixItemOptions& options) {
    const OrlixURL path = completed(url);
    // Counted after completion: a relative URL of one segment comes to 3 and passes, while an
    // empty one comes to 2 and raises before the stack is asked for anything.
    if (path.size() < shortestItemPath) raise(hox::exception::InvalidArgument());
    buffered_ = options.buffersReads();

    hox::RefPtr<orlix::IQueryable> added;
    // Events may start inside this call, with `this` as the context that `Receiver` casts back to
    // an `Item`.
    checkStackResult(realTime.addItem(path.toString().c_str(), this, options, added.receive()));
    void* item = nullptr;
    checkStackResult(added->QueryInterface(orlix::IOrlixItem::id, &item));
    // `QueryInterface` has already counted this reference, so it is adopted and not counted again.
    item_ = hox::RefPtr<orlix::IOrlixItem>::adopt(static_cast<orlix::IOrlixItem*>(item));
    // Must follow the assignment of `item_`. A callback that calls `latest` during `addItem` finds
    // the gate closed and gets nothing, not a null item.
    peeks_.open();

    // One reference stands for all the uses.
    AddRef();
    // Takes the count from 0 to 1. Further uses add no reference to the object; `endUse` gives
    // back the single one when the count is 0 again.
    return useAgain();
}

// The caller must hold a `Use` already. Once the count has fallen to 0 the item is released, and
// raising the count would not bring it back.
Item::Use Item::useAgain() noexcept {
    ++uses_;
    return Use(this);
}

void Item::endUse(Item* item) noexcept {
    if (--item->uses_ != 0) return;
    // The stack may name the item in an event until its release has returned.
    const auto lastUse = hox::RefPtr<Item>::adopt(item);
    // Events are shut out but not waited for, because a callback may end the last use and would
    // then wait for itself. Calls of `latest` are waited for, since they are using the `item_`
    // that is cleared next.
    item->ignoreEvents();
    item->peeks_.closeAndWait();
    item->item_ = nullptr;
}

// Asks the stack until there is an answer to give. Only a blocking read on a buffered connection
// asks again, and only while `readFlag` is clear; a failure or an empty buffer ends that as well.
Item::Reading Item::read() {
    Reading reading;
    for (;;) {
        std::uint32_t supplied = 0;
        std::uint64_t quality = 0;
        std::int32_t code = 0;
        std::uint8_t readFlag = 0;
        const std::int32_t result = item_->read(supplied, reading.value, quality, code, reading.timestamp, readFlag);
        if (result < 0) {
            // Nothing is raised here: the quality tells the caller whether the stack has yet to
            // report a first status or has failed after one.
            reading.quality = waitingForFirstStatus_ ? orlix::quality::notYetKnown : orlix::quality::unavailable;
            return reading;
        }
        keepSuppliedStatus(reading, supplied, quality, code);
        reading.readFlag = readFlag != 0;
        // This result is not negative, so it gets past the failure check. It ends even a blocking
        // read, with a warning worked into the code.
        if (result == orlix::result::readBufferEmpty) {
            reading.code = readWarningCode(reading.quality, reading.code);
            return reading;
        }
        if (reading.readFlag || !blockingRead_ || !buffered_) return reading;
    }
}

std::optional<Item::Reading> Item::latest() {
    // While the pass is held, `endUse` waits in `closeAndWait`, so `item_` cannot be cleared
    // during the call below.
    const Gate::Pass pass = peeks_.enter();
    if (!pass) return std::nullopt;
    Reading reading;
    std::uint32_t supplied = 0;
    std::uint64_t quality = 0;
    std::int32_t code = 0;
    hox::AbsTime timestamp = reading.timestamp;
    if (item_->getLatest(supplied, reading.value, quality, code, timestamp) < 0) return std::nullopt;
    keepSuppliedStatus(reading, supplied, quality, code);
    // The stack writes to a local, so that a timestamp it did not supply leaves the reading with
    // the invalid time.
    if (supplied & orlix::supplied::timestamp) reading.timestamp = timestamp;
    return reading;
}

Item::WriteResult Item::write(const VarData& value) {
    WriteResult result;
    const std::int32_t stackResult = item_->write(value, result.quality, result.code);
    return finishWrite(stackResult, result);
}

Item::WriteResult Item::write(hox::ByteView flattened) {
    // `data` only points to the caller's bytes, which must stay in place until the call returns.
    const orlix::FlattenedData data{flattened.data(), hox::NumericCast<std::uint32_t>(flattened.size())};
    WriteResult result;
    const std::int32_t stackResult = item_->writeFlattened(0, data, result.quality, result.code);
    return finishWrite(stackResult, result);
}

Item::WriteResult Item::finishWrite(std::int32_t stackResult, WriteResult result) const {
    checkStackResult(stackResult);
    // Until the connection has been established once, a bad quality is reported as unavailable
    // with code 0. After that the stack's own quality and code go through.
    if (!connectedOK_ && !isGoodQuality(result.quality, result.code)) return {orlix::quality::unavailable, 0};
    // An overflow yields only to what the writer is going to be told instead.
    return {result.quality, writeWarningCode(stackResult, qualityForWriter(result.quality), result.code)};
}

orlix::BufferStatistics Item::bufferStatistics(orlix::BufferSide side) {
    orlix::BufferStatistics statistics;
    checkStackResult(item_->getBufferStatistics(side, statistics));
    return statistics;
}

void Item::setAccess(bool read, bool write) {
    // The mask holds both bits, so access is replaced as a whole: `setAccess(true, false)` grants
    // reading and withdraws writing, and leaves the timestamps flag alone.
    changeFlags(OrlixItemOptions::read | OrlixItemOptions::write,
                (read ? OrlixItemOptions::read : 0) | (write ? OrlixItemOptions::write : 0));
}

void Item::setTimestamps(bool wanted) {
    changeFlags(OrlixItemOptions::timestamps, wanted ? OrlixItemOptions::timestamps : 0);
}

void Item::changeFlags(std::uint16_t mask, std::uint16_t flags) {
    OrlixItemOptions options{.validMask = OrlixItemOptions::flagsValid};
    checkStackResult(item_->getOptions(options));
    // Bits outside the mask survive. With flags 0101, mask 0110 and new bits 0010, the result is
    // 0001 | 0010 = 0011.
    options.flags = (options.flags & ~mask) | flags;
    checkStackResult(item_->setOptions(options));
}

void Item::notify(auto event, bool connects) noexcept {
    // Nobody on the stack's thread could act on a failure, and it must not cost the next callback its event.
    for (const hox::RefPtr<Callback>& callback : callbacks_) {
        // The two calls are guarded separately, so a callback that throws from its event still
        // gets `onConnected`.
        ignoreFailure([&] { event(*callback); });
        if (connects) ignoreFailure([&] { callback->onConnected(); });
    }
}

// Of a status and a quality that arrive at once, on two threads, exactly one is the update that connects.
bool Item::becomesConnected() noexcept {
    // Each event sets its own flag before it reads the other's, so at least one of two
    // simultaneous events sees both. If both do, `exchange` returns false to the first alone.
    // `connectedOK_` is never reset.
    return !connectedOK_ && statusConnected_ && qualityGood_ && !connectedOK_.exchange(true);
}

void Item::onStatusUpdate(ItemStatus status, std::int32_t code) noexcept {
    // Other statuses change no state here, but the callbacks still hear of them.
    if (status == ItemStatus::Connected || status == ItemStatus::Connecting || status == ItemStatus::Disconnected) {
        waitingForFirstStatus_ = false;
        statusConnected_ = status == ItemStatus::Connected;
    }
    notify([&](Callback& callback) { callback.onStatus(status, code); }, becomesConnected());
}

void Item::onQualityUpdate(std::uint64_t quality, std::int32_t code) noexcept {
    quality_ = quality;
    code_ = code;
    // Before the connection is established, a later bad quality withdraws an earlier good one:
    // good, bad, then `Connected` does not connect. Afterwards the flag has no further effect.
    if (!connectedOK_) qualityGood_ = isGoodQuality(quality, code);
    notify([&](Callback& callback) { callback.onQuality(quality, code); }, becomesConnected());
}

void Item::onData(const VarData* value, const hox::AbsTime* timestamp) noexcept {
    notify([&](Callback& callback) { callback.onData(value, timestamp); });
}

void Item::onAccessInfo(const orlix::AccessInfo* access) noexcept {
    if (access) notify([&](Callback& callback) { callback.onAccessInfo(*access); });
    // Set even when `access` is null, and only after the callbacks have returned.
    subscriptionInfoSeen_ = true;
}

} // namespace zu::vantor::qd
