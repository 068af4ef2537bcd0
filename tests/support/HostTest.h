#pragma once

#include "standins/host/Host.h"
#include "zu_vantor_qd.h"

#include <gtest/gtest.h>

namespace zu::test {

namespace host = standins::host;

/// For comparing a result with a literal such as 0x8ABC700F.
constexpr std::int32_t code(std::uint32_t literal) {
    return static_cast<std::int32_t>(literal);
}

/// The test is the host program, and the code under test has been told the host's module (link `qdrt`). When the test
/// is over and the members of a derived fixture are gone, the program stops, and then no host handle or variant may be
/// left or have been misused.
class HostTest : public testing::Test {
protected:
    HostTest() { SetQDRTModule(host::module()); }

    ~HostTest() override {
        host::failNthAllocation(0);
        host::stopProgram();
        host::setSessionAvailable(true);
        EXPECT_EQ(host::liveHandles(), 0) << "host handles leaked";
        EXPECT_EQ(host::liveVariants(), 0) << "host variants leaked";
        EXPECT_EQ(host::misuses(), 0) << "host memory was freed twice or overrun";
    }
};

} // namespace zu::test
