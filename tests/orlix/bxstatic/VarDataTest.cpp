#include "tests/orlix/bxstatic/Values.h"
#include "tests/support/Expect.h"
#include "tests/support/TaskAllocations.h"

#include <cmath>

namespace zu::test {
namespace {

using namespace std::string_view_literals;
using Kind = VarData::Kind;
using Tag = VarData::Tag;
using VarDataValue = ValueTest;

TEST_F(VarDataValue, EachConstructorGivesItsTypeWord) {
    const std::pair<VarData, std::uint32_t> cases[] = {
        {{}, 1},
        {true, 2},
        {1.5, 3},
        {{1.5, Tag::Int16}, 0x20003},
        {VarData::makeBitField(0xFFFFFFFF), 0x80003},
        {"a", 0x1005},
        {hox::WString(L"a"), 0x1006},
        {VarData::makeRaw(fromHex("00")), 0x1009},
        {VarData::makeDictionary(), 0x100C},
        {VarData(hox::AbsTime{}), 0x100F},
        {VarData::makeHostVariant({}, {}), 0x1012},
        {VarData(hox::FlexData()), 0x1013},
        {vectorOf({true}), 0x3007},
    };
    for (const auto& [value, typeWord] : cases) EXPECT_EQ(value.typeWord(), typeWord);
    EXPECT_EQ(VarData::makeBitField(0xFFFFFFFF).getDouble(), 4294967295.0);
}

TEST_F(VarDataValue, InlineKindsAndEmptyTextsHaveNoPayload) {
    const VarData values[] = {{}, true, 1.5, "", static_cast<const wchar_t*>(nullptr), {"abc", 0}, hox::String()};
    EXPECT_EQ(payloads.live, 0);
    EXPECT_STREQ(values[3].ansiTextPtr(), "");
    EXPECT_STREQ(values[4].wideTextPtr(), L"");
}

TEST_F(VarDataValue, CopiesShareOnePayloadAndMayBeAssignedFromInsideIt) {
    VarData value = dictionaryOf({{1.0, "a\0b"sv}});
    const VarData copy = value.getEntry(1.0);
    EXPECT_EQ(payloads.live, 2);
    value = value.getEntry(1.0);
    EXPECT_EQ(payloads.live, 1);
    EXPECT_EQ(value.ansiTextPtr(), copy.ansiTextPtr());
    EXPECT_EQ(value.getAnsiString().view(), "a\0b"sv);
    EXPECT_EQ(value.size(), 3u);
}

TEST_F(VarDataValue, ConvertsToBooleansAndNumbersByKind) {
    const std::tuple<VarData, bool, double> cases[] = {
        {{}, false, 0},
        {valueOf("08000000 0100000000000000"), false, 0},
        {true, true, 1},
        {-0.25, true, -0.25},
        {valueOf("04000000 00004F91944E0000"), true, 1},
        // Rounding would give 2^64.
        {valueOf("04000000 FFFFFFFFFFFFFFFF"), true, 0x1.FFFFFFFFFFFFFp63 / 8.64e13},
        {valueOf("0D000000 0000000001000000"), true, 0},
        {valueOf("11000000 0000000000000080"), true, 0x1p63},
        {L"12", true, 12},
        {VarData(hox::AbsTime{1ull << 63, 7}), true, 7.5},
    };
    for (const auto& [value, flag, number] : cases) {
        EXPECT_EQ(value.toBool(), flag) << bodyOf(value);
        EXPECT_EQ(value.toDouble(), number) << bodyOf(value);
    }
}

TEST_F(VarDataValue, TruncatesAndClampsToIntegers) {
    const std::tuple<double, std::int64_t, std::uint32_t> cases[] = {
        {-1.5, -1, 0},
        {7.9, 7, 7},
        {3e9, 3000000000, 3000000000},
        {4294967296.7, 4294967296, 4294967295},
        {1e19, INT64_MIN, 4294967295},
        {NAN, INT64_MIN, 4294967295},
    };
    for (const auto& [number, truncated, clamped] : cases) {
        EXPECT_EQ(VarData(number).toInt64(), truncated) << number;
        EXPECT_EQ(VarData(number).clampToUInt32(), clamped) << number;
    }
}

TEST_F(VarDataValue, OrdersByKindAndThenByValue) {
    const VarData ascending[] = {{},
                                 false,
                                 true,
                                 -1.0,
                                 2.0,
                                 valueOf("11000000 0100000000000000"),
                                 valueOf("11000000 00000000000000FF"),
                                 "",
                                 "a",
                                 "b",
                                 L"",
                                 dictionaryOf({{1.0, false}}),
                                 dictionaryOf({{1.0, true}}),
                                 vectorOf({}),
                                 vectorOf({1.0}),
                                 vectorOf({1.0, 1.0})};
    for (const VarData& a : ascending) {
        for (const VarData& b : ascending) EXPECT_EQ(a.compare(b) <=> 0, &a <=> &b) << bodyOf(a) << ", " << bodyOf(b);
    }
    EXPECT_EQ(VarData(true).compare(0.0), -1);
    EXPECT_EQ(VarData(5.0, Tag::Int8).compare(5.0), 0);
    EXPECT_EQ(VarData(NAN).compare(5.0), 0);
    EXPECT_EQ(VarData("a").compare("a"), 0);
    EXPECT_EQ(valueOf("01000000 0100000000000000").compare({}), 0);
}

TEST_F(VarDataValue, ComparesNestedContainersOncePerLevel) {
    // Cells, vectors and dictionaries in turn around a number. Kept shallow, so that comparing twice per level, which
    // doubles the work with each one, fails here within a second instead of running for days.
    constexpr int levels = 21;
    const auto nested = [](const std::string& number) {
        const std::string around[] = {"0A100000 0100 0200", "07300000 01000000", "0C100000 01000000 0200000001"};
        std::string body = "03000000 " + number;
        for (int level = 0; level < levels; ++level) body.insert(0, around[level % 3]);
        return valueOf(body);
    };
    const VarData one = nested("000000000000F03F"), alsoOne = nested("000000000000F03F"),
                  two = nested("0000000000000040");

    payloads.comparisons = 0;
    EXPECT_EQ(one.compare(alsoOne), 0);
    EXPECT_EQ(one.compare(two), -1);
    EXPECT_EQ(two.compare(one), 1);
    EXPECT_LE(payloads.comparisons, 3 * levels);
}

TEST_F(VarDataValue, AnotherKindGivesNothingOrATypeError) {
    VarData wide = L"text";
    EXPECT_FALSE(wide.getDouble() || wide.getTime() || wide.ansiTextPtr() || wide.getRawBytes() || wide.getCell());
    EXPECT_FALSE(wide.unwrap());
    EXPECT_TRUE(wide.getElement(0).isNull() && wide.elements().empty());
    EXPECT_EQ(messageOf<TypeErrorException>([&] { wide.getAnsiString(); }), "VarData type error");
    EXPECT_THROW(VarData("").getWideString(), TypeErrorException);
    EXPECT_THROW(wide.getFlexData(), TypeErrorException);
    EXPECT_THROW(wide.toPlainValue(), TypeErrorException);
    EXPECT_THROW(wide.flexDataToVarData(true), TypeErrorException);
    EXPECT_THROW(wide.findEntry(1.0), TypeErrorException);
    EXPECT_THROW(VarData().setEntry(1.0, true), TypeErrorException);
    EXPECT_THROW(wide.begin(), TypeErrorException);
}

TEST_F(VarDataValue, ANullPayloadIsTheEmptyValueOfEveryKind) {
    for (const std::uint16_t kind : {0x1005, 0x1006, 0x1009, 0x100A, 0x100C, 0x100F, 0x1010, 0x1012, 0x1013, 0x3007}) {
        SCOPED_TRACE(kind);
        VarData empty = VarData::makeEmpty(Kind{kind});
        EXPECT_FALSE(empty.toBool() || empty.toDouble() || empty.size() || empty.compare(empty) || empty.unwrap());
        EXPECT_NO_THROW(empty.toWideString());
        EXPECT_EQ(valueOf(bodyOf(empty)).size(), 0u);
    }
    EXPECT_EQ(VarData::makeEmpty(Kind::Time).getTime(), hox::AbsTime{});
    EXPECT_TRUE(VarData::makeEmpty(Kind::Flex).getFlexData().empty());
    EXPECT_TRUE(VarData::makeEmpty(Kind::Flex).toPlainValue().isNull());
    EXPECT_TRUE(VarData::makeEmpty(Kind::Flex).flexDataToVarData(true).isNull());
    EXPECT_TRUE(VarData::makeEmpty(Kind::HostVariant).toPlainValue().isNull());

    VarData dictionary = VarData::makeEmpty(Kind::Dictionary);
    EXPECT_TRUE(dictionary.begin() == dictionary.end() && dictionary.find(1.0) == dictionary.end());
    EXPECT_EQ(dictionary.findEntry(1.0), nullptr);
    EXPECT_THROW(dictionary.getEntry(1.0), KeyErrorException);
    dictionary[1.0] = true;
    EXPECT_EQ(dictionary.size(), 1u);
}

TEST_F(VarDataValue, ARefusedInterfaceGivesNothing) {
    const VarData text = "text", raw = VarData::makeRaw(fromHex("01 02")), vector = vectorOf({true});
    payloads.refuseInterfaces = true;
    EXPECT_EQ(text.ansiTextPtr(), nullptr);
    EXPECT_EQ(text.getAnsiString().view(), "text");
    EXPECT_EQ(raw.size(), 0u);
    EXPECT_EQ(bodyOf(raw), "09 10 00 00 00 00 00 00");
    EXPECT_TRUE(vector.getElement(0).isNull());
}

TEST_F(VarDataValue, DictionariesFindCreateAndRemoveEntries) {
    VarData dictionary = dictionaryOf({{1.0, "one"}, {L"k", 2.0}, {{1.0, Tag::Int8}, "uno"}});
    EXPECT_EQ(dictionary.findEntry(1.0)->getAnsiText(), "uno");
    EXPECT_EQ(dictionary.findEntry("k"), nullptr);
    EXPECT_THROW(dictionary.getEntry("k"), KeyErrorException);
    EXPECT_TRUE(dictionary[true].isNull());
    dictionary.removeEntry(dictionary.find(L"k").key());

    std::wstring walked;
    for (const auto& [key, value] : dictionary)
        walked += (key.toWideString() + L'=' + value.toWideString() + L';').view();
    EXPECT_EQ(walked, L"1=uno;on=;");
}

TEST_F(VarDataValue, ACopiedIteratorMovesByItself) {
    const VarData dictionary = dictionaryOf({{1.0, {}}, {2.0, {}}});
    const auto first = dictionary.begin();
    auto other = dictionary.end();
    other = first;
    EXPECT_TRUE(other == first);
    EXPECT_EQ((++other).key().getDouble(), 2.0);
    EXPECT_EQ(first.key().getDouble(), 1.0);
    EXPECT_TRUE(++other == dictionary.find(3.0));
}

TEST_F(VarDataValue, ContainersAreCopiedOnWriteExceptThroughAnIterator) {
    const VarData original = dictionaryOf({{1.0, 10.0}}), vector = vectorOf({1.0});
    VarData set = original, created = original, removed = original, element = vector;
    set.setEntry(1.0, 11.0);
    created[2.0] = true;
    removed.removeEntry(1.0);
    element.setElement(0, 2.0);
    EXPECT_EQ(bodyOf(original), bodyOf(dictionaryOf({{1.0, 10.0}})));
    EXPECT_EQ(vector.getElement(0).getDouble(), 1.0);

    const std::int64_t made = payloads.created;
    set.setEntry(2.0, 12.0);
    element.setElement(1, 3.0);
    EXPECT_EQ(payloads.created, made) << "a container that is not shared was copied";

    VarData shared = original;
    shared.begin().valueRef() = 13.0;
    EXPECT_EQ(original.getEntry(1.0).getDouble(), 13.0);
}

TEST_F(VarDataValue, AContainerStoredInItselfMakesNoCycle) {
    VarData dictionary = VarData::makeDictionary(), vector = vectorOf({1.0});
    dictionary.setEntry(dictionary, dictionary);
    vector.setElement(1, vector);
    EXPECT_EQ(dictionary.begin().value().size(), 0u);
    EXPECT_EQ(bodyOf(vector), bodyOf(vectorOf({1.0, vectorOf({1.0})})));
}

TEST_F(VarDataValue, SettingAnElementMakesAVectorOfAnyValue) {
    VarData value = 7.0;
    {
        TaskAllocations allocations;
        allocations.failNth(1);
        EXPECT_THROW(value.setElement(2, true), std::bad_alloc);
    }
    value.setElement(2, true);
    EXPECT_EQ(bodyOf(value), bodyOf(vectorOf({7.0, {}, true})));

    VarData empty = VarData::makeEmpty(Kind::Vector);
    empty.setElement(1, true);
    EXPECT_EQ(bodyOf(empty), "07 30 00 00 02 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 01");
}

} // namespace
} // namespace zu::test
