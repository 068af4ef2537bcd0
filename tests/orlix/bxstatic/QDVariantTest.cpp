#include "orlix/bxstatic/QDVariantToVarData.h"
#include "orlix/bxstatic/VarDataToQDVariant.h"

#include "tests/orlix/bxstatic/Values.h"
#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "zu/hox/AbsTime.h"

namespace {

using namespace zu::hox;
using namespace zu::hox::exception;
using namespace zu::test;
using Context = QDVariantContext;
using Kind = VarData::Kind;
using Tag = VarData::Tag;
using Words = std::vector<std::uint16_t>;
using QDVariant = ValueTest;

Words arrayOf(const Words& element) {
    Words record{static_cast<std::uint16_t>(10 + element.front()), 0x0040, 1, 0xFFFF, 0xFFFF};
    record.insert(record.end(), element.begin(), element.end());
    return record;
}

std::string repeated(const std::string& piece, int count) {
    std::string result;
    while (count-- > 0) result += piece;
    return result;
}

const Words text{8, 0x0030, 0xFFFF, 0xFFFF};
const Words variant{4, 0x0053};

VarData read(const Words& descriptor, const std::string& data, Context context = Context::Plain, bool wide = false) {
    return QDVariantToVarData(descriptor, fromHex(data), context, wide);
}

std::pair<Words, Bytes> flattened(const VarData& value, std::string_view name = {}) {
    const auto [words, bytes] = VarDataToQDVariant::measure(value, name);
    std::pair result{Words(words, 0xEEEE), Bytes(bytes, 0xEE)};
    VarDataToQDVariant::flatten(value, result.first, result.second, name);
    return result;
}

TEST_F(QDVariant, WritesAndReadsEveryTypeThatHasAValue) {
    const struct {
        VarData value;
        Words descriptor;
        const char* data;
    } cases[] = {
        {{}, {4, 0x0000}, ""},
        {true, {4, 0x0021}, "01"},
        {{-2.0, Tag::Int8}, {4, 0x0001}, "FE"},
        {{-2.0, Tag::Int16}, {4, 0x0002}, "FFFE"},
        {{-2.0, Tag::Int32}, {4, 0x0003}, "FFFFFFFE"},
        {{254.0, Tag::UInt8}, {4, 0x0005}, "FE"},
        {{65534.0, Tag::UInt16}, {4, 0x0006}, "FFFE"},
        {{4294967294.0, Tag::UInt32}, {4, 0x0007}, "FFFFFFFE"},
        {{1.5, Tag::Float}, {4, 0x0009}, "3FC00000"},
        {1.5, {4, 0x000A}, "3FF8000000000000"},
        {"", text, "00000000"},
        {{"h\0i", 3}, text, "00000003 680069"},
        {VarData(AbsTime{.fraction = 0x8000000000000001, .seconds = -2}),
         {4, 0x0054},
         "FFFFFFFFFFFFFFFE 8000000000000001"},
        {vectorOf({1.0, 2.0}),
         {14, 0x0040, 1, 0xFFFF, 0xFFFF, 4, 0x000A},
         "00000002 3FF0000000000000 4000000000000000"},
        {vectorOf({{}, {}, {}}), arrayOf({4, 0x0000}), "00000003"},
        {vectorOf({vectorOf({"a", "bc"}), vectorOf({"d"})}), arrayOf(arrayOf(text)),
         "00000002 00000002 00000001 61 00000002 6263 00000001 00000001 64"},
    };
    for (const auto& [value, descriptor, data] : cases) {
        SCOPED_TRACE(data);
        EXPECT_EQ(flattened(value), std::pair(descriptor, fromHex(data)));
        const VarData back = read(descriptor, data);
        EXPECT_EQ(bodyOf(back), bodyOf(value));
    }
}

TEST_F(QDVariant, WritesWhatTheHostCannotHoldAsTheNearestItCan) {
    const std::pair<VarData, const char*> cases[] = {
        {{300.7, Tag::UInt8}, "2C"},
        {{0x1p32 + 5, Tag::UInt8}, "05"},
        {{0x1p32 + 5, Tag::Int16}, "0000"},
        {{1e20, Tag::Int32}, "80000000"},
        {{-1.0, Tag::UInt32}, "FFFFFFFF"},
        {vectorOf({VarData::makeBitField(1), {2.0, Tag::UInt32}}), "00000002 00000001 00000002"},
        {L"hi", "00000002 6869"},
        {VarData::makeRaw(fromHex("00FF")), "00000002 00FF"},
    };
    for (const auto& [value, data] : cases) EXPECT_EQ(flattened(value).second, fromHex(data)) << data;
}

TEST_F(QDVariant, CarriesNamesOfEveryLength) {
    EXPECT_EQ(flattened(true, "ab").first, (Words{8, 0x4021, 0x0261, 0x6200}));
    for (const std::string& name : {std::string("a"), std::string("ab"), std::string(255, '\xE9')}) {
        const auto [descriptor, data] = flattened(vectorOf({true}), name);
        String back;
        QDVariantToVarData(descriptor, data, Context::Plain, false, &back);
        EXPECT_EQ(back.view(), name);
    }
    EXPECT_THROW(flattened(true, std::string(256, 'x')), UnableToConvert);
}

TEST_F(QDVariant, RefusesToWriteValuesWithoutOneHostType) {
    for (const VarData& value : {vectorOf({}), VarData::makeDictionary(), VarData::makeEmpty(Kind::UInt64),
                                 VarData::makeEmpty(Kind::TimeValue), VarData(1.0, Tag{9}), vectorOf({"a", L"b"}),
                                 vectorOf({vectorOf({true}), vectorOf({})})}) {
        EXPECT_THROW(VarDataToQDVariant::measure(value), UnableToConvert) << value.typeWord();
    }
    for (const VarData& value : {vectorOf({1.0, {2.0, Tag::Int32}}), vectorOf({vectorOf({true}), vectorOf({"a"})})}) {
        EXPECT_NO_THROW(VarDataToQDVariant::measure(value));
        EXPECT_THROW(flattened(value), UnableToConvert);
    }

    Words words(2);
    Bytes bytes(7);
    EXPECT_THROW(VarDataToQDVariant::flatten("", words, bytes), BufferOverflow);
    EXPECT_THROW(VarDataToQDVariant::flatten(1.0, words, bytes), BufferOverflow);
}

TEST_F(QDVariant, ReadsAnEmptyArrayAsNullAndStillFindsItsName) {
    String name;
    const Words named{16, 0x4040, 1, 0xFFFF, 0xFFFF, 4, 0x000A, 0x0178};
    EXPECT_TRUE(QDVariantToVarData(named, fromHex("00000000"), Context::Plain, false, &name).isNull());
    EXPECT_EQ(name.view(), "x");
}

TEST_F(QDVariant, ReadsAClusterByTheNamesOfItsElements) {
    // The first element has a spare word and flags that mean nothing, and the last repeats its name.
    const Words cluster{32,     0x0050, 3,      8,      0xC105, 0x0161, 0xEEEE, 12,
                        0x4030, 0xFFFF, 0xFFFF, 0x0262, 0x6300, 6,      0x4021, 0x0161};
    const VarData value = read(cluster, "07 00000001 78 02", Context::Cluster);
    EXPECT_EQ(value.size(), 2u);
    EXPECT_EQ(value.getEntry("a").compare(true), 0);
    EXPECT_EQ(value.getEntry("bc").getAnsiText(), "x");
}

TEST_F(QDVariant, ReadsAVariantsAttributesAsDictionariesWithWideTexts) {
    const VarData value = read(variant,
                               "00000038 0004 0000 00000002"
                               "00000001 61 00000016 0008 0030 FFFF FFFF 00000002 6869 00000000"
                               "00000001 62 0000000C 0004 0000 00000000",
                               Context::Variant, true);
    EXPECT_EQ(value.size(), 2u);
    EXPECT_EQ(value.getEntry(L"a").getWideText(), L"hi");
    EXPECT_EQ(value.getEntry(L"b").kind(), Kind::Dictionary);
    EXPECT_EQ(value.getEntry(L"b").size(), 0u);
}

struct Input {
    Words descriptor;
    const char* data = "00000001 00000000 00000000";
    Context context = Context::Plain;
};

TEST_F(QDVariant, RefusesToReadTypesThatHaveNoValueOrNoPlace) {
    const Input cases[] = {
        {{4, 0x0004}},
        {{4, 0x0008}},
        {{2, 0x0008}},
        // A record too short for its type part is refused for what that part holds.
        {{4, 0x0030, 0, 0}},
        {{4, 0x0040, 2, 0xFFFF, 0xFFFF, 4, 0x000A}},
        {{10, 0x0040, 1, 0xFFFF, 0xFFFF, 4, 0x0008}},
        {{8, 0x0030, 0xFFFF, 0x0010}},
        {{14, 0x0040, 2, 0xFFFF, 0xFFFF, 4, 0x000A}},
        {{14, 0x0040, 1, 0x0000, 0xFFFF, 4, 0x000A}},
        {{6, 0x0050, 0}},
        {{6, 0x0050, 0}, "", Context::Variant},
        {{10, 0x0050, 1, 4, 0x0000}, "", Context::Cluster},
        {{12, 0x0050, 1, 6, 0x4000, 0x0000}, "", Context::Cluster},
        {variant, "0000000C 0004 0000 00000000"},
        {variant, "0000000D 0004 0021 01 00000000", Context::Variant},
        {variant, "0000000D 0004 0021 01 00000001", Context::Variant},
    };
    for (const auto& [descriptor, data, context] : cases) {
        EXPECT_THROW(read(descriptor, data, context), UnableToConvert) << testing::PrintToString(descriptor) << data;
    }
}

TEST_F(QDVariant, RefusesMalformedLengthsAndCountsThatNothingBacks) {
    const Input cases[] = {
        {{0, 0x0003}},
        {{2, 0x0003}},
        {{5, 0x0003, 0}},
        {{20, 0x0003, 0, 0, 0, 0}},
        {{6, 0x4021, 0x0261, 0x6200}},
        {{4, 0x0030, 0xFFFF}},
        {{4, 0x0030, 0xFFFF, 0xFFFF}, "00000001 61"},
        {{10, 0x0040, 1, 0xFFFF, 0xFFFF, 4, 0x0003}},
        {{4, 0x000A}, "00000000"},
        {text, "FFFFFFFF 61"},
        {arrayOf({4, 0x0005}), "80000000"},
        {arrayOf({4, 0x0005}), "7FFFFFFF 01"},
        {arrayOf({4, 0x0000}), "7FFFFFFF"},
        {arrayOf({6, 0x0050, 0}), "7FFFFFFF", Context::Cluster},
        {arrayOf(arrayOf({4, 0x0000})), "00000002 00001000 00001000"},
        {variant, "00000003 0004 0000 00000000", Context::Variant},
        {variant, "0000000D 0004 0000 00000000", Context::Variant},
        {variant, "0000000C 0004 0000 FFFFFFFF", Context::Variant},
    };
    for (const auto& [descriptor, data, context] : cases) {
        EXPECT_THROW(read(descriptor, data, context), SyntaxError) << testing::PrintToString(descriptor) << data;
    }
}

TEST_F(QDVariant, BoundsValuesWithoutDataByWhatTheValueCarriesAndSoReadsItsOwnWrittenForm) {
    // One element holding voids: the two counts carry eight bytes, which with 4096 allow 4104 voids. What lies around
    // the value buys it none: unused data, a spare word, or empty arrays, which read as voids and are written so.
    const Words exact{24, 0x0040, 1, 0xFFFF, 0xFFFF, 14, 0x0040, 1, 0xFFFF, 0xFFFF, 4, 0x0000};
    const Words padded{26, 0x0040, 1, 0xFFFF, 0xFFFF, 14, 0x0040, 1, 0xFFFF, 0xFFFF, 4, 0x0000, 0xEEEE};
    const Words emptyArrays = arrayOf(arrayOf(arrayOf({4, 0x000A})));
    const std::string manyEmptyArrays = repeated("00000000", 4104);
    const struct {
        Words descriptor;
        std::string data;
        bool isRead;
    } cases[] = {
        {exact, "00000001 00001008", true},
        {exact, "00000001 00001008 EE", true},
        {padded, "00000001 00001008", true},
        {emptyArrays, "00000001 00001008" + manyEmptyArrays, true},
        {exact, "00000001 00001009", false},
        {exact, "00000001 00001009 EE", false},
        {exact, "00000001 00001021 EE", false},
        {padded, "00000001 00001009", false},
        {emptyArrays, "00000001 00001009 00000000" + manyEmptyArrays, false},
    };
    for (const auto& [descriptor, data, isRead] : cases) {
        SCOPED_TRACE(data.substr(0, 20));
        if (!isRead) {
            EXPECT_THROW(read(descriptor, data), SyntaxError);
            continue;
        }
        const VarData value = read(descriptor, data);
        const auto [words, bytes] = flattened(value);
        EXPECT_EQ(words, exact);
        EXPECT_EQ(toHex(bytes), "00 00 00 01 00 00 10 08");
        EXPECT_EQ(bodyOf(QDVariantToVarData(words, bytes)), bodyOf(value));
    }
}

TEST_F(QDVariant, BoundsValuesWithoutDataByAllThatTheValueCarriesInWhateverOrderItCarriesIt) {
    // Rows of voids: the 122 counts carry 488 bytes, which with 4096 allow 4584 voids, wherever the long row stands.
    // Empty rows, which carry nothing, may likewise come before the row whose bytes allow them: 96 bytes and two
    // counts allow 4200.
    const Words voidRows = arrayOf(arrayOf({4, 0x0000}));
    const Words byteRows = arrayOf(arrayOf({4, 0x0005}));
    const std::string shortRows = repeated("00000001", 120);
    const std::string emptyRows = repeated("00000000", 4200);
    const std::string fullRow = "00000060" + repeated("EE", 96);
    const struct {
        const Words& descriptor;
        std::string data;
        std::uint32_t rows; // 0 where it is refused
    } cases[] = {
        {voidRows, "00000079 00001170" + shortRows, 121},
        {voidRows, "00000079" + shortRows + "00001170", 121},
        {voidRows, "00000079 00001171" + shortRows, 0},
        {voidRows, "00000079" + shortRows + "00001171", 0},
        {byteRows, "00001069" + emptyRows + fullRow, 4201},
        {byteRows, "00001069" + fullRow + emptyRows, 4201},
        {byteRows, "00001069" + emptyRows + "0000005F" + repeated("EE", 95), 0},
    };
    for (const auto& [descriptor, data, rows] : cases) {
        SCOPED_TRACE(data.substr(0, 30));
        if (rows == 0) {
            EXPECT_THROW(read(descriptor, data), SyntaxError);
            continue;
        }
        const VarData value = read(descriptor, data);
        EXPECT_EQ(value.size(), rows);
        // Rows of which some are empty have no written form.
        if (descriptor != voidRows) continue;
        const auto [words, bytes] = flattened(value);
        EXPECT_EQ(bodyOf(QDVariantToVarData(words, bytes)), bodyOf(value));
    }
}

TEST_F(QDVariant, RefusesMoreThan256LevelsOfNesting) {
    Words arrays{4, 0x0000};
    for (int level = 0; level < 256; ++level) arrays = arrayOf(arrays);
    EXPECT_EQ(read(arrays, repeated("00000001", 256)).size(), 1u);
    EXPECT_THROW(read(arrayOf(arrays), repeated("00000001", 257)), SyntaxError);

    const std::string innermost = "0000000C 0004 0000 00000000";
    for (const int levels : {200, 20000}) {
        const std::string attributes = repeated("00000004 0004 0000 00000001 00000000", levels) + innermost;
        const std::string variants = repeated("00000004 0004 0053", levels) + innermost + repeated("00000000", levels);
        for (const std::string& data : {attributes, variants}) {
            EXPECT_EQ(messageOf<SyntaxError>([&] { read(variant, data, Context::Variant); }),
                      levels == 200 ? "(nothing thrown)" : "SyntaxError");
        }
    }
}

} // namespace
