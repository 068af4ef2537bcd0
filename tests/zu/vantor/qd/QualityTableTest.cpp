/*
 * Pins down how a 64-bit quality word and a signed code are reduced to one code, judged good or
 * bad, narrowed to a buffer warning, or spread over a list of statuses. Negative codes and error
 * bits take precedence over positive codes and warning bits.
 */
#include "zu/vantor/qd/QualityTable.h"

#include "tests/support/HostTest.h"

namespace zu::vantor::qd {
namespace {

using test::code;

TEST(QualityTable, GivesTheOneCodeThatSaysMost) {
    const struct {
        std::uint64_t quality;
        std::int32_t code;
        std::uint32_t expected;
        bool good;
    } cases[] = {
        {0, 0, 0, true},
        {0x20, -5, 0xFFFFFFFB, false},
        {0x20 | 0x40, 0, 0x8BBB0005, false},
        {0x20 | 0x2 | 0x400000, 7, 0x8BBB0012, false},
        {0x8000000, 0, 0x8BBB0036, false},
        {0x40, 0, 0x8BBB0006, true},
        {0x40, 0x0ABC7002, 0x0ABC7002, true},
        {0x1 | 0x20000, 0, 0x8BBB000D, true},
        {0x100000000 | 0x200000000, 0, 0x8BBB003B, true},
        {0x100 | 0x80000000, 0, 0x0001036A, true},
        {0xFFFFFFE080000000, 0, 0, true},
        {0x20000E00, 7, 7, true},
    };
    // A negative code beats an error bit (0x20 with -5 gives -5), and a positive code beats a mere
    // warning bit (0x40 with 0x0ABC7002).
    for (const auto& row : cases) {
        EXPECT_EQ(codeFromQuality(row.quality, row.code), code(row.expected)) << std::hex << row.quality;
        EXPECT_EQ(isGoodQuality(row.quality, row.code), row.good) << std::hex << row.quality;
    }
}

TEST(QualityTable, KnowsExactlyWhichBitsAreErrors) {
    std::uint64_t errors = 0;
    // Shifting the top bit out leaves 0, which ends the loop after all 64 bits.
    for (std::uint64_t bit = 1; bit != 0; bit <<= 1) errors |= isGoodQuality(bit, 0) ? 0 : bit;
    EXPECT_EQ(errors, 0x5FFDC0BEu);
}

TEST(QualityTable, BufferWarningsYieldToAnythingGraver) {
    EXPECT_EQ(readWarningCode(0x1, 7), 0x0ABC7002);
    EXPECT_EQ(readWarningCode(0, -5), -5);
    for (const std::uint64_t quality : {0x20, 0x40, 0x20000}) EXPECT_EQ(readWarningCode(quality, 0), 0);

    EXPECT_EQ(writeWarningCode(0x0ABC0130, 0x40, 0), 0x0ABC7003);
    EXPECT_EQ(writeWarningCode(0x0ABC0131, 0, 0), 0x0ABC7004);
    EXPECT_EQ(writeWarningCode(1, 0, 7), 7);
    // Bit 0x20 is an error, so the write warning gives way to 0; bit 0x40 above does not suppress
    // it.
    EXPECT_EQ(writeWarningCode(0x0ABC0130, 0x20, 0), 0);
    EXPECT_EQ(writeWarningCode(0x0ABC0130, 0, -5), -5);
}

TEST(QualityTable, AppendsEveryStatusOfAQuality) {
    hox::Vector<ErrorStatus> statuses;
    qualityCodes(0x21 | 0x80000000, 0x0ABC0130, &statuses);
    qualityCodes(0, 0, &statuses);
    qualityCodes(0, -5, &statuses);
    qualityCodes(0x21, -5, nullptr);
    // The code comes first, then the error with flag 1, then the warning with flag 0. Later calls
    // append, and quality 0 with code 0 adds nothing.
    EXPECT_EQ(statuses,
              (hox::Vector<ErrorStatus>{{0x0ABC0130, 0}, {code(0x8BBB0005), 1}, {code(0x8BBB0000), 0}, {-5, 1}}));
}

} // namespace
} // namespace zu::vantor::qd
