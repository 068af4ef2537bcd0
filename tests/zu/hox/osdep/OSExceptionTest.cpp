#include "zu/hox/osdep/OSException.h"

#include <cerrno>

#include <gtest/gtest.h>
#include <windows.h>

namespace zu::hox::osdep {
namespace {

TEST(WinError, MapsSystemErrorsToTheHostsCodes) {
    const std::pair<std::uint32_t, std::int64_t> cases[] = {
        {0, 0},  {2, 7},   {3, 7},     {15, 7},  {4, 11}, {5, 0x80070005}, {6, 1},
        {87, 1}, {8, 2},   {14, 2},    {11, 23}, {16, 8}, {19, 8},         {32, 8},
        {33, 8}, {20, 37}, {23, -508}, {38, 4},  {39, 9}, {80, -98},       {1460, 42},
    };
    for (const auto& [error, code] : cases)
        EXPECT_EQ(WinError(error).code(), static_cast<std::uint32_t>(code)) << error;
}

TEST(WinError, TakesTheLastErrorAndTheSystemsSentence) {
    SetLastError(2);
    const WinError error;
    EXPECT_EQ(error.osError(), 2u);
    EXPECT_STREQ(error.what(), "File not found");
    EXPECT_STREQ(WinError(0x2FFFFFFF).what(), "Unknown error");
}

TEST(PosixError, KnowsOnlyAMissingFile) {
    errno = 2;
    const PosixError missing;
    EXPECT_EQ(missing.code(), 7u);
    EXPECT_STREQ(missing.what(), "No such file or directory");
    errno = 13;
    EXPECT_EQ(PosixError().code(), 42u);
}

} // namespace
} // namespace zu::hox::osdep
