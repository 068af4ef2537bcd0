/*
 * Opens and closes streaming variables for a host that knows them only by a 64-bit handle.
 * netvar_subscribe3 packs its arguments into one request for the process-wide FifoVariableManager,
 * and the handle it yields is what netvar_unsubscribe needs to close the variable.
 */
#include "zu/hox/NumericCast.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/fifo/FifoVariableManager.h"
#include "zu_vantor_qd.h"

using namespace zu;
using namespace zu::vantor::qd;

extern "C" std::int32_t netvar_subscribe3(const wchar_t* url, std::uint64_t fifoRef, QdVariant* hostValue,
                                          std::uint32_t depth, std::uint32_t valuesPerRecord, std::uint32_t elementType,
                                          std::uint8_t isRead, std::uint8_t ignoreOverflow, std::uint8_t wantTimestamps,
                                          std::uint32_t valueLimit, std::uint32_t byteLimit, std::uint32_t* statusWord,
                                          std::uint32_t notifyArg, QdFifoRead fifoRead, QdFifoWrite fifoWrite,
                                          QdFifoNotify notifyFn, std::uint64_t* handle) noexcept {
    // Checked before hostValue is taken over, so with this result it still belongs to the caller.
    if (!handle) return hox::errorCode::argumentError;
    return resultOr<std::int32_t>(hox::errorCode::genericError, [&] {
        // Taken over first, so that the value is also released when building the request raises.
        hox::qd::OwnedVariant ownedValue(hostValue);
        // The element type must fit into 16 bits. NumericCast refuses 65536, which a plain cast
        // would turn into 0.
        const StreamRequest request{
            .url = url,
            .fifoRef = fifoRef,
            .layout = {hox::fd::TypeCode{hox::NumericCast<std::uint16_t>(elementType)}, depth, valuesPerRecord},
            .isRead = isRead != 0,
            .ignoreOverflow = ignoreOverflow != 0,
            .wantTimestamps = wantTimestamps != 0,
            .valueLimit = valueLimit,
            .byteLimit = byteLimit,
            .statusWord = statusWord,
            .notifyArg = notifyArg,
            .fifoRead = fifoRead,
            .fifoWrite = fifoWrite,
            .notifyFn = notifyFn,
        };
        return FifoVariableManager::instance().subscribe(request, std::move(ownedValue), *handle);
    });
}

extern "C" std::int32_t netvar_unsubscribe(std::uint64_t handle) noexcept {
    const bool wasOpen = resultOr(false, [&] { return FifoVariableManager::instance().unsubscribe(handle); });
    // An unknown handle and a failure give the same code.
    return wasOpen ? 0 : hox::errorCode::genericError;
}
