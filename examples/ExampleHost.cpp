// A host program in small, and a tour of the library: it configures a variable, writes and reads it, streams a waveform
// and meets a failure. It knows the public header and the host's functions, which here are those of the stand-in.

#include "standins/host/Fifo.h"
#include "standins/host/Host.h"
#include "zu_vantor_qd.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

namespace host = zu::standins::host;

constexpr const char* processPath = R"(\\localhost\plant)";
constexpr const char* levelPath = R"(\\localhost\plant\level)";
constexpr const wchar_t* vibrationPath = LR"(\\localhost\plant\vibration)";

// A step that fails throws, which ends the program with exit code 1.

void require(bool condition, const char* what) {
    // `what` is a verb phrase that completes "failed to".
    if (!condition) throw std::runtime_error(std::string("failed to ") + what);
}

// Any code but 0 throws, warnings included, so callers that get a separate error flag test it
// first. Code 2 from "browse" ends as "failed to browse: code 0x00000002".
void check(std::int32_t code, const char* what) {
    if (code == 0) return;
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), "%s: code 0x%08X", what, static_cast<unsigned>(code));
    require(false, text.data());
}

// The status decides, because a warning leaves a code in the cluster with the status clear.
void check(const ErrorCluster& error, const char* what) {
    if (error.status) check(error.code, what);
}

void await(std::uint32_t occurrence) {
    require(host::waitFor(occurrence), "wait for an occurrence");
}

/// The library, bound to the host's run-time and started up.
struct Library {
    Library() {
        // Named before the start-up, so that the library finds the host's functions in this module
        // from its first call on.
        SetQDRTModule(host::module());
        zu_vantor_qd_Startup();
    }
    // A copy would take back a second start-up in its destructor, though one was counted.
    Library(const Library&) = delete;
    ~Library() { zu_vantor_qd_Cleanup(); }
};

// Configuring.

void createProcessAndVariable() {
    std::puts("1. Create a process, and in it a variable with an alarm");
    check(zu_vantor_qd_NewProcessG("localhost", "plant", /*running=*/true, false, "", "", "", 0, false, "", "", "", 0),
          "create the process");
    std::printf("   %s\n", processPath);

    // "Network" is required, and "Alarming" must be listed for the alarm fields below to take
    // effect.
    const host::StringArray pages({"Network", "Alarming"});
    const host::PairArray fields({{"Name", "level"},
                                  {"Network:UseBuffering", "True"},
                                  {"Network:BuffSize", "10"},
                                  {"Alarming:Hi:Enabled", "True"},
                                  {"Alarming:Hi:Name", "tank nearly full"},
                                  {"Alarming:Hi:Limit", "92.5"}});
    // The variant's type, a double, becomes the data type of the variable.
    const host::Variant dataType(0.0);
    host::Error error;
    zu_vantor_qd_WriteVariableConfigG(processPath, fields.handle, pages.handle, dataType.get(), &error);
    check(error, "create the variable");
    std::printf("   %s\n", levelPath);
}

void browseAndReadBack() {
    std::puts("\n2. Browse the process, and read the variable's pages back");
    const host::NodeList children;
    host::Error error;
    BrowseNode(processPath, children.handle, &error);
    check(error, "browse");
    // Exactly one child is accepted, so the process must hold nothing besides the variable created
    // in the step before.
    require(children.nodes().size() == 1, "find the variable");
    std::printf("   children  %s\n", children.nodes().front().second.c_str());

    // The library fills these three in place, so they must exist before the call.
    const host::StringArray pages;
    const host::PairArray fields;
    const host::Variant dataType;
    check(zu_vantor_qd_ReadVariableConfig2(levelPath, fields.handle, pages.handle, dataType.get()), "read the pages");
    std::printf("   pages    ");
    for (const std::string& title : pages.texts()) std::printf(" [%s]", title.c_str());
    std::printf("\n   fields    %zu, among them:\n", fields.pairs().size());
    for (const auto& [name, value] : fields.pairs()) {
        if (name == "Network:BuffSize" || name == "Alarming:Hi:Name" || name == "Alarming:Hi:Limit") {
            // The width 17 is the length of "Alarming:Hi:Limit", the longest of the three names,
            // and lines up the equals signs.
            std::printf("             %-17s = %s\n", name.c_str(), value.c_str());
        }
    }
}

// Writing and reading.

/// A connection to the level, which is of use as soon as it has been constructed.
class Connection {
public:
    explicit Connection(std::uint32_t accessMode) {
        constexpr std::uint32_t noByteLimit = 0xFFFFFFFF;
        constexpr std::uint32_t valueLimit = 10;
        // One occurrence serves either direction, and the other gets 0 for none. A mode with both
        // bits set would count as writing here.
        const bool reads = accessMode == ZU_QD_ACCESS_READ;
        std::uint32_t isError = 0;
        check(zu_vantor_qd_Connect3(levelPath, /*timestamps=*/true, accessMode, noByteLimit, valueLimit,
                                    /*optionByte=*/0, reads ? occurrence_ : 0, reads ? 0 : occurrence_,
                                    /*blockingRead=*/reads, &refnum_, &isError),
              "connect");
        // For a reader this wait takes the first firing, which comes even when the variable has no
        // value yet; `awaitReading` then waits for a later one.
        await(occurrence_);
    }
    Connection(const Connection&) = delete;
    ~Connection() { zu_vantor_qd_Disconnect2(refnum_); }

    void write(double level) const {
        const host::Variant value(level);
        std::uint32_t isError = 0;
        const std::int32_t code = zu_vantor_qd_Write2(refnum_, value.get(), &isError);
        // Without the flag, a code is only a warning.
        if (isError) check(code, "write");
    }

    struct Reading {
        host::Variant value;
        std::uint64_t quality = 0;
        QdTimestamp timestamp{};
    };

    /// The library never waits for a value: the program waits on the occurrence, and then reads.
    Reading awaitReading() const {
        await(occurrence_);
        Reading reading;
        // Must start at 0: the library leaves it unwritten when quality and code are both 0.
        std::uint32_t isError = 0;
        const std::int32_t code =
            zu_vantor_qd_Read2(refnum_, reading.value.get(), &reading.quality, &reading.timestamp, &isError);
        if (isError) check(code, "read");
        return reading;
    }

private:
    // Initialised before the constructor's body runs, which passes it to the library.
    const std::uint32_t occurrence_ = host::newOccurrence();
    std::uint32_t refnum_ = 0;
};

void printTimeOfDay(const QdTimestamp& time) {
    // The count starts at midnight UTC, so the remainder of a day is the time of day: 45,296
    // prints as 12:34:56.
    const auto second = static_cast<int>(time.seconds % (24 * 60 * 60));
    // The upper 32 bits of the fraction leave room to multiply by 1000 without overflow. Half a
    // second is 2^63, which gives 2^31 * 1000 >> 32 = 500. The result is cut, not rounded, and so
    // stays below 1000.
    const auto millisecond = static_cast<int>((time.fraction >> 32) * 1000 >> 32);
    std::printf("%02d:%02d:%02d.%03d UTC\n", second / 3600, second / 60 % 60, second % 60, millisecond);
}

void writeAndRead() {
    std::puts("\n3. Write on one connection; be woken and read on another");
    // Both connections are ready before the first write, since each constructor waits for its
    // occurrence.
    const Connection writer(ZU_QD_ACCESS_WRITE);
    const Connection reader(ZU_QD_ACCESS_READ);
    // Each value is read before the next is written, so a reading can be matched with its write.
    // The three levels are exact in binary, which allows comparing with `==`.
    for (const double level : {41.25, 67.5, 95.0}) {
        writer.write(level);
        const auto [value, quality, timestamp] = reader.awaitReading();
        require(value.as<double>() == level && quality == 0, "read what was written");
        std::printf("   wrote %.2f, read %.2f, quality %llu (good), stamped ", level, value.as<double>(), quality);
        printTimeOfDay(timestamp);
    }
}

// Streaming.

/// An element of a FIFO of waveforms.
struct Waveform {
    static constexpr std::uint32_t sampleType = 0x0402; // double
    static constexpr std::uint32_t sampleCount = 6;

    // These members are the record that the library expects, in its order: 16 bytes of time stamp,
    // 8 of interval and 48 of samples, 72 in all and without padding.
    QdTimestamp t0;
    double dt;
    std::array<double, sampleCount> samples;
};

/// Joins one of the host's FIFOs to the vibration.
class Stream {
public:
    enum class Direction { FromFifo, IntoFifo };

    Stream(host::Fifo& fifo, Direction direction) {
        // The element type describes the element, so no host value is given, and the depth 0 makes
        // an element a single waveform. Both FIFO functions are passed, of which the library uses
        // the one for the direction.
        check(netvar_subscribe3(vibrationPath, fifo.reference(), /*hostValue=*/nullptr, /*depth=*/0,
                                Waveform::sampleCount, Waveform::sampleType, direction == Direction::IntoFifo,
                                /*ignoreOverflow=*/false, /*wantTimestamps=*/false, /*valueLimit=*/0, /*byteLimit=*/0,
                                /*statusWord=*/nullptr, /*notifyArg=*/0, host::Fifo::read, host::Fifo::write,
                                /*notifyFn=*/nullptr, &handle_),
              "open a streaming variable");
    }
    Stream(const Stream&) = delete;
    ~Stream() { netvar_unsubscribe(handle_); }

private:
    std::uint64_t handle_ = 0;
};

void streamWaveform() {
    std::puts("\n4. Stream a waveform from one FIFO, through a variable, into another");
    constexpr std::size_t capacity = 16;
    // Declared before the streams, so the FIFOs are destroyed after them. Closing a stream still
    // uses its FIFO, as a write variable drains it once more.
    host::Fifo outgoing(capacity), incoming(capacity);
    const Stream reader(incoming, Stream::Direction::IntoFifo);
    const Stream writer(outgoing, Stream::Direction::FromFifo);

    const Waveform sent{.t0 = {}, .dt = 0.001, .samples = {0, 0.87, 0.87, 0, -0.87, -0.87}};
    // The library's polling thread takes the element from here, so no further call is needed to
    // send it.
    outgoing.push({reinterpret_cast<const std::uint8_t*>(&sent), sizeof sent});

    const host::Bytes element = incoming.pop().bytes;
    Waveform received;
    // The size is checked before the copy, which would otherwise read past a short element.
    require(element.size() == sizeof received, "receive a whole waveform");
    std::memcpy(&received, element.data(), sizeof received);
    require(received.samples == sent.samples, "receive what was sent");
    std::printf("   received dt %g s, samples", received.dt);
    for (const double sample : received.samples) std::printf(" %g", sample);
    std::puts("");
}

void flush() {
    std::puts("\n5. Flush all connections");
    constexpr std::uint32_t timeoutInMilliseconds = 5000;
    // The flush runs on a thread of its own and fires this when it has ended; the refnum then
    // serves to collect the result.
    const std::uint32_t ended = host::newOccurrence();
    std::uint32_t refnum = 0;
    check(zu_vantor_qd_FlushAllConnections(timeoutInMilliseconds, &ended, &refnum), "start a flush");
    await(ended);
    std::uint32_t timedOut = 0;
    check(zu_vantor_qd_FinishFlushAllConnections(refnum, &timedOut), "flush");
    // A timeout does not show in the result code, which is 0 then too, so the flag is tested
    // separately.
    require(!timedOut, "flush in time");
    std::puts("   everything written has been sent");
}

// Failing.

void connectToBadURL() {
    std::puts("\n6. Connect to a bad URL");
    // The single quote opens a quoted name that is not closed, which makes the path malformed.
    constexpr const char* url = R"(\\localhost\plant\'level)";
    constexpr std::uint32_t malformedURL = 0x8ABC7004;
    const std::uint8_t timestamps = false, isWrite = false;
    // This form takes its inputs by address, so even the 0 that stands for no occurrence needs a
    // variable.
    const std::uint32_t noOccurrence = 0;
    host::Error error;
    const std::uint32_t refnum = zu_vantor_qd_Connect(url, &timestamps, &isWrite, &noOccurrence, &error);
    const auto code = static_cast<std::uint32_t>(error.code);
    require(refnum == 0 && error.status && code == malformedURL, "have a bad URL refused");
    std::printf("   %s gives refnum %u and error 0x%08X (malformed)\n", url, refnum, code);
}

} // namespace

int main() try {
    // Outlives every step, so connections and streams are closed before the clean-up. When a step
    // throws, the library is cleaned up before the handler below prints the message.
    const Library library;
    createProcessAndVariable();
    browseAndReadBack();
    writeAndRead();
    streamWaveform();
    flush();
    connectToBadURL();
} catch (const std::exception& error) {
    std::fprintf(stderr, "example host: %s\n", error.what());
    return 1;
}
