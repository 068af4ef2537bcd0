#include "security/ACL.h"

#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "zu/hox/ByteBuffer.h"

namespace zu::security {
namespace {

using namespace test;
using hox::Guid;
using hox::exception::DeserializationError;

constexpr Guid anna{0x04030201, 0x0605, 0x0807, {9, 10, 11, 12, 13, 14, 15, 16}};
// Smaller than `anna` as a number, greater by its stored bytes.
constexpr Guid bert{0x00000002, 0, 0, {}};

const std::string defaultHost = "1D000000 03000000 01000000 2A 10000000 03000000 FFFFFFFF 00000000";
const std::string annaEntry = "38000000 07000000 0102030405060708090A0B0C0D0E0F10 10000000 03000000 09000000 02000000"
                              "1616CB5DDE8A96448D70895D84034A17";

ACL read(const std::string& hex) {
    const Bytes bytes = fromHex(hex);
    hox::ByteReader in(bytes);
    return ACL(in);
}

ACL withAnna(ACL list) {
    list.addACE({Guid(), anna, {0x9, 0x2}});
    return list;
}

TEST(AccessRights, SetMovesOnlyTheMaskedBits) {
    const auto after = [](std::uint32_t mode) {
        AccessRights rights(0b0011, 0b1100);
        rights.set(0b0110, AccessRights::Mode{mode});
        return rights;
    };
    EXPECT_EQ(after(0), AccessRights(0b0111, 0b1000));
    EXPECT_EQ(after(1), AccessRights(0b0001, 0b1110));
    EXPECT_EQ(after(2), AccessRights(0b0001, 0b1000));
    EXPECT_EQ(after(3), AccessRights(0b0011, 0b1100));
}

TEST(AccessRights, AMaskThatTheRecordLeavesOutKeepsItsValue) {
    const Bytes onlyDeny = fromHex("0C000000 02000000 07000000");
    hox::ByteReader in(onlyDeny);
    AccessRights rights(1, 2);
    rights.deserialize(in);
    EXPECT_EQ(rights, AccessRights(1, 7));
}

template <class Entry>
void expectAscending(const std::vector<Entry>& entries) {
    for (std::size_t a = 0; a < entries.size(); ++a) {
        for (std::size_t b = 0; b < entries.size(); ++b) {
            EXPECT_EQ(entries[a].compare(entries[b]), (a > b) - (a < b)) << a << " against " << b;
            EXPECT_EQ(entries[a] == entries[b], a == b) << a << " against " << b;
        }
    }
}

TEST(ACL, EntriesAreOrderedFieldByField) {
    expectAscending<ACE>({{anna, anna, {1, 9}},
                          {anna, anna, {2, 0}},
                          {anna, anna, {2, 1}},
                          {anna, anna, allAllowed},
                          {anna, bert, {}},
                          {bert, anna, {}}});
    expectAscending<HostEntry>({{L"a", allDenied}, {L"A", allAllowed}, {L"B", {}}, {L"c", {}}});
    EXPECT_EQ(HostEntry(L"plant", {1, 2}), HostEntry(L"PLANT", {1, 2}));
}

TEST(ACL, IsWrittenAndReadInItsStoredForm) {
    const std::pair<ACL, std::string> cases[] = {
        {ACL(false, false), "08000000 00000000"},
        {ACL::defaultList(), "29000000 02000000 01000000" + defaultHost},
        {withAnna(ACL(false, false)), "44000000 01000000 01000000" + annaEntry},
        {withAnna(ACL(true, false)), "44000000 09000000 01000000" + annaEntry},
        {withAnna(ACL(false, true)), "65000000 03000000 01000000" + annaEntry + "01000000" + defaultHost},
    };
    for (const auto& [list, hex] : cases) {
        hox::ByteBuffer written;
        hox::SerializeToBuffer(list, written);
        EXPECT_EQ(toHex(written.view()), toHex(fromHex(hex)));
        for (const auto& [other, otherHex] : cases) EXPECT_EQ(read(hex) == other, hex == otherHex) << hex;
    }
}

TEST(ACL, WritesNothingUnlessAllOfItFits) {
    Bytes room(40, 0xEE);
    hox::ByteWriter out(room);
    EXPECT_THROW(ACL::defaultList().serialize(out), hox::exception::BufferOverflow);
    EXPECT_EQ(room, Bytes(40, 0xEE));
}

TEST(ACL, PassesOverFieldsOfALaterWriterAtEveryLevel) {
    const Bytes bytes = fromHex("49000000 12000000 02000000"
                                "1F000000 07000000 01000000 2A 11000000 07000000 FFFFFFFF 00000000 AA BB"
                                "1D000000 03000000 01000000 78 10000000 03000000 00000000 FFFFFFFF"
                                "CC 99");
    hox::ByteReader in(bytes);
    ACL expected = ACL::defaultList();
    expected.setHostAccess(L"x", allDenied);
    EXPECT_EQ(ACL(in), expected);
    EXPECT_EQ(toHex(in.rest()), "99");
}

TEST(ACL, ReadingReplacesOnlyThePartsThatTheRecordHas) {
    const Bytes onlyAnna = fromHex("44000000 01000000 01000000" + annaEntry);
    hox::ByteReader in(onlyAnna);
    ACL list(true, true);
    list.addACE({Guid(), bert, allAllowed});
    list.deserialize(in);
    EXPECT_EQ(list, withAnna(ACL::defaultList()));
}

TEST(ACL, RefusesSizesAndCountsThatTheBytesDoNotBearOut) {
    const std::pair<const char*, std::string> cases[] = {
        {"no bytes", ""},
        {"size beyond the end", "09000000 00000000"},
        {"size within the header", "07000000 00000000"},
        {"size 0", "00000000 00000000"},
        {"size short of the fields", "28000000 02000000 01000000" + defaultHost},
        {"entry short of its fields", "18000000 02000000 01000000 08000000 01000000 00000000"},
        {"entry beyond the list", "14000000 02000000 01000000 0C000000 00000000 00000000"},
        {"count beyond the end", "0F000000 01000000 05000000 000000"},
        {"huge count", "14000000 02000000 FFFFFFFF 08000000 00000000"},
    };
    for (const auto& [what, hex] : cases) EXPECT_THROW(read(hex), DeserializationError) << what;
}

TEST(ACL, AnEntryReplacesTheOneWithBothItsIdentifiers) {
    ACL list(false, false);
    list.addACE({Guid(), anna, {0x3, 0}});
    list.addACE({Guid(), bert, {0x1, 0}});
    list.addACE({bert, anna, {0x2, 0}});
    list.addACE({Guid(), anna, {0x8, 0}});
    EXPECT_EQ(list.aces,
              (hox::Vector<ACE>{{Guid(), anna, {0x8, 0}}, {Guid(), bert, {0x1, 0}}, {bert, anna, {0x2, 0}}}));
    EXPECT_EQ(list.findACE(bert, anna), &list.aces[2]);
    EXPECT_EQ(list.findACE(anna, bert), nullptr);
}

TEST(ACL, AHostIsFoundIgnoringCaseOrElseAppended) {
    ACL list = ACL::defaultList();
    EXPECT_TRUE(list.setHostAccess(L"Plant", allAllowed));
    EXPECT_FALSE(list.setHostAccess(L"PLANT", {1, 2}));
    EXPECT_FALSE(list.setHostAccess(L"*", allDenied));
    EXPECT_EQ(list.hosts, (hox::Vector<HostEntry>{{L"*", {0, 0xFFFFFFFF}}, {L"Plant", {1, 2}}}));
    EXPECT_EQ(list.hosts[1].name.view(), L"Plant");
}

} // namespace
} // namespace zu::security
