/*
 * Opens and closes connections for callers of the C interface. Each connecting function reduces
 * its arguments to a ConnectRequest, from which the item's callbacks and the stack's options are
 * made; the session then opens and files the item, and the caller gets its refnum. The functions
 * that take an error cluster meet in zu_vantor_qd_ConnectBuffered, those that return a code in
 * zu_vantor_qd_Connect3. Only the former have the host disconnect the refnum when the calling
 * program stops.
 */
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/client/Client.h"
#include "zu/vantor/qd/client/OccurrenceCallbacks.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

using Options = orlix::OrlixItemOptions;

// An occurrence of 0 means that no callback is wanted for that direction. The requests below are
// initialized by position, so a field that is moved or inserted shifts the values after it.
struct ConnectRequest {
    const char* url;
    bool timestamps;
    std::uint32_t accessMode;
    std::uint32_t byteLimit;
    std::uint32_t valueLimit;
    std::uint8_t optionByte;
    std::uint32_t readOccurrence;
    std::uint32_t writeOccurrence;
    bool blockingRead;
    // Connect3 leaves this out, so its callers disconnect the refnum themselves, or it stays filed
    // until the session ends.
    bool endsWithProgram = false;
};

std::uint32_t accessModeOf(bool isWrite) {
    return isWrite ? ZU_QD_ACCESS_WRITE : ZU_QD_ACCESS_READ;
}

// Builds up to two callbacks, reading before writing. With readOccurrence 7, writeOccurrence 0 and
// blockingRead set, the list holds one BlockingReadCallback for 7. With readOccurrence 0 it is
// empty, though connect still passes blockingRead to the item.
Item::Callbacks callbacksFor(const ConnectRequest& request) {
    using Kind = NonBlockingCallback::Kind;
    Item::Callbacks callbacks;
    if (request.readOccurrence != 0 && request.blockingRead) {
        callbacks.push_back(hox::makeRef<BlockingReadCallback>(request.readOccurrence));
    } else if (request.readOccurrence != 0) {
        callbacks.push_back(hox::makeRef<NonBlockingCallback>(Kind::Read, request.readOccurrence));
    }
    // Not another else branch: a connection that reads and writes needs both callbacks.
    if (request.writeOccurrence != 0) {
        callbacks.push_back(hox::makeRef<NonBlockingCallback>(Kind::Write, request.writeOccurrence));
    }
    return callbacks;
}

// The limits and the option byte are marked valid whatever they hold, so a limit of 0 reaches the
// stack as 0 and not as a field left out.
Options optionsFor(const ConnectRequest& request) {
    Options options{
        .validMask =
            Options::flagsValid | Options::valueLimitValid | Options::byteLimitValid | Options::optionByteValid,
        .flags = Options::standard,
        .valueLimit = request.valueLimit,
        .byteLimit = request.byteLimit,
        .optionByte = request.optionByte,
    };
    if (request.timestamps) options.flags |= Options::timestamps;
    // The two bits are tested separately, so a mode with both of them asks for both directions.
    if (request.accessMode & ZU_QD_ACCESS_READ) options.flags |= Options::read | Options::bufferedRead;
    if (request.accessMode & ZU_QD_ACCESS_WRITE) options.flags |= Options::write;
    return options;
}

// The item has its callbacks before it is opened, so no event can come too early for them. The
// local reference goes at the return; after that the use that the session has filed holds the
// connection.
std::uint32_t connect(const ConnectRequest& request) {
    const auto item = hox::makeRef<Item>(callbacksFor(request), request.blockingRead);
    // Held until the clean-up procedure is registered too, so that the session cannot be destroyed
    // between the two calls.
    const ClientRef client = getClient();
    const std::uint32_t refnum = client->connect(*item, hox::OrlixURL(hox::WString(request.url)), optionsFor(request));
    if (request.endsWithProgram) client->disconnectWhenProgramStops(refnum);
    return refnum;
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" std::uint32_t zu_vantor_qd_Connect(const char* url, const std::uint8_t* timestamps,
                                              const std::uint8_t* isWrite, const std::uint32_t* occurrence,
                                              ErrorCluster* error) noexcept {
    // The buffered function takes this byte by address and reads it before it returns, so a local
    // constant lives long enough.
    constexpr std::uint8_t optionByte = 1;
    return zu_vantor_qd_ConnectBuffered(url, timestamps, isWrite, Options::unlimited, Options::oneValue, &optionByte,
                                        occurrence, error);
}

// The flags, the option byte and the occurrence are read through their pointers, none of which may
// be null. The one occurrence serves the direction that isWrite picks: 5 with a false isWrite
// becomes readOccurrence 5 and writeOccurrence 0. Any option byte but 0 becomes 1 here, while
// Connect3 passes it on as it is.
extern "C" std::uint32_t zu_vantor_qd_ConnectBuffered(const char* url, const std::uint8_t* timestamps,
                                                      const std::uint8_t* isWrite, std::uint32_t byteLimit,
                                                      std::uint32_t valueLimit, const std::uint8_t* optionByte,
                                                      const std::uint32_t* occurrence, ErrorCluster* error) noexcept {
    // Stays 0 if connecting fails; refnums count from 1, so 0 is never a connection.
    std::uint32_t refnum = 0;
    connectionCluster(error, [&](std::uint32_t*) {
        refnum = connect({url, *timestamps != 0, accessModeOf(*isWrite), byteLimit, valueLimit, *optionByte != 0,
                          *isWrite ? 0 : *occurrence, *isWrite ? *occurrence : 0, /*blockingRead=*/false,
                          /*endsWithProgram=*/true});
    });
    return refnum;
}

extern "C" std::int32_t zu_vantor_qd_Connect2(const char* url, std::uint8_t timestamps, std::uint8_t isWrite,
                                              std::uint32_t byteLimit, std::uint32_t valueLimit,
                                              std::uint8_t optionByte, std::uint32_t occurrence, std::uint32_t* refnum,
                                              std::uint32_t* isError) noexcept {
    return zu_vantor_qd_Connect3(url, timestamps, accessModeOf(isWrite), byteLimit, valueLimit, optionByte,
                                 isWrite ? 0 : occurrence, isWrite ? occurrence : 0, /*blockingRead=*/false, refnum,
                                 isError);
}

// The occurrence counts as a read occurrence here, and blockingRead makes callbacksFor choose a
// BlockingReadCallback for it.
extern "C" std::int32_t zu_vantor_qd_ConnectForBlockingRead(const char* url, std::uint8_t timestamps,
                                                            std::uint8_t isWrite, std::uint32_t byteLimit,
                                                            std::uint32_t valueLimit, std::uint8_t optionByte,
                                                            std::uint32_t occurrence, std::uint32_t* refnum,
                                                            std::uint32_t* isError) noexcept {
    return zu_vantor_qd_Connect3(url, timestamps, accessModeOf(isWrite), byteLimit, valueLimit, optionByte, occurrence,
                                 /*writeOccurrence=*/0, /*blockingRead=*/true, refnum, isError);
}

extern "C" std::int32_t zu_vantor_qd_Connect3(const char* url, std::uint8_t timestamps, std::uint32_t accessMode,
                                              std::uint32_t byteLimit, std::uint32_t valueLimit,
                                              std::uint8_t optionByte, std::uint32_t readOccurrence,
                                              std::uint32_t writeOccurrence, std::uint8_t blockingRead,
                                              std::uint32_t* refnum, std::uint32_t* isError) noexcept {
    *refnum = 0;
    *isError = accessMode == 0;
    // A mode of 0 asks for no direction and is refused before a session is looked for or created.
    // The outputs already say so: refnum 0 and isError 1.
    if (accessMode == 0) return hox::errorCode::argumentError;
    return resultCode(isError, [&] {
        *refnum = connect({url, timestamps != 0, accessMode, byteLimit, valueLimit, optionByte, readOccurrence,
                           writeOccurrence, blockingRead != 0});
    });
}

// If the process has no session, getClient makes an empty one, in which the refnum is then not
// found.
extern "C" std::int32_t zu_vantor_qd_Disconnect2(std::uint32_t refnum) noexcept {
    return resultCode([&] { getClient()->disconnect(refnum); });
}

// Client::disconnect also withdraws the registration that ConnectBuffered made, so nothing else
// has to be undone here.
extern "C" void zu_vantor_qd_Disconnect(std::uint32_t refnum, ErrorCluster* error) noexcept {
    connectionCluster(error, [&](std::uint32_t*) { getClient()->disconnect(refnum); });
}
