/*
 * Checks the conversion between wide text and UTF-8, including malformed input and targets that
 * are too small.
 */
#include "zu/hox/Utf8.h"

#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

using namespace test;

TEST(Utf8, CodesEachUnitOnItsOwn) {
    // The last two units are a surrogate pair. Each becomes three bytes of its own, where standard
    // UTF-8 would use four for both.
    const std::wstring text = L"\x7F\x80\x7FF\x800\x20AC\xD83D\xDE00";
    Bytes bytes(wideUtf8Length(text, 100));
    EXPECT_EQ(wideToUtf8(text, bytes), bytes.size());
    EXPECT_EQ(toHex(bytes), "7F C2 80 DF BF E0 A0 80 E2 82 AC ED A0 BD ED B8 80");

    std::wstring back(utf8WideLength(bytes), L'?');
    utf8ToWide(bytes, back);
    EXPECT_EQ(back, text);

    wchar_t unit = 0;
    EXPECT_EQ(utf8ToWideChar(unit, fromHex("E2 82 AC 41")), 3u);
    EXPECT_EQ(unit, 0x20AC);
}

TEST(Utf8, RefusesMalformedSequences) {
    // C0 80, C1 BF and E0 9F BF are longer forms than their values need; the four-byte form is
    // refused too.
    for (const char* hex : {"80", "C0 80", "C1 BF", "C3 41", "E0 9F BF", "E2 82", "E2 82 C0", "F0 9F 98 80"}) {
        EXPECT_THROW(utf8WideLength(fromHex(hex)), exception::InvalidSequence) << hex;
    }
}

TEST(Utf8, NeverWritesBeyondItsRoom) {
    wchar_t unit[1];
    std::uint8_t bytes[3];
    EXPECT_THROW(utf8ToWide(fromHex("41 42"), unit), exception::BufferOverflow);
    EXPECT_THROW(wideToUtf8(L"a\x20AC", bytes), exception::BufferOverflow);
    EXPECT_THROW(utf8ToWide(fromHex("41"), {}), exception::InvalidArgument);
    EXPECT_THROW(wideToUtf8(L"a", {}), exception::InvalidArgument);
    // The euro sign would bring the length to 4, so measuring stops at 1.
    EXPECT_EQ(wideUtf8Length(L"a\x20AC-", 3), 1u);
}

} // namespace
} // namespace zu::hox
