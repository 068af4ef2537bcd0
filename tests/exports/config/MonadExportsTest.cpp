#include "tests/exports/config/ConfigExportTest.h"
#include "tests/support/Bytes.h"
#include "tests/zu/vantor/qd/attributes/Spelling.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/vantor/qd/attributes/AttributeTree.h"

namespace zu::test {
namespace {

using hox::OrlixURL;
using vantor::qd::TypedAttribute;
using vantor::qd::TypedAttributes;

constexpr const char* monad = R"(\\localhost\P\m)";

TypedAttribute attribute(const hox::String& name, const VarData& value) {
    return {name, value.convertedTo(VarData::Kind::Flex).getFlexData()};
}

class Monads : public ConfigExportTest {
protected:
    Monads() { addProcess("P"); }

    static std::int32_t create(const TypedAttributes& attributes, const wchar_t* parent = LR"(\\.\P)",
                               const char* className = "Simulator") {
        return zu_vantor_qd_NewMonad(className, "m", OrlixURL(parent), attributes);
    }

    static std::string attributesOf(const char* url) {
        host::Variant variant;
        host::Error error;
        zu_vantor_qd_GetMonadAttribsG(url, variant.address(), &error);
        return error.status ? "(failed)" : spell(VarData(hox::FlexData(variant.flex())).toPlainValue());
    }
};

TEST_F(Monads, AreCreatedReplacedAndReadBack) {
    ASSERT_EQ(create({attribute("old", true)}, LR"(\\.\P)", "Tag"), 0);
    ASSERT_EQ(create({attribute("S.Min", 1.0), attribute("S.Type", "x"), attribute("Rate", 2.0)}, LR"(\\localhost\P)"),
              0);
    EXPECT_EQ(attributesOf(monad), R"({"Rate":2 "S":{"Min":1 "Type":"x"}})");
    EXPECT_EQ(attributesOf(R"(\\.\P\m)"), attributesOf(monad));

    host::String className;
    EXPECT_EQ(zu_vantor_qd_GetMonadClass(monad, &className.handle), 0);
    EXPECT_EQ(className.text(), "Simulator");
}

TEST_F(Monads, TheirOutermostAttributesAreReadAsPairs) {
    addProcess("Q", "far");
    ASSERT_EQ(create({attribute("a", 2.0), attribute("b.c", true)}, LR"(\\far\Q)"), 0);
    TypedAttributes attributes{attribute("stale", true)};
    zu_vantor_qd_GetMonadAttribs(R"(\\far\Q\m)", attributes);
    ASSERT_EQ(attributes.size(), 2);
    EXPECT_EQ(attributes[0].name.view(), "a");
    EXPECT_EQ(spell(VarData(attributes[1].value).toPlainValue()), R"({"c":true})");

    zu_vantor_qd_GetMonadAttribs(R"(\\far\Q\missing)", attributes);
    EXPECT_TRUE(attributes.empty());
}

TEST_F(Monads, TheDeepestNameThatIsAcceptedCanBeReadBack) {
    EXPECT_EQ(create({attribute(hox::String(256, '.'), 1.0)}), code(0x8ABC700F));
    ASSERT_EQ(create({attribute(hox::String(255, '.'), 1.0)}), 0);
    TypedAttributes attributes;
    zu_vantor_qd_GetMonadAttribs(R"(\\.\P\m)", attributes);
    EXPECT_EQ(attributes.size(), 1);
}

TEST_F(Monads, ABatchIsStoredWholeOrNotAtAll) {
    const auto writeBatch = [](const wchar_t* parent, double second) {
        return zu_vantor_qd_WriteMultipleMonadsConfig({L"Tag", L"Simulator"}, {L"m", L"n"}, OrlixURL(parent),
                                                      {{attribute("a", 1.0)}, {attribute("b", second)}});
    };
    const std::string before = stored();
    EXPECT_EQ(writeBatch(LR"(\\localhost\P)", -1), 1077);
    EXPECT_EQ(writeBatch(LR"(\P)", 2), code(0x8ABC700F));
    EXPECT_EQ(stored(), before);

    ASSERT_EQ(writeBatch(LR"(\\.\P)", 2), 0);
    EXPECT_EQ(attributesOf(monad), R"({"a":1})");
    EXPECT_EQ(attributesOf(R"(\\localhost\P\n)"), R"({"b":2})");
}

TEST_F(Monads, AreCreatedFromAFlattenedVariantUnlessItsHandlesAreBad) {
    const Bytes flattened = fromHex("00000027 0004 0000 00000001"
                                    "00000001 61 00000016 0008 0030 FFFF FFFF 00000002 6869 00000000");
    host::String className("Simulator"), name("m"), data(hox::asText(flattened)), none;
    const hox::Owned<TypeDescriptorHandle, DSDisposeHandle> descriptor(static_cast<TypeDescriptorHandle>(DSNewHClr(8)));
    TypeDescriptorHandle type = descriptor.get(), noType = nullptr;
    (*type)->count = 2;
    std::ranges::copy(std::array<std::uint16_t, 2>{4, 0x53}, (*type)->elements);

    const auto createWith = [&](TypeDescriptorHandle* typeAddress, LStrHandle* dataAddress) {
        return zu_vantor_qd_NewMonadG(&className.handle, &name.handle, R"(\\localhost\P)", typeAddress, dataAddress);
    };
    const auto createWithCount = [&](std::int32_t& count, std::int32_t wrong) {
        const std::int32_t right = std::exchange(count, wrong);
        const std::int32_t result = createWith(&type, &data.handle);
        count = right;
        return result;
    };
    const std::string before = stored();
    EXPECT_EQ(createWith(nullptr, &data.handle), code(0x8ABC700F));
    EXPECT_EQ(createWith(&noType, &data.handle), code(0x8ABC700F));
    EXPECT_EQ(createWith(&type, &none.handle), code(0x8ABC700F));
    EXPECT_EQ(zu_vantor_qd_NewMonadG(nullptr, &none.handle, "", &type, &data.handle), code(0x8ABC700F));
    EXPECT_EQ(createWithCount((*type)->count, -1), code(0x8ABC7007));
    EXPECT_EQ(createWithCount((*data.handle)->count, -1), code(0x8ABC7007));
    EXPECT_EQ(createWithCount((*name.handle)->count, -1), code(0x8ABC7007));
    EXPECT_EQ(createWithCount((*data.handle)->count, 20), code(0x8ABC7004));
    EXPECT_EQ(stored(), before);

    ASSERT_EQ(createWith(&type, &data.handle), 0);
    EXPECT_EQ(attributesOf(monad), R"({"a":"hi"})");
}

TEST_F(Monads, FailuresComeInTheShapeOfEachExport) {
    EXPECT_EQ(create({}, LR"(\\.\P)", "Unknown"), code(0x8ABC7022));
    EXPECT_EQ(create({}, L"P"), code(0x8ABC700F));

    host::String className("untouched");
    EXPECT_EQ(zu_vantor_qd_GetMonadClass(R"(\\localhost\P)", &className.handle), 1);
    EXPECT_EQ(zu_vantor_qd_GetMonadClass(R"(\\\)", &className.handle), code(0x8ABC7004));
    EXPECT_EQ(zu_vantor_qd_GetMonadClass(monad, &className.handle), code(0x8ABC700A));
    EXPECT_EQ(className.text(), "untouched");

    host::Variant variant;
    host::Error earlier(1, 42);
    zu_vantor_qd_GetMonadAttribsG(monad, variant.address(), &earlier);
    EXPECT_EQ(earlier.code, code(0x8ABC700A));
    EXPECT_EQ(earlier.sourceText(), "zu_vantor_qd_GetMonadAttribsG");

    ASSERT_EQ(create({attribute("a", 1.0)}), 0);
    EXPECT_EQ(zu_vantor_qd_GetMonadClass(monad, nullptr), code(0x8ABC700F));
    zu_vantor_qd_GetMonadAttribsG(monad, nullptr, &earlier);
    EXPECT_EQ(earlier.code, code(0x8ABC700F));
}

} // namespace
} // namespace zu::test
