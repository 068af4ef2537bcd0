#include "security/Credentials.h"

#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "tests/support/TaskAllocations.h"
#include "zu/hox/ByteBuffer.h"
#include "zu/hox/RefPtr.h"

namespace zu::security {
namespace {

using namespace test;

const std::string fullRecord = "34000000 7D000000 03000000 416E6E 02000000 D1D2 0A000000"
                               "0102030405060708090A0B0C0D0E0F10 0C000000 03000000 62C3A9";

hox::RefPtr<ICredentials> read(const std::string& hex) {
    const Bytes bytes = fromHex(hex);
    hox::ByteReader in(bytes);
    return hox::makeRef<Credentials>(in);
}

/// Calls a slot by its position, as a module without this header's help would.
template <class Result, class... Arguments>
Result callSlot(ICredentials* object, int slot, Arguments... arguments) {
    using Function = Result (*)(ICredentials*, Arguments...);
    return (*reinterpret_cast<Function**>(object))[slot](object, arguments...);
}

TEST(Credentials, EverySlotAnswersFromItsPosition) {
    const auto holder = read(fullRecord);
    ICredentials* const user = holder.get();
    EXPECT_EQ(callSlot<std::uint32_t>(user, 0), 2u);
    EXPECT_EQ(callSlot<std::uint32_t>(user, 1), 1u);
    EXPECT_EQ(callSlot<const hox::WString&>(user, 2).view(), L"Ann");
    EXPECT_EQ(callSlot<const hox::Guid&>(user, 3), hox::Guid(L"{04030201-0605-0807-090A-0B0C0D0E0F10}"));
    EXPECT_EQ(callSlot<std::uint32_t>(user, 4), 10u);
    EXPECT_EQ(callSlot<hox::WString>(user, 5).view(), L"b\u00E9");
    EXPECT_EQ(callSlot<std::uint32_t>(user, 6), 12u);
    EXPECT_EQ(toHex(callSlot<const hox::Vector<std::uint8_t>&>(user, 7)), "D1 D2");
    EXPECT_FALSE(callSlot<bool>(user, 8));
    EXPECT_EQ(callSlot<std::uint32_t>(user, 9), 52u);

    Bytes room(60);
    std::uint8_t* written = room.data();
    callSlot<void>(user, 10, &written, room.data() + room.size());
    EXPECT_EQ(Bytes(room.data(), written), fromHex(fullRecord));
    const std::uint8_t* cursor = room.data();
    callSlot<void>(user, 11, &cursor, room.data() + room.size());
    EXPECT_EQ(cursor, written);
}

TEST(Credentials, WritesOnlyTheFieldsThatHoldSomething) {
    const std::string empty = "10000000 28000000 00000000 00000000";
    const std::string named = "17000000 29000000 03000000 416E6E 01000000 02000000";
    const std::pair<std::string, std::string> cases[] = {
        {"08000000 00000000", empty},
        {"24000000 55000000 00000000 00000000 1616CB5DDE8A96448D70895D84034A17 00000000", empty},
        {named, named},
        {"1C000000 2B000000 03000000 416E6E 01000000 78 01000000 02000000", named},
        {fullRecord, fullRecord},
    };
    for (const auto& [given, expected] : cases) {
        hox::ByteBuffer written;
        hox::SerializeToBuffer(*read(given), written);
        EXPECT_EQ(toHex(written.view()), toHex(fromHex(expected)));
    }
}

TEST(Credentials, ASecondRecordAddsToTheDataAndKeepsWhatItLeavesOut) {
    const auto user = read(fullRecord);
    const Bytes second = fromHex("13000000 8C000000 01000000 D3 0B000000 AABB 99");
    hox::ByteReader in(second);
    user->deserialize(in);
    EXPECT_EQ(toHex(in.rest()), "99");
    EXPECT_EQ(toHex(user->data()), "D1 D2 D3");
    EXPECT_EQ(user->numberA(), 11u);
    EXPECT_EQ(user->numberC(), 12u);
    EXPECT_EQ(user->userName().view(), L"Ann");
}

TEST(Credentials, NobodyIsKnownInAnyCase) {
    EXPECT_TRUE(read("14000000 01000000 08000000 284E6F626F647929")->isNobody());
    EXPECT_TRUE(read("14000000 01000000 08000000 284E4F424F445929")->isNobody());
    EXPECT_FALSE(read("08000000 00000000")->isNobody());
}

TEST(Credentials, StopsAtTheEndOfTheRoom) {
    const auto user = read(fullRecord);
    for (std::size_t size = 0; size < 52; ++size) {
        Bytes room(53, 0xEE);
        hox::ByteWriter out({room.data(), size});
        EXPECT_THROW(user->serialize(out), hox::exception::BufferOverflow) << size;
        EXPECT_EQ(room[size], 0xEE);
    }
}

TEST(Credentials, ABadRecordLeavesNoObjectBehind) {
    const TaskAllocations allocations;
    for (const char* hex : {"", "11000000 28000000 00000000 00000000", "0F000000 28000000 00000000 00000000",
                            "04000000 00000000", "13000000 05000000 01000000 41 03000000 D1D2"}) {
        EXPECT_THROW(read(hex), hox::exception::DeserializationError) << hex;
    }
    EXPECT_EQ(allocations.live(), 0);
}

} // namespace
} // namespace zu::security
