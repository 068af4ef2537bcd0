#include "orlix/bxstatic/FormatDisplayValue.h"
#include "tests/orlix/bxstatic/Values.h"
#include "tests/support/FlexSamples.h"
#include "tests/support/TaskAllocations.h"

#include <cmath>

namespace zu::test {
namespace {

using namespace std::string_view_literals;
using hox::exception::UnableToConvert;
using Kind = VarData::Kind;
using Tag = VarData::Tag;
using VarDataConvert = ValueTest;

VarData flexOf(std::string_view serialized) {
    return VarData(hox::FlexData(fromHex(serialized)));
}

VarData hostVariantOf(std::vector<std::uint16_t> descriptor, std::string_view data) {
    return VarData::makeHostVariant(descriptor, fromHex(data));
}

TEST(FormatDisplayValue, GivesSixDigitsAndAShortExponent) {
    const std::pair<double, std::string_view> cases[] = {
        {1.5, "1.5"},       {0, "0"},
        {0.0001, "0.0001"}, {0.00001, "1E-5"},
        {100000, "100000"}, {1234567, "1.23457E+6"},
        {1e20, "1E+20"},    {-2.5e-300, "-2.5E-300"},
        {1e100, "1E+100"},  {-INFINITY, "-INF"},
    };
    for (const auto& [number, expected] : cases) {
        char text[32];
        EXPECT_EQ(orlix::FormatDisplayValue(number, text), std::ssize(expected));
        EXPECT_EQ(text, expected);
    }
}

TEST(FormatDisplayValue, FillsABufferThatIsTooSmallWithAsterisks) {
    char text[] = "untouched";
    EXPECT_EQ(orlix::FormatDisplayValue(123456, std::span(text, 0)), 0);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(orlix::FormatDisplayValue(123456, std::span(text, 6)), -5);
    EXPECT_STREQ(text, "*****");
    EXPECT_EQ(orlix::FormatDisplayValue(123456, std::span(text, 7)), 6);
}

TEST_F(VarDataConvert, GivesTheSameTextNarrowAndWide) {
    const std::pair<VarData, std::string_view> cases[] = {
        {true, "on"},
        {false, "off"},
        {{1234567.0, Tag::Int32}, "1.23457E+6"},
        {{255.9, Tag::BitField}, "0x000000FF"},
        {{-3.0, Tag::BitField}, "0x00000000"},
        {{5e10, Tag::BitField}, "0xFFFFFFFF"},
        {valueOf("11000000 FF000000000000A0"), "0xA0000000000000FF"},
        {"\x80\0x"sv, "\x80\0x"sv},
        {L"\u20AC\0x"sv, "\x80\0x"sv},
        {VarData::makeRaw(fromHex("80 00 78")), "\x80\0x"sv},
        {dictionaryOf({{L"a", 1.0}}), "{a=1}"},
        {VarData::makeDictionary(), ""},
        {VarData(2.5).convertedTo(Kind::TimeValue), "2.5"},
        {VarData(hox::AbsTime::largest), "Unable to display time value"},
        {hostVariantOf({4, 0x03}, "FFFFFFFE"), "-2"},
        {flexOf("08000000 0201 0100"), "on"},
        {VarData(hox::FlexData(std::int64_t{5})), ""},
        {vectorOf({1.0}), ""},
        {{}, ""},
    };
    const TaskAllocations allocations;
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.convertedTo(Kind::AnsiString).getAnsiText(), text);
        EXPECT_EQ(value.toWideString().view(), hox::WString(text).view());
    }
    EXPECT_EQ(allocations.live(), 0);
}

TEST_F(VarDataConvert, ShowsATimeWithItsDateAndMilliseconds) {
    // A quarter of a second after noon on 15 June 2021, UTC.
    const hox::WString text = VarData(hox::AbsTime{1ull << 62, 3706603200}).toWideString();
    EXPECT_LT(text.find(L"2021"), text.find(L":00.250")) << text.c_str();
    EXPECT_NE(text.find(L":00.250"), hox::WString::npos) << text.c_str();
}

TEST_F(VarDataConvert, FollowsTheRuleOfEachTarget) {
    const std::tuple<VarData, Kind, std::string_view> cases[] = {
        {"on", Kind::Raw, "09100000 02000000 6F6E"},
        {L"\u20AC", Kind::Raw, "09100000 01000000 80"},
        {1.0, Kind::Raw, "09100000 00000000"},
        {0.5, Kind::Boolean, "02000000 01"},
        {"2", Kind::Number, "03000000 0000000000000040"},
        {{2.0, Tag::Int8}, Kind::Number, "03000000 0000000000000040"},
        {flexOf("08000000 0001 0200"), Kind::Number, "03000100 0000000000000040"},
        {-0.25, Kind::Time, "0F100000 00000000000000C0 FFFFFFFFFFFFFFFF"},
        {2.0, Kind::TimeValue, "10100000 0000000000000000 0200000000000000"},
        {2.0, Kind::Duration, "04000000 0000000000000000"},
        {"text", Kind::Null, "01000000 0000000000000000"},
        {"text", Kind::Vector, "07300000 00000000"},
        // To its own kind.
        {"text", Kind::AnsiString, "05100000 00000000"},
        {L"text", Kind::WideString, "06100000 00000000"},
        {VarData::makeRaw(fromHex("01")), Kind::Raw, "09100000 00000000"},
        {dictionaryOf({{1.0, 1.0}}), Kind::Dictionary, "0C100000 00000000"},
    };
    for (auto [value, target, body] : cases) {
        value.convertTo(target);
        EXPECT_EQ(bodyOf(value), toHex(fromHex(body)));
    }
}

TEST_F(VarDataConvert, GoesThroughTheHostsFormAndBack) {
    const VarData plain = vectorOf({{-2.0, Tag::Int16}, {3.0, Tag::Int16}});
    VarData value = plain.convertedTo(Kind::HostVariant);
    EXPECT_EQ(value.compare(hostVariantOf({14, 0x40, 1, 0xFFFF, 0xFFFF, 4, 0x02}, "00000002 FFFE 0003")), 0);
    EXPECT_TRUE(value.unwrap());
    EXPECT_EQ(bodyOf(value), bodyOf(plain));

    VarData cutShort = hostVariantOf({4, 0x03}, "00");
    EXPECT_THROW(cutShort.toPlainValue(), hox::exception::SyntaxError);
    EXPECT_FALSE(cutShort.unwrap());
    EXPECT_EQ(cutShort.kind(), Kind::HostVariant);
}

TEST_F(VarDataConvert, GoesThroughFlexDataAndBack) {
    const std::pair<VarData, std::string_view> cases[] = {
        {{}, "06000000 0100"},
        {true, "08000000 0201 0100"},
        {{-2.0, Tag::Int16}, "08000000 0002 FEFF"},
        {{1.5, Tag::Float}, "0A000000 0203 0000C03F"},
        {"abc", "0E000000 0009 03000000 61626300"},
        {VarData(hox::AbsTime{1, 2}), "16000000 0405 0100000000000000 0200000000000000"},
        {vectorOf({true, false, true}), "16000000 0008 0100 06000000 0201 03000000 01000100"},
        {vectorOf({"a", "bc"}), "1E000000 0008 0100 06000000 0009 02000000 010000006100 020000006263"},
        {vectorOf({true, {}}), "20000000 0008 0100 06000000 0209 02000000 0800000002010100 060000000100"},
        {dictionaryOf({{"b", true}, {"a", {7.0, Tag::UInt8}}}),
         "34000000 0108 0200 14000000 0340 0C000000 0009 01000000 6200 0201"
         " 14000000 0340 0C000000 0009 01000000 6100 0101 0100 0700"},
    };
    for (const auto& [value, serialized] : cases) {
        EXPECT_EQ(toHex(value.convertedTo(Kind::Flex).getFlexData().bytes()), toHex(fromHex(serialized)));
        EXPECT_EQ(bodyOf(flexOf(serialized).toPlainValue()), bodyOf(value));
    }
    EXPECT_TRUE(flexOf("0A000000 0209 00000000").toPlainValue().isNull()) << "nested empty data";
    const VarData narrow = dictionaryOf({{"a", vectorOf({"b"})}}), wide = dictionaryOf({{L"a", vectorOf({L"b"})}});
    EXPECT_EQ(bodyOf(narrow.convertedTo(Kind::Flex).flexDataToVarData(true)), bodyOf(wide));
}

TEST_F(VarDataConvert, FlexDataWithoutAPlainValueStaysAsItIs) {
    const VarData integer(hox::FlexData(std::int64_t{-2}));
    for (VarData value : {integer, flexOf(flex::waveform), flexOf("12000000 0008 0100 06000000 0003 00000000"),
                          dictionaryOf({{"a", integer}}).convertedTo(Kind::Flex)}) {
        const std::string before = bodyOf(value);
        EXPECT_THROW(value.toPlainValue(), UnableToConvert);
        EXPECT_FALSE(value.unwrap());
        value.convertTo(Kind::Flex);
        EXPECT_EQ(bodyOf(value), before);
    }
}

TEST_F(VarDataConvert, AFailureChangesNothing) {
    VarData wrapped = dictionaryOf({{"a", 1.0}}).convertedTo(Kind::Flex);
    EXPECT_THROW(wrapped.convertTo(Kind::HostVariant), UnableToConvert);
    EXPECT_EQ(wrapped.kind(), Kind::Flex);

    // Running out of memory while unwrapping must not pass for a value that has no text.
    VarData value = hostVariantOf({8, 0x30, 0xFFFF, 0xFFFF}, "00000002 6869");
    for (std::int64_t n = 1; value.kind() == Kind::HostVariant; ++n) {
        TaskAllocations allocations;
        allocations.failNth(n);
        try {
            value.convertTo(Kind::WideString);
        } catch (const std::bad_alloc&) {
            EXPECT_EQ(allocations.live(), 0);
        }
    }
    EXPECT_EQ(value.getWideText(), L"hi");
}

} // namespace
} // namespace zu::test
