/*
 * Checks the narrow and wide strings: how their buffers grow, shrink and move, how they edit,
 * search and compare, and how they convert and serialize. Capacities are compared exactly, since
 * they show when a buffer was replaced. TaskAllocations makes chosen allocations fail or counts
 * them. Several tests pass a string a part of itself, where moving the buffer or its tail could
 * spoil the source before it is read.
 */
#include "zu/hox/StringBase.h"

#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "tests/support/TaskAllocations.h"
#include "zu/hox/osdep/Locale.h"

namespace zu::hox {
namespace {

using namespace std::string_view_literals;
using namespace test;

TEST(StringBase, GrowsToTwiceTheNeedAndShrinksWhenHalfEmpty) {
    EXPECT_EQ(String().capacity(), 0u);
    // Eleven characters are needed, so room is made for 22.
    EXPECT_EQ(String("0123456789").append("x").capacity(), 22u);
    // Four characters fill less than half of ten, so the buffer shrinks to exactly four; the six
    // below keep all ten.
    EXPECT_EQ(String("0123456789").assign("abcd").capacity(), 4u);
    EXPECT_EQ(String("0123456789").assign("abcdef").capacity(), 10u);
    EXPECT_EQ(WString(L"0123456789").erase(1, 8).capacity(), 10u);
    // The third argument asks erase to shrink, which it otherwise does not do.
    EXPECT_EQ(WString(L"0123456789").erase(1, 8, true).capacity(), 2u);
    EXPECT_EQ(("ab" + String("cd") + 'e').capacity(), 5u);
}

TEST(StringBase, GoesWithoutSpareRoomBeforeItFails) {
    String text = "abc";
    TaskAllocations allocations;
    // For four characters append first asks for room for eight; when that fails, it asks again for
    // just four.
    allocations.failNth(1);
    EXPECT_EQ(text.append("d").capacity(), 4u);
    // Now both attempts fail, the one with spare room and the exact one, and the text must stay as
    // it was.
    allocations.failNth(1, 2);
    EXPECT_THROW(text.append("e"), std::bad_alloc);
    EXPECT_EQ(text.view(), "abcd");
}

TEST(StringBase, MovesWithoutAllocatingAndStaysUsableAfterwards) {
    WString source = L"text";
    const TaskAllocations allocations;
    const WString moved = std::move(source);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(moved.view(), L"text");
    EXPECT_STREQ(source.c_str(), L"");
    EXPECT_EQ(source.erase(0).append(L"again").view(), L"again");
}

TEST(StringBase, TakesASourceFromAnywhereInItsOwnBuffer) {
    String text = "0123456789";
    // The text has to grow here, so the four characters must be copied before the old buffer is
    // given up.
    EXPECT_EQ(text.append(text.at(6), 4).view(), "01234567896789");
    EXPECT_EQ(text.assign(text.at(1), 14 - 1).view(), "1234567896789");
    EXPECT_EQ(text.assign(text.at(7), 2).view(), "89");

    // A small buffer may grow in place. One this large moves, and the system takes its old pages away.
    String large = String(4'000'000, '-') + "0123456789";
    EXPECT_TRUE(large.append(large.end() - 4, 4).view().ends_with("01234567896789"));

    WString wide = L"abcdef";
    // The tail cdef moves two places to the right, over the source def, before or while def is put
    // in place of b.
    EXPECT_EQ(wide.replace(1, 1, wide, 3, 3).view(), L"adefcdef");
    // This time the text gets shorter: c replaces adef, and the tail that holds the source moves
    // left.
    EXPECT_EQ(wide.replace(0, 4, wide, 4, 1).view(), L"ccdef");
}

TEST(StringBase, RefusesPositionsBeyondItsEndAndClipsCounts) {
    WString text = L"01234";
    EXPECT_EQ(messageOf<exception::OutOfRange2>([&] { text.substr(6); }), "Out of range: String offset out of range");
    EXPECT_THROW(text.erase(6, 1), exception::OutOfRange2);
    // The 2 is a position in the source, whose end is at 1.
    EXPECT_THROW(text.replace(0, 1, L"x", 2), exception::OutOfRange2);
    EXPECT_THROW(WString(text, 6, 1), exception::OutOfRange2);
    // Added in 32 bits, 2 and 0xFFFFFFFE would wrap to 0; such a count is refused, not clipped.
    EXPECT_THROW(text.substr(2, 0xFFFFFFFE), exception::OutOfRange);
    // The position just at the end is allowed and leaves nothing to erase.
    EXPECT_EQ(text.erase(5, 1).view(), L"01234");
    EXPECT_EQ(text.substr(3, 9).view(), L"34");
    // From position 1 append takes bc, and from 7, beyond the source's end, it adds nothing
    // instead of throwing.
    EXPECT_EQ(text.append(WString(L"abc"), 1, 9).append(WString(L"abc"), 7).view(), L"01234bc");
}

TEST(StringBase, SearchesExactly) {
    const String text = "aBa";
    EXPECT_EQ(text.find("", 0), 0u);
    // An empty text is not found at the very end, unlike with std::string, though rfind below does
    // give the end.
    EXPECT_EQ(text.find("", 3), 0xFFFFFFFFu);
    // Searching heeds case, while the operator == of these strings ignores it.
    EXPECT_EQ(text.find("b"), 0xFFFFFFFFu);
    EXPECT_EQ(text.find('a', 1), 2u);
    EXPECT_EQ(text.rfind('a', 1), 0u);
    EXPECT_EQ(text.rfind(""), 3u);
    EXPECT_EQ(text.find_last_of("Bx"), 1u);
    EXPECT_EQ(text.find_first_of(""), 0xFFFFFFFFu);
}

TEST(StringBase, ConvertsThroughTheAnsiCodePage) {
    // The expected values assume code page 1252, in which 0x80 is the euro sign.
    EXPECT_EQ(WString("\x80 \xE9").view(), L"\u20AC \u00E9");
    EXPECT_EQ(String(L"\u20AC\0x"sv).view(), "\x80\0x"sv);
    EXPECT_EQ(String("a").append(WString(L"x\u00E9y"), 1, 1).view(), "a\xE9");
    EXPECT_EQ(WString(static_cast<const char*>(nullptr)).capacity(), 0u);
}

TEST(StringBase, OrdersIgnoringCaseAroundEmbeddedNuls) {
    // A NUL does not end the comparison: in the third pair a equals A, so b against c behind the
    // NUL decides.
    const std::pair<std::wstring_view, std::wstring_view> ascending[] = {
        {L"abc", L"ABD"}, {L"", L"a"}, {L"a\0b"sv, L"A\0c"sv}, {L"a\0"sv, L"ab"sv}, {L"a\0"sv, L"a\0\0"sv},
    };
    for (const auto& [low, high] : ascending) {
        EXPECT_LT(WString(low), WString(high));
        EXPECT_GT(WString(high).compare(WString(low)), 0);
        EXPECT_NE(String(low), String(high));
    }
    EXPECT_EQ(WString(L"\u00C9\0B"sv), WString(L"\u00E9\0b"sv));
    // A plain C string ends at its first NUL, and here the other side counts only up to there as
    // well.
    EXPECT_TRUE(String("a\0b"sv) == "A");
    // Given a C string, compare goes by character values: A is 0x41 and a is 0x61. They count as
    // unsigned, so 0xE9 is above z.
    EXPECT_LT(String("ABC").compare("abc"), 0);
    EXPECT_GT(String("\xE9").compare("z"), 0);
}

// Every pair is tried in both orders. Hyphens and apostrophes are included because Windows may
// weigh them differently from other characters when sorting by locale.
TEST(StringBase, TheAsciiShortcutAgreesWithTheLocale) {
    std::vector<std::string> texts = {"", "ab", "a b", "a-b", "a'b", "ab-", "-ab", "AB", "ab ", "A-B", "ss", "ae"};
    for (char c = ' '; c <= '~'; ++c) texts.push_back({c});
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            EXPECT_EQ(equalIgnoringCase(a, b), osdep::localeCompare(a, b) == 0) << a << " and " << b;
            const WString wideA(a), wideB(b);
            EXPECT_EQ(wideA == wideB, osdep::localeCompare(wideA.view(), wideB.view()) == 0) << a << " and " << b;
        }
    }
}

TEST(StringBase, SerializesAsCountedUtf8) {
    // The count is of UTF-8 bytes, not characters: the single letter U+00E9 is written as two
    // bytes and counted as 2.
    for (const auto& [text, hex] : {std::pair{L"", "00 00 00 00"}, {L"\u00E9", "02 00 00 00 C3 A9"}}) {
        Bytes bytes(WString(text).serializedSize());
        ByteWriter out(bytes);
        WString(text).serialize(out);
        EXPECT_EQ(toHex(bytes), hex);

        WString back = L"previous";
        ByteReader in(bytes);
        back.deserialize(in);
        EXPECT_EQ(back.view(), text);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(StringBase, AFailedSerializationMovesNothing) {
    WString text = L"kept";
    // The first input promises five bytes and brings three; the second holds 0xFF, which never
    // occurs in UTF-8.
    const Bytes cutOff = fromHex("05 00 00 00 61 62 63"), malformed = fromHex("02 00 00 00 61 FF");
    ByteReader shortInput(cutOff), badInput(malformed);
    EXPECT_THROW(text.deserialize(shortInput), exception::DeserializationError);
    EXPECT_THROW(text.deserialize(badInput), exception::InvalidSequence);
    // The count had to be read to find the fault, yet the reader stands before it again: 4 + 3
    // bytes remain.
    EXPECT_EQ(shortInput.remaining(), 7u);
    EXPECT_EQ(badInput.remaining(), 6u);
    EXPECT_EQ(text.view(), L"kept");

    // The text needs 4 + 4 bytes, so the room is one short, and not even the count may be used up.
    Bytes room(7);
    ByteWriter out(room);
    EXPECT_THROW(text.serialize(out), exception::BufferOverflow);
    EXPECT_EQ(out.remaining(), 7u);
}

} // namespace
} // namespace zu::hox
