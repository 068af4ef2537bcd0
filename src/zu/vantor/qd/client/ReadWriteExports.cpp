/*
 * Reads and writes the values of connections for C callers, and reports each outcome as a result
 * code and an `isError` flag. The entry points form chains: `Read` calls `Read2`, which calls
 * `Read3`, and `Write` calls `Write2`. A read fetches a `Reading` while it holds the connection,
 * lets go of it, and only then converts the value into the caller's variant.
 */
#include "hostbind/HostFunctions.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/QualityTable.h"
#include "zu/vantor/qd/client/Client.h"
#include "zu/vantor/qd/client/VariantConversion.h"
#include "zu_vantor_qd.h"

#include <bit>

namespace zu::vantor::qd {
namespace {

/// As `varDataToVariant`, but the null value empties the variant and keeps its type.
std::int32_t deliver(QdVariant* variant, const VarData& value, std::uint32_t& isError) {
    if (!value.isNull()) return varDataToVariant(variant, value, isError);
    const QdError result = hostbind::QdVariantSetContents(&variant, nullptr, hostbind::QdVariantGetType(variant));
    if (result != 0) isError = 1;
    return result;
}

std::int32_t report(std::uint64_t quality, std::int32_t code, std::uint32_t& isError) {
    isError = !isGoodQuality(quality, code);
    return codeFromQuality(quality, code);
}

/// Runs a read, for which a value that cannot be delivered is only a warning.
std::int32_t warningOfNoValue(std::uint32_t& isError, auto read) {
    try {
        return read();
    } catch (const hox::exception::NoValue&) {
    } catch (const hox::exception::Exception& error) {
        const bool isUnconvertible = static_cast<std::int32_t>(error.code()) == statusCode::unconvertibleValue;
        // Other errors travel on to `resultCode` at the boundary of the export.
        if (!isUnconvertible && error.code() != hox::errorCode::noUsableType) throw;
    }
    // Only the handlers lead here. The flag is cleared because the failed delivery may have set it
    // before it threw.
    isError = 0;
    return statusCode::unconvertibleValue;
}

Item::Reading read(std::uint32_t refnum, std::uint8_t* readFlagClear) {
    const Connection connection(refnum);
    // Set before the read, so that a read that throws leaves 1 behind. A refnum that is not valid
    // raises earlier and leaves the output untouched.
    if (readFlagClear) *readFlagClear = 1;
    Item::Reading reading = connection->read();
    if (readFlagClear) *readFlagClear = !reading.readFlag;
    return reading;
}

std::int32_t deliverReading(QdVariant* variant, const Item::Reading& reading, std::uint32_t& isError) {
    // A bad quality leaves the variant as it was. When the delivery of a good value fails, its
    // code is returned in place of the quality's.
    if (isGoodQuality(reading.quality, reading.code)) {
        if (const std::int32_t failure = deliver(variant, reading.value, isError)) return failure;
    }
    // With both at 0 the flag keeps what the delivery left in it; otherwise `report` overwrites
    // it.
    return reading.quality == 0 && reading.code == 0 ? 0 : report(reading.quality, reading.code, isError);
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu::vantor::qd;

extern "C" std::int32_t zu_vantor_qd_Read3(std::uint32_t refnum, QdVariant* variant, std::uint64_t* quality,
                                           QdTimestamp* timestamp, std::uint32_t* isError,
                                           std::uint8_t* readFlagClear) noexcept {
    return resultCode(isError, [&] {
        return warningOfNoValue(*isError, [&] {
            const Item::Reading reading = read(refnum, readFlagClear);
            *quality = reading.quality;
            *timestamp = std::bit_cast<QdTimestamp>(reading.timestamp);
            // Comes after quality and timestamp are stored, so the caller has both even if the
            // value turns out to be unconvertible.
            return deliverReading(variant, reading, *isError);
        });
    });
}

extern "C" std::int32_t zu_vantor_qd_Read2(std::uint32_t refnum, QdVariant* variant, std::uint64_t* quality,
                                           QdTimestamp* timestamp, std::uint32_t* isError) noexcept {
    return zu_vantor_qd_Read3(refnum, variant, quality, timestamp, isError, nullptr);
}

extern "C" void zu_vantor_qd_Read(std::uint32_t refnum, QdVariant** variant, std::uint64_t* quality,
                                  QdTimestamp* timestamp, ErrorCluster* error) noexcept {
    connectionCluster(error, [&](std::uint32_t* isError) {
        return zu_vantor_qd_Read2(refnum, *variant, quality, timestamp, isError);
    });
}

extern "C" std::int32_t zu_vantor_qd_Write2(std::uint32_t refnum, QdVariant* variant, std::uint32_t* isError) noexcept {
    return resultCode(isError, [&] {
        // The temporary `Connection` lasts until the write has returned and is gone before the
        // report. The result is a copy and does not depend on it.
        const auto [quality, code] = writeVariant(*Connection(refnum), variant);
        return report(qualityForWriter(quality), code, *isError);
    });
}

extern "C" void zu_vantor_qd_Write(std::uint32_t refnum, QdVariant** variant, ErrorCluster* error) noexcept {
    connectionCluster(error, [&](std::uint32_t* isError) { return zu_vantor_qd_Write2(refnum, *variant, isError); });
}

extern "C" std::int32_t zu_vantor_qd_SerializedVarDataToQdVariant(QdVariant* variant, const std::uint8_t* bytes,
                                                                  std::uint32_t size) noexcept {
    return resultCode([&] {
        // The conversion needs a flag to write to, but this export has none to offer, so only the
        // code gets out.
        std::uint32_t isError = 0;
        zu::hox::ByteReader in({bytes, size});
        return varDataToVariant(variant, VarData::deserializeSized(in, VarData::Form::Compact), isError);
    });
}
