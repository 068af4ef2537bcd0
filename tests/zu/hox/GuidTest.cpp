#include "zu/hox/Guid.h"

#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

using namespace test;

TEST(Guid, TheUnsetValueHasThisTextAndTheseBytes) {
    EXPECT_EQ(Guid(L"{5dcb1616-8ADE-4496-8d70-895d84034a17}"), Guid());

    Bytes bytes(16);
    ByteWriter out(bytes);
    Guid().serialize(out);
    EXPECT_EQ(toHex(bytes), "16 16 CB 5D DE 8A 96 44 8D 70 89 5D 84 03 4A 17");

    Guid back(1, 2, 3, {});
    ByteReader cutOff(ByteView(bytes).first(15)), whole(bytes);
    EXPECT_THROW(back.deserialize(cutOff), exception::DeserializationError);
    EXPECT_EQ(back, Guid(1, 2, 3, {}));
    back.deserialize(whole);
    EXPECT_EQ(back, Guid());
}

TEST(Guid, RefusesAnyOtherText) {
    for (const wchar_t* text : {L"5DCB1616-8ADE-4496-8D70-895D84034A17", L"(5DCB1616-8ADE-4496-8D70-895D84034A17)",
                                L"{5DCB1616-8ADE-4496-8D700895D84034A17}", L"{5DCB1616-8ADE-4496-8D70-895D84034A1G}",
                                L"{########-####-####-####-############}"}) {
        EXPECT_THROW(Guid{text}, exception::BadGuidString);
    }
}

TEST(Guid, OrdersByStoredBytes) {
    EXPECT_LT(Guid(0x01000000, 0, 0, {}), Guid(0x00000001, 0, 0, {}));
}

} // namespace
} // namespace zu::hox
