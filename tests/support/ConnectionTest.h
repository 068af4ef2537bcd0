#pragma once

#include "standins/stack/bxrealt/Control.h"
#include "standins/stack/bxsock/Control.h"
#include "tests/support/HostTest.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zu::test {

namespace engine = standins::engine;
namespace sockets = standins::sockets;

/// The library is started up. When the test is over it is cleaned up, and then nothing of the stack may be left in use.
class ConnectionTest : public HostTest {
protected:
    static constexpr std::uint32_t forReading = 1;
    static constexpr std::uint32_t forWriting = 2;
    /// What the outputs hold before a call, to show that it did not write them.
    static constexpr std::uint32_t untouched = 77;

    struct Request {
        std::uint32_t access = forReading | forWriting;
        bool timestamps = false;
        std::uint32_t byteLimit = 0xFFFFFFFF;
        std::uint32_t valueLimit = 1;
        std::uint32_t readOccurrence = 0;
        std::uint32_t writeOccurrence = 0;
        bool blockingRead = false;
    };

    struct Outcome {
        std::uint32_t code;
        std::uint32_t isError = untouched;

        bool operator==(const Outcome&) const = default;
        friend void PrintTo(const Outcome& outcome, std::ostream* out) {
            *out << std::hex << std::showbase << outcome.code << std::dec << ", isError " << outcome.isError;
        }
    };

    struct Reading {
        Outcome outcome{};
        std::uint64_t quality = untouched;
        QdTimestamp timestamp{};
        std::uint8_t readFlagClear = untouched;
    };

    ConnectionTest();
    ~ConnectionTest() override;

    /// Connects to the test's own variable, and returns once the first events have been delivered.
    std::uint32_t connect(const Request& request) const;
    std::uint32_t connect() const { return connect(Request()); }
    /// Does not wait for the events.
    std::uint32_t startConnecting(const Request& request) const;

    static Reading read(std::uint32_t refnum, const host::Variant& variant);
    static Outcome write(std::uint32_t refnum, const host::Variant& variant);

    /// The test's own variable, as the host and as the engine name it.
    const std::string url;
    const std::wstring path{url.begin(), url.end()};
};

} // namespace zu::test
