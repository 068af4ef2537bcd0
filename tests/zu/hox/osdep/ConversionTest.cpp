#include "zu/hox/osdep/CodePage.h"
#include "zu/hox/osdep/IntegerToString.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/StringToNumber.h"

#include <optional>

#include <gtest/gtest.h>

namespace zu::hox::osdep {
namespace {

using exception::UnableToConvert;

constexpr std::nullopt_t refused = std::nullopt;

template <class T>
std::optional<T> attempt(auto conversion) {
    try {
        return conversion();
    } catch (const UnableToConvert&) {
        return refused;
    }
}

TEST(StringToInteger, IsLenientOrStrict) {
    const struct {
        const char* text;
        std::uint32_t base;
        std::optional<std::uint32_t> lenient, strict;
    } cases[] = {
        {"+42", 10, 42, 42},
        {" 42abc", 10, 42, refused},
        {"", 10, 0, refused},
        {"-", 10, 0, refused},
        {"-1", 10, 0xFFFFFFFF, 0xFFFFFFFF},
        {"4294967295", 10, 4294967295, 4294967295},
        {"4294967296", 10, refused, refused},
        {"-0x1f", 16, 31, 31},
        {"0x", 16, 0, refused},
        {"Zz", 36, 1295, 1295},
        {"1:", 36, 1, refused},
        {"0", 1, refused, refused},
        {"0", 37, refused, refused},
    };
    for (const auto& row : cases) {
        const auto parse = [&](Parsing how) {
            return attempt<std::uint32_t>(
                [&] { return StringToInteger<std::uint32_t>(String(row.text), row.base, how); });
        };
        EXPECT_EQ(parse(Parsing::Lenient), row.lenient) << row.text;
        EXPECT_EQ(parse(Parsing::Strict), row.strict) << row.text;
    }
}

TEST(StringToInteger, KnowsTheRangeOfEachWidth) {
    EXPECT_EQ(StringToInteger<std::uint8_t>(String("255")), 255);
    EXPECT_THROW(StringToInteger<std::uint8_t>(String("256")), UnableToConvert);
    EXPECT_THROW(StringToInteger<std::uint64_t>(WString(L"18446744073709551616")), UnableToConvert);
    EXPECT_EQ(StringToInteger<std::int64_t>(WString(L"-9223372036854775808")), INT64_MIN);
    EXPECT_THROW(StringToInteger<std::int64_t>(WString(L"9223372036854775808")), UnableToConvert);
    EXPECT_THROW(StringToInteger<std::int64_t>(WString(L"-9223372036854775809")), UnableToConvert);
}

TEST(StringToFloat, ReadsALeadingDecimalNumber) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" +1.5", 1.5}, {"1,5", 1},       {"-.5E+2 V", -50}, {"1e2e", 100},      {"0x10", 0},      {"x", refused},
        {"", refused},  {"--1", refused}, {"1e", refused},   {"1e999", refused}, {"inf", refused}, {"nan", refused},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(attempt<double>([&] { return StringToFloat(row.first); }), row.second) << row.first;
    }
    EXPECT_THROW(StringToFloat("1", "no such locale"), UnableToConvert);
}

TEST(StringToBoolean, KnowsTrueAndOn) {
    for (const char* text : {"TRUE", "On"}) EXPECT_TRUE(StringToBoolean(text)) << text;
    for (const char* text : {"false", "off", "yes", "1", " true", ""}) EXPECT_FALSE(StringToBoolean(text)) << text;
}

TEST(IntegerToString, ShowsASignInBaseTenOnly) {
    EXPECT_EQ(IntegerToString(0u).view(), L"0");
    EXPECT_EQ(IntegerToString(std::int64_t{INT64_MIN}).view(), L"-9223372036854775808");
    EXPECT_EQ(IntegerToString(std::int64_t{-255}, 16).view(), L"FFFFFFFFFFFFFF01");
    EXPECT_EQ(IntegerToString(std::uint64_t{UINT64_MAX}, 2).view(), std::wstring(64, L'1'));
    EXPECT_THROW(IntegerToString(1u, 1), UnableToConvert);
}

TEST(CodePage, ConvertsByExactLocaleName) {
    wchar_t wide[1];
    char narrow[2];
    EXPECT_EQ(AnsiToWide("\x82\xA0", "cp932", wide), 1u);
    EXPECT_EQ(wide[0], 0x3042);
    EXPECT_EQ(WideToAnsi(L"\x3042", "cp932"), 2u);
    EXPECT_EQ(WideToAnsi(L"\x3042", "US-ASCII", narrow), 1u);
    EXPECT_THROW(AnsiToWide("a", "CP932"), exception::InvalidLocale);
    EXPECT_THROW(AnsiToWide("ab", "", wide), WinError);
    EXPECT_THROW(AnsiToWide("ab", "", {}), WinError);
}

} // namespace
} // namespace zu::hox::osdep
