/*
 * Turns a connection's events into occurrences that wake the host. The non-blocking callbacks let
 * through only events of their own kind and fire once, while `BlockingReadCallback` fires for each
 * value and uses its two flags to choose the qualities worth waking for.
 */
#include "zu/vantor/qd/client/OccurrenceCallbacks.h"

#include "hostbind/HostFunctions.h"
#include "zu/vantor/qd/QualityTable.h"

namespace zu::vantor::qd {

void Occurrence::fire() const {
    const hostbind::ScopedThreadModule module(hostModule_);
    hostbind::Occur(occurrence_);
}

void NonBlockingCallbackBase::onData(const VarData* value, const hox::AbsTime*) {
    if (value) fireOnceIf(Kind::Read);
}

void NonBlockingCallbackBase::onQuality(std::uint64_t quality, std::int32_t code) {
    if ((quality & orlix::quality::noValue) && isGoodQuality(quality, code)) fireOnceIf(Kind::Read);
}

void NonBlockingCallbackBase::onConnected() {
    fireOnceIf(Kind::Write);
}

void NonBlockingCallbackBase::fireOnceIf(Kind kind) {
    // The plain test spares later events the exchange. Of several threads that get past it, only
    // the one that receives false fires.
    if (kind == kind_ && !fired_ && !fired_.exchange(true)) fire();
}

void BlockingReadCallback::onData(const VarData* value, const hox::AbsTime*) {
    if (!value) return;
    dataSeen_ = true;
    occurrence_.fire();
}

void BlockingReadCallback::onQuality(std::uint64_t quality, std::int32_t code) {
    if (isGoodQuality(quality, code)) {
        everGood_ = true;
        // Once a value has been seen, news that there is none wakes nobody.
        if ((quality & orlix::quality::noValue) && !dataSeen_.exchange(true)) occurrence_.fire();
    } else if (everGood_) {
        occurrence_.fire();
    }
}

} // namespace zu::vantor::qd
