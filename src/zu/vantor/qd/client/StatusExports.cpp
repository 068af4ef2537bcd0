/*
 * Answers questions about a connection's state and changes its access and timestamp modes for C
 * callers. Most exports look up the refnum as a `Connection`, make one call on the item and let
 * `resultCode` turn exceptions into a code. Quality and connection state come from what the events
 * have stored, whereas buffer statistics and mode changes go to the stack.
 */
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/QualityTable.h"
#include "zu/vantor/qd/client/Client.h"
#include "zu_vantor_qd.h"

using namespace zu;
using namespace zu::vantor::qd;

namespace {

constexpr std::uint32_t readBufferSelector = 1;

void storeIfWanted(std::uint32_t* output, std::uint32_t value) {
    if (output) *output = value;
}

} // namespace

extern "C" std::int32_t zu_vantor_qd_GetQuality(std::uint32_t refnum, std::uint64_t* quality,
                                                std::uint32_t* code) noexcept {
    return resultCode([&] {
        // One lookup serves both values, so they come from the same item even if the refnum is
        // closed meanwhile.
        const Connection connection(refnum);
        *quality = connection->quality();
        *code = static_cast<std::uint32_t>(connection->code());
    });
}

extern "C" std::int32_t zu_vantor_qd_IsConnectionSuccessful(std::uint32_t refnum, std::uint8_t* successful) noexcept {
    return resultCode([&] { *successful = Connection(refnum)->connectedOK(); });
}

extern "C" std::int32_t zu_vantor_qd_CurrentlyConnected(std::uint32_t refnum, std::uint8_t* connected) noexcept {
    // Checked before the lookup, so a null output is an argument error even when the refnum is not
    // valid.
    if (!connected) return hox::errorCode::argumentError;
    return resultCode([&] { *connected = Connection(refnum)->currentlyConnected(); });
}

extern "C" std::uint8_t zu_vantor_qd_IsSubscriptionGood(std::uint32_t refnum, ErrorCluster* error) noexcept {
    return connectionAnswer(error, "zu_vantor_qd_IsSubscriptionGood", [&] {
        try {
            return Connection(refnum)->subscriptionInfoSeen();
        } catch (const hox::exception::InvalidRefnum&) {
            return false;
        }
    });
}

extern "C" std::int32_t zu_vantor_qd_GetBufferStats(std::uint32_t refnum, std::uint32_t selector, std::uint32_t* values,
                                                    std::uint32_t* valueLimit, std::uint32_t* bytes,
                                                    std::uint32_t* byteLimit) noexcept {
    if (selector == 0) return hox::errorCode::argumentError;
    return resultCode([&] {
        // Selector 1 means the read buffer and every other value that gets here, such as 2, the
        // write buffer; 0 was refused before the lookup.
        const auto side = selector == readBufferSelector ? orlix::BufferSide::Read : orlix::BufferSide::Write;
        const orlix::BufferStatistics statistics = Connection(refnum)->bufferStatistics(side);
        // The caller may pass null for any of the four figures it does not need.
        storeIfWanted(values, statistics.values);
        storeIfWanted(valueLimit, statistics.valueLimit);
        storeIfWanted(bytes, statistics.bytes);
        storeIfWanted(byteLimit, statistics.byteLimit);
    });
}

extern "C" std::int32_t zu_vantor_qd_ChangeConnectionReadWriteMode(std::uint32_t refnum,
                                                                   std::uint32_t accessMode) noexcept {
    if (accessMode == 0) return hox::errorCode::argumentError;
    return resultCode(
        [&] { Connection(refnum)->setAccess(accessMode & ZU_QD_ACCESS_READ, accessMode & ZU_QD_ACCESS_WRITE); });
}

extern "C" std::int32_t zu_vantor_qd_ChangeConnectionTimestampMode(std::uint32_t refnum,
                                                                   std::uint8_t timestamps) noexcept {
    return resultCode([&] { Connection(refnum)->setTimestamps(timestamps != 0); });
}

extern "C" void zu_vantor_qd_GetErrorClusterFromQuality(std::uint64_t quality, std::int32_t code,
                                                        std::uint32_t* resultCode, std::uint32_t* isError) noexcept {
    // Works from the pair alone and needs no connection. The parameter `resultCode` hides the
    // function of that name in this body.
    storeIfWanted(resultCode, static_cast<std::uint32_t>(codeFromQuality(quality, code)));
    storeIfWanted(isError, !isGoodQuality(quality, code));
}

extern "C" std::int32_t zu_vantor_qd_GetCurrentErrorStatus(std::uint32_t refnum,
                                                           QdErrorStatusVector* statuses) noexcept {
    using Statuses = hox::Vector<ErrorStatus>;
    // The cast below treats the caller's vector as a `Statuses`. Only the sizes are checked here,
    // so a change to the members of either type must be matched in the other by hand.
    static_assert(sizeof(QdErrorStatusVector) == sizeof(Statuses) && sizeof(QdErrorStatus) == sizeof(ErrorStatus));
    return resultCode([&] {
        const Connection connection(refnum);
        qualityCodes(connection->quality(), connection->code(), reinterpret_cast<Statuses*>(statuses));
    });
}
