#pragma once

#include "standins/host/Host.h"
#include "zu_vantor_qd.h"

#include <gtest/gtest.h>

namespace zu::test {

namespace host = standin::host;

/// For comparing a result with a literal such as 0x8ABC700F.
constexpr std::int32_t code(std::uint32_t literal) {
    return static_cast<std::int32_t>(literal);
}

/// The test is the host program. The built DLL and the host are loaded, and the library has been told the host's
/// module; call exports by their names. When the test is over and the members of a derived fixture are gone, the
/// program stops, and then no host handle or variant may be left or have been misused.
class ExportTest : public testing::Test {
protected:
    ExportTest();
    ~ExportTest() override;
};

} // namespace zu::test
