#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "tests/support/HostTest.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/qd/HostArray.h"
#include "zu/hox/qd/LStr.h"
#include "zu/hox/qd/QDErrorException.h"
#include "zu/hox/qd/QDVariant.h"

namespace zu::hox::qd {
namespace {

using namespace std::string_view_literals;
using namespace test;

using HostGlue = HostTest;

std::uint32_t codeOf(auto action) {
    try {
        action();
    } catch (const QDErrorException& error) {
        return error.code();
    }
    return 0;
}

TEST_F(HostGlue, ErrorsCarryTheHostsTextOrSayThatItHasNone) {
    EXPECT_STREQ(QDErrorException(2u).what(), "Error Code: 2 (00000002): There is not enough memory.");
    const QDErrorException unknown(0x8ABC7023);
    EXPECT_STREQ(unknown.what(), "Error Code: -1967362013 (8abc7023): Unknown error code or error text unavailable.");
    EXPECT_EQ(unknown.code(), 0x8ABC7023);
    EXPECT_STREQ(QDErrorException(nullptr).what(), "Error Code: 1 (00000001): ");
}

TEST_F(HostGlue, StringsAreReadAsBytesOrInTheCodePage) {
    const host::String text("a\0\x80"sv);
    EXPECT_EQ(lstrToString(text.handle).view(), "a\0\x80"sv);
    EXPECT_EQ(lstrToString<WString>(text.handle).view(), L"a\0\u20AC"sv);
    EXPECT_EQ(toHex(lstrToString<ByteBuffer>(text.handle).view()), "61 00 80");
    EXPECT_TRUE(lstrToString(nullptr).empty());
    (*text.handle)->count = -1;
    EXPECT_THROW(lstrToString(text.handle), exception::OutOfRange);
}

TEST_F(HostGlue, StringsAreCreatedOrResizedAndSurviveARefusal) {
    host::String copied, set;
    copyToLStrHandle(String(), &copied.handle);
    ASSERT_NE(copied.handle, nullptr);
    EXPECT_EQ(copied.text(), "");
    copyToLStrHandle(WString(L"5 \u20AC"), &copied.handle);
    setLStrHandle("a", &set.handle);
    setLStrHandle("longer", &set.handle);

    host::failNthAllocation(1, 10);
    EXPECT_EQ(codeOf([&] { copyToLStrHandle(String("other"), &copied.handle); }), 2u);
    EXPECT_THROW(setLStrHandle("other", &set.handle), std::bad_alloc);
    LStrHandle absent = nullptr;
    EXPECT_THROW(setLStrHandle("other", &absent), std::bad_alloc);
    EXPECT_EQ(copied.text(), "5 \x80");
    EXPECT_EQ(set.text(), "longer");
}

TEST_F(HostGlue, ArraysGrowWithEmptyStringsAndFreeWhatTheyDrop) {
    host::Owner<LStrArrayHandle> created;
    resizeLStrArray(0, &created.handle);
    ASSERT_NE(created.handle, nullptr);
    EXPECT_EQ((*created.handle)->count, 0);

    host::StringArray array({"a", "b", "c"});
    host::dispose(std::exchange(*lstrArrayElement(array.handle, 2), nullptr));
    resizeLStrArray(1, &array.handle);
    resizeLStrArray(3, &array.handle);
    EXPECT_EQ(array.texts(), (host::Texts{"a", "", ""}));
    EXPECT_NE(*lstrArrayElement(array.handle, 2), nullptr);

    host::PairArray pairs({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    resizeAttributePairArray(1, &pairs.handle);
    resizeAttributePairArray(2, &pairs.handle);
    EXPECT_EQ(pairs.pairs(), (host::Pairs{{"a", "1"}, {"", ""}}));
}

TEST_F(HostGlue, ArraysRefuseBadSizesAndIndices) {
    host::StringArray array({"a"});
    EXPECT_EQ(messageOf<QDErrorException>([&] { resizeLStrArray(-1, &array.handle); }),
              "Error Code: 1 (00000001): Invalid new_size for array.");
    for (const auto& [handle, index] : {std::pair(array.handle, -1), {array.handle, 1}, {nullptr, 0}}) {
        EXPECT_EQ(messageOf<QDErrorException>([&] { lstrArrayElement(handle, index); }),
                  "Error Code: 1 (00000001): Array index out of bounds.");
    }
}

TEST_F(HostGlue, ArraysAreWrittenWholeAndReadByAppending) {
    host::StringArray array({"x", "y", "z"});
    setLStrArray(Vector<WString>{L"one", L"\u00E9"}, &array.handle);
    Vector<String> texts = {"kept"};
    getLStrArray(array.handle, texts);
    getLStrArray(nullptr, texts);
    EXPECT_EQ(texts, (Vector<String>{"kept", "one", "\xE9"}));
}

TEST_F(HostGlue, AnArrayThatCannotBeFilledLeaksNoHandle) {
    for (int n = 1;; ++n) {
        host::Owner<LStrArrayHandle> array;
        host::failNthAllocation(n);
        const std::uint32_t result = codeOf([&] { setLStrArray(Vector<String>{"a", "b", "c"}, &array.handle); });
        if (!host::allocationHasFailed()) break;
        EXPECT_EQ(result, 2u) << n;
    }
}

TEST_F(HostGlue, VariantsBecomeFlexDataAndBack) {
    const host::Variant source(std::vector<std::int16_t>{1, -2});
    const FlexData flex = variantToFlex(source.get());
    EXPECT_EQ(toHex(flex.bytes()), "16 00 00 00 00 08 01 00 06 00 00 00 00 02 02 00 00 00 01 00 FE FF");

    host::Variant filled("text");
    flexToVariant(flex, filled.address());
    EXPECT_EQ(filled.elements<std::int16_t>(), (std::vector<std::int16_t>{1, -2}));

    QdVariant* made = nullptr;
    flexToVariant(FlexData(std::int64_t{-5}), &made);
    const OwnedVariant owner(made);
    EXPECT_EQ(variantToFlex(made).toInt64(), -5);
}

TEST_F(HostGlue, FailedConversionsGiveTheirCode) {
    host::Variant variant(1.5);
    EXPECT_EQ(codeOf([&] { flexToVariant(FlexData(fromHex("06 00 00 00 01 00")), variant.address()); }), 0x8ABC7023);
    host::failNthAllocation(1);
    EXPECT_EQ(codeOf([&] { flexToVariant(FlexData(std::int64_t{1}), variant.address()); }), 2u);
    host::failNthAllocation(1);
    EXPECT_EQ(codeOf([&] { variantToFlex(variant.get()); }), 2u);
    EXPECT_EQ(variant.as<double>(), 1.5);

    FlexData flex;
    EXPECT_EQ(flexFromFlattened(fromHex("0E 00 00 00 00 04"), flex), 0x8ABC7014);
}

} // namespace
} // namespace zu::hox::qd
