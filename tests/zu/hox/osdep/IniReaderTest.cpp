#include "zu/hox/osdep/IniReader.h"

#include "tests/support/Expect.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/osdep/IniFile.h"

namespace zu::hox::osdep {
namespace {

using namespace std::string_literals;
using namespace test;

/// The value of the key "k" of the section "s", else the first result code that is in the way.
std::int64_t read(const std::string& content) {
    const TemporaryFolder folder;
    IniReader reader;
    std::uint32_t value = 0;
    IniReader::Result result = reader.load(folder.write("a.ini", content).string().c_str());
    if (result == IniReader::Result::Success) result = reader.getUnsigned(" s", "k ", value);
    return result == IniReader::Result::Found ? value : static_cast<std::int64_t>(result);
}

void expectAll(std::initializer_list<std::pair<std::string, std::int64_t>> cases) {
    for (const auto& [content, expected] : cases) EXPECT_EQ(read(content), expected) << content;
}

TEST(IniReader, ReadsUnsignedDecimalsOnly) {
    expectAll({{"[s]\nk = 30 ", 30},
               {"[s]\nk=+30", 30},
               {"[s]\nk=\" 30 \"", 30},
               {"[s]\nk=4294967295", 4294967295},
               {"[s]\nk=\" \"", 0}});
    for (const char* value : {"-30", "30s", "0x1E", "4294967296", "+", "++1", "'30'", "30 ; comment", "\"", "=1"}) {
        EXPECT_EQ(read("[s]\nk="s + value), -5022) << value;
    }
}

TEST(IniReader, SkipsBadLinesAndMergesSections) {
    expectAll({{"  [ S ] trailing\r K\t=7", 7},
               {"[s]\0k=7\0"s, 7},
               {"[s]\nk=5\n[t]\nk=6\n[S]\nK=7\n[t]\nk=8", 7},
               {"[s]\nk=7\nk=\nk\n;k=8\n#k=9", 7},
               {"[s]\n[t\n[ ]\n;[u]\nk=7", 7},
               {"k=7\n[s]", 0},
               {"[s]\nk=" + std::string(10'000, '0') + "7", 7}});
}

TEST(IniReader, JoinsRunsOfNumberedLines) {
    expectAll({{"[s]\nk Line1=1\nk Line3=2\nother Line2=\"3\"", 123},
               {"[s]\nk Line1=1\nk Line2=2\nj Line1=3\nk Line3=4", 12},
               {"[s]\nj Line1=1\nk Line01=2\nk Line2=3\nx=4\nk Line3=5", 23},
               {"[s]\nk Line1=1\nk Line2=2\nk Line1=3\nk Line2147483648=4", 32},
               {"[s]\nk=7\nk Line1=1", 7},
               {"[s]\nk Line2=2\nk Line1x=1\nk Line Line1=1", 0}});
}

TEST(IniReader, ReportsEncodingsAndFilesThatItCannotRead) {
    expectAll(
        {{"\xEF\xBB\xBF[s]\nk=7", 7}, {"\xFF\xFE\n[s]\nk=7", -3}, {"\xFE\xFF", -3}, {"\0\0\xFE\xFF"s, -3}, {"", 0}});
    const TemporaryFolder folder;
    IniReader reader;
    ASSERT_EQ(static_cast<int>(reader.load(folder.write("a.ini", "[s]\nk=7").string().c_str())), 0);
    EXPECT_EQ(static_cast<int>(reader.load((folder.path() / "none").string().c_str())), -22);
    EXPECT_EQ(static_cast<int>(reader.load(folder.path().string().c_str())), -5001);
    EXPECT_EQ(static_cast<int>(reader.load(folder.write("b.ini", "\xFF\xFE[s]\nk=8").string().c_str())), -3);

    std::uint32_t value = 0;
    EXPECT_EQ(static_cast<int>(reader.getUnsigned("s", "k", value)), 1);
    EXPECT_EQ(value, 7u) << "a failed load keeps what was read before";
}

TEST(IniFile, HasDefaultNamesAndTurnsEveryFailureIntoAbsence) {
    const TemporaryFolder folder;
    const IniFile file(folder.write("a.ini", "[Kestrova]\nDefault=1\n[s]\nzero=0\nbad=x").string().c_str(), "s");
    EXPECT_TRUE(file.loaded());
    EXPECT_EQ(file.getInteger("", ""), 1u);
    EXPECT_EQ(file.getInteger("zero"), 0u);
    EXPECT_FALSE(file.getInteger("bad"));

    const IniFile missing((folder.path() / "none").string().c_str(), "s");
    EXPECT_FALSE(missing.loaded());
    EXPECT_FALSE(missing.getInteger("zero"));
}

} // namespace
} // namespace zu::hox::osdep
