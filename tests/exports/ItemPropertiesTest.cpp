/*
 * Tests how the type of a variable becomes a value of the host and the reverse. GetItemProperties
 * looks a variable up through the browser and fills a variant with a value of its type,
 * GetPrototypeFromVariant derives a typed value from a variant, and GetBufferingSizes computes
 * buffer sizes from one. The browser's control object is shared by all tests, so the fixture
 * resets it after each.
 */
#include "orlix/bxstatic/VarData.h"
#include "standins/stack/bxbrow/Control.h"
#include "tests/support/Bytes.h"
#include "tests/support/ConnectionTest.h"
#include "tests/support/FlexSamples.h"
#include "tests/support/TaskAllocations.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu_vantor_qd_cpp.h"

namespace zu::test {
namespace {

using Tag = VarData::Tag;
using standins::browser::control;

host::Variant variantOfFlex(const std::string& hex) {
    host::Variant variant;
    variant.setFlex(fromHex(hex));
    return variant;
}

class ItemProperties : public ConnectionTest {
protected:
    ~ItemProperties() override {
        // Runs after each test, so a browser that any path leaves behind is noticed, including the
        // failing ones.
        EXPECT_EQ(control().liveBrowsers, 0);
        control().creationResult = 0;
        control().withheldFields = 0;
    }

    std::uint32_t query(const std::string& item) {
        return zu_vantor_qd_GetItemProperties(item.c_str(), type.address());
    }

    const VarData waveform{hox::FlexData(fromHex(flex::waveform))};
    host::Variant type;
};

// Numbers, booleans and texts come back as zero or empty, although the published values are not.
// The waveform is expected back exactly as published.
TEST_F(ItemProperties, GivesAnEmptyValueOfTheVariablesType) {
    const std::pair<VarData, host::Variant> cases[] = {
        {VarData(9.0, Tag::UInt32), host::Variant(std::uint32_t{0})},
        {9.0, host::Variant(0.0)},
        {true, host::Variant(false)},
        {"text", host::Variant("")},
        {waveform, variantOfFlex(flex::waveform)},
    };
    for (const auto& [value, expected] : cases) {
        engine::publish(path, value);
        EXPECT_EQ(query(url), 0u);
        EXPECT_EQ(toHex(type.flex()), toHex(expected.flex()));
    }
}

TEST_F(ItemProperties, FindsAVariableOfThisMachineWhateverItsCase) {
    const std::wstring machine(hox::osdep::GetLocalHostName().view());
    // The variable is published under the machine's real name in lower case and queried with a dot
    // and in upper case.
    engine::publish(LR"(\\)" + machine + LR"(\proc\var)", {9.0, Tag::Int8});
    EXPECT_EQ(query(R"(\\.\proc\VAR)"), 0u);
    EXPECT_EQ(type.as<std::int8_t>(), 0);
}

// Without the field 0x2000 the query still succeeds but yields a double instead of the published
// Int8. Without 0x20 the type is unknown and without 0x1 the item counts as not found.
TEST_F(ItemProperties, TakesOnlyTheFieldsThatAreValid) {
    engine::publish(path, {9.0, Tag::Int8});
    control().withheldFields = 0x2000;
    EXPECT_EQ(query(url), 0u);
    EXPECT_EQ(type.as<double>(), 0);
    control().withheldFields = 0x20;
    EXPECT_EQ(query(url), 0x8ABC7023);
    control().withheldFields = 0x1;
    EXPECT_EQ(query(url), 0x8ABC700A);
}

TEST_F(ItemProperties, EveryFailureIsACode) {
    engine::publish(path, VarData());
    EXPECT_EQ(query(url), 0x8ABC7023);
    EXPECT_EQ(query(url + "x"), 0x8ABC700A);
    EXPECT_EQ(query(R"(\\plant\nowhere\item)"), 0x80070003);
    EXPECT_EQ(query(""), 0x8ABC700F);
    control().creationResult = code(0x80001234);
    EXPECT_EQ(query(url), 0x80001234);
    // A positive code is no failure by itself, yet the query ends in the general error 0x80004005.
    control().creationResult = 1;
    EXPECT_EQ(query(url), 0x80004005);
    // None of the failures above has touched the variant.
    EXPECT_EQ(type.type(), QdTypeCode::Void);
}

TEST_F(ItemProperties, LeavesNeitherTheReceiverNorAnyPrototypeBehind) {
    for (const wchar_t* name : {L"a", L"b", L"c"}) engine::publish(std::wstring(LR"(\\plant\scope\)") + name, waveform);
    // A first query gets one-time allocations out of the way before counting begins.
    EXPECT_EQ(query(R"(\\plant\scope\a)"), 0u);
    const TaskAllocations allocations;
    EXPECT_EQ(query(R"(\\plant\scope\c)"), 0u);
    EXPECT_EQ(query(R"(\\plant\scope\d)"), 0x8ABC700A);
    EXPECT_EQ(allocations.live(), 0);
}

using Prototype = HostTest;
using vantor::qd::GetPrototypeFromVariant;

TEST_F(Prototype, HasTheKindAndTheTagOfTheHostsType) {
    host::Variant bitField(std::uint32_t{5});
    // The name is a Pascal string: octal 030 is its length of 24 characters.
    QdVariantPStrSetUI32Attr(bitField.get(), "\030ZU_VARIABLE_HOX_BITFIELD", 0);
    // The first two rows hold the same number and differ only by the attribute, which turns
    // 0x60003 into 0x80003. An Int64 gets the same type word as the waveform, so it travels as
    // flex data.
    const std::pair<host::Variant, std::uint32_t> cases[] = {
        {std::move(bitField), 0x80003},
        {host::Variant(std::uint32_t{5}), 0x60003},
        {host::Variant(std::int16_t{5}), 0x20003},
        {host::Variant(5.0), 3},
        {host::Variant(true), 2},
        {host::Variant("text"), 0x1005},
        {host::Variant(std::vector{5.0}), 0x3007},
        {host::Variant(std::int64_t{5}), 0x1013},
        {variantOfFlex(flex::waveform), 0x1013},
    };
    for (const auto& [variant, typeWord] : cases)
        EXPECT_EQ(GetPrototypeFromVariant(variant.get()).typeWord(), typeWord);
}

TEST_F(Prototype, IsFlexDataWhenTheHostFails) {
    EXPECT_EQ(GetPrototypeFromVariant(nullptr).typeWord(), 0x1013u);
    const host::Variant number(std::int16_t{5});
    // The same Int16 gives 0x20003 when no allocation fails.
    host::failNthAllocation(1);
    EXPECT_EQ(GetPrototypeFromVariant(number.get()).typeWord(), 0x1013u);
}

TEST_F(Prototype, BufferingSizesCountOnlyWhatTheTypeHas) {
    using Sizes = std::pair<std::uint32_t, std::uint32_t>;
    // Five buffers, 100 elements and 1000 points are asked for each time. A double ignores both
    // counts and takes 5 * 16 = 80 bytes, a text counts only elements, 5 * 112 = 560, and a
    // waveform only points, 5 * 1202 = 6010.
    std::pair<host::Variant, Sizes> cases[] = {
        {host::Variant(), Sizes(0xFFFFFFFF, 5)},
        {host::Variant(1.0), Sizes(5, 5 * 16)},
        {host::Variant(true), Sizes(5, 5 * 9)},
        {host::Variant("text"), Sizes(5, 5 * (100 + 12))},
        {host::Variant(std::vector<std::int32_t>()), Sizes(5, 5 * (4 * 100 + 26))},
        {variantOfFlex(flex::waveform), Sizes(5, 5 * (1000 + 24 + 178))},
        {variantOfFlex(flex::waveformArray), Sizes(5, 5 * ((1000 + 24) * 100 + 242))},
    };
    for (auto& [variant, expected] : cases) {
        Sizes sizes;
        zu_vantor_qd_GetBufferingSizes(variant.address(), 5, 100, 1000, &sizes.first, &sizes.second);
        EXPECT_EQ(sizes, expected);
    }
}

// 0x10000000 doubles of 16 bytes make exactly 2^32 and are capped at 0xFFFFFFFF, where wrapping
// would leave 0. One double fewer gives 0xFFFFFFF0, which still fits. For the text, adding 12 to
// the element count already goes too far, and a point count of -1 gives the largest size as well.
TEST_F(Prototype, BufferingSizesBeyond32BitsAreTheLargestRatherThanWhatIsLeftOver) {
    using Sizes = std::pair<std::uint32_t, std::uint32_t>;
    host::Variant number(1.0);
    host::Variant text("text");
    host::Variant waveform = variantOfFlex(flex::waveform);
    const struct {
        host::Variant& variant;
        std::uint32_t bufferCount;
        std::uint32_t elementCount;
        std::int32_t points;
        Sizes expected;
    } cases[] = {
        {number, 0xFFFFFFFF, 1, 0, Sizes(0xFFFFFFFF, 0xFFFFFFFF)},
        {number, 0x10000000, 1, 0, Sizes(0x10000000, 0xFFFFFFFF)},
        {number, 0x0FFFFFFF, 1, 0, Sizes(0x0FFFFFFF, 0xFFFFFFF0)},
        {text, 1, 0xFFFFFFFF, 0, Sizes(1, 0xFFFFFFFF)},
        {waveform, 2, 1, -1, Sizes(2, 0xFFFFFFFF)},
    };
    for (const auto& [variant, bufferCount, elementCount, points, expected] : cases) {
        Sizes sizes;
        zu_vantor_qd_GetBufferingSizes(variant.address(), bufferCount, elementCount, points, &sizes.first,
                                       &sizes.second);
        EXPECT_EQ(sizes, expected) << bufferCount << " values of " << elementCount;
    }
}

} // namespace
} // namespace zu::test
