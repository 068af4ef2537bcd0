#include "zu/hox/ByteBuffer.h"

#include "tests/support/Bytes.h"
#include "tests/support/TaskAllocations.h"

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

using namespace test;

TEST(ByteBuffer, AppendingLeavesSpareRoomAndGrowingDoesNot) {
    ByteBuffer appended(Bytes(10));
    EXPECT_EQ(appended.capacity(), 138u);
    appended.append(Bytes(1990));
    EXPECT_EQ(appended.capacity(), 2200u);

    ByteBuffer grown;
    grown.grow(3);
    grown.grow(5);
    EXPECT_EQ(grown.capacity(), 8u);
    EXPECT_THROW(grown.grow(0xFFFFFFF8), exception::OutOfRange);
    EXPECT_THROW(grown.truncate(9), exception::OutOfRange);
}

TEST(ByteBuffer, CopiesShareTheBytesUntilOneWrites) {
    const TaskAllocations allocations;
    {
        ByteBuffer original(fromHex("01 02 03"));
        ByteBuffer copy = original;
        EXPECT_EQ(copy.data(), original.data());
        copy.truncate(1);
        original.append(original.view().last(2));
        EXPECT_EQ(toHex(copy.view()), "01 02");
        EXPECT_EQ(toHex(original.view()), "01 02 03 02 03");
    }
    EXPECT_EQ(allocations.live(), 0);
}

TEST(ByteBuffer, KeepsItsBytesWhenMemoryRunsOut) {
    ByteBuffer buffer(fromHex("01 02"));
    TaskAllocations allocations;
    allocations.failNth(1);
    EXPECT_THROW(buffer.append(Bytes(500)), std::bad_alloc);
    EXPECT_EQ(toHex(buffer.view()), "01 02");
}

TEST(ByteBuffer, SerializingAppendsOrOverflows) {
    struct Huge {
        std::uint32_t serializedSize() const { return 0xFFFFFFFF; }
        void serialize(ByteWriter&) const {}
    };
    ByteBuffer buffer(fromHex("FF"));
    SerializeToBuffer(WString(L"a"), buffer);
    EXPECT_THROW(SerializeToBuffer(Huge(), buffer), exception::BufferOverflow);
    EXPECT_EQ(toHex(buffer.view()), "FF 01 00 00 00 61");
}

} // namespace
} // namespace zu::hox
