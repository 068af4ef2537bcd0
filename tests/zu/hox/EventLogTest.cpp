#include "zu/hox/EventLog.h"

#include "tests/support/Expect.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/ReplacedImport.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/ReleaseAssert.h"
#include "zu/hox/exception/Exception.h"

extern "C" decltype(&MessageBoxA) __imp_MessageBoxA;

namespace zu::hox {
namespace {

using namespace test;

std::string padded(std::string text, std::size_t width) {
    return text.append(width - text.size(), ' ');
}

std::string counters(int count, int newest, int capacity) {
    std::string lines;
    for (const int number : {count, newest, capacity}) lines += "<!--" + padded(std::to_string(number), 10) + "-->\n";
    return lines;
}

std::string rowOf(const std::string& file, std::size_t row) {
    return file.substr(685 * row - 67, 685);
}

class EventLogFile : public testing::Test {
protected:
    /// Opens the log and adds one entry for each letter.
    void log(std::uint32_t rows, std::string_view letters) {
        EventLog log(path_.c_str(), rows);
        for (const char& letter : letters) EXPECT_TRUE(log.add({AbsTime::invalid, 1, "", 1, {&letter, 1}}));
    }

    /// The counters, then each row's letter, the highlighted one followed by a star.
    std::string summary() const {
        const std::string file = readFile(path_);
        std::string text = file.substr(0, 54);
        for (std::size_t row = 1; 618 + 685 * (row - 1) + 25 < file.size(); ++row) {
            text += rowOf(file, row).at(419);
            if (rowOf(file, row).starts_with("<tr bgcolor=\"#FFD700\">")) text += '*';
        }
        return text;
    }

    TemporaryFolder folder_;
    std::filesystem::path path_ = folder_.path() / "log.html";
};

TEST_F(EventLogFile, HasAFixedLayout) {
    EventLog(path_.c_str(), 2).add({AbsTime::invalid, 1000, "a.cpp", 42, "text"});
    const auto row = [](const char* start, const char* priority, const char* module, const char* line,
                        const char* text) {
        return padded(start, 90) + "</td><td align=center>" + padded(priority, 6) + "</td><td>" + padded(module, 255) +
               "</td><td align=center>" + padded(line, 6) + "</td><td>" + padded(text, 255) + "</td></tr>\n";
    };
    const std::string file = readFile(path_);
    EXPECT_TRUE(file.starts_with(counters(1, 1, 2) + "<html>\n"));
    EXPECT_EQ(file.substr(618), row("<tr bgcolor=\"#FFD700\"><td><a name=\"X\"></a>", "1000", "a.cpp", "42", "text") +
                                    row("<tr bgcolor=\"#FFFFFF\"><td>", "", "", "", "") +
                                    "</table>\n</body>\n</html>\n");
}

TEST_F(EventLogFile, EscapesMarkupAndNeverCutsAnEntity) {
    EventLog(path_.c_str(), 1).add({{}, 1, std::string(252, 'm') + "<m", 1, "<b>&" + std::string(300, 'd')});
    const std::string row = rowOf(readFile(path_), 1);
    EXPECT_EQ(row.substr(127, 260), std::string(252, 'm') + "   </td>");
    EXPECT_EQ(row.substr(419), "&lt;b&gt;&amp;" + std::string(241, 'd') + "</td></tr>\n");
}

TEST_F(EventLogFile, KeepsTheNewestEntriesAcrossOpeningAndResizing) {
    const std::tuple<std::uint32_t, const char*, std::string> steps[] = {
        {3, "", counters(0, 3, 3) + "   "},
        {4, "", counters(0, 0, 4) + "    "},
        {4, "ab", counters(2, 2, 4) + "ab*  "},
        {4, "cde", counters(4, 1, 4) + "e*bcd"},
        {3, "", counters(3, 3, 3) + "cde*"},
        {3, "fg", counters(3, 2, 3) + "fg*e"},
        {5, "h", counters(4, 4, 5) + "efgh* "},
        {2, "", counters(2, 2, 2) + "gh*"},
        {0, "i", counters(0, 0, 0)},
        {1, "jk", counters(1, 1, 1) + "k*"},
    };
    for (const auto& [rows, letters, expected] : steps) {
        log(rows, letters);
        EXPECT_EQ(summary(), expected);
    }
}

TEST_F(EventLogFile, IsMadeAnewWhenItContradictsItself) {
    log(3, "ab");
    const std::string sound = readFile(path_);
    const std::string body = sound.substr(54);
    for (const std::string& damaged :
         {counters(4, 2, 3) + body, counters(3, 4, 3) + body, counters(2, 1, 3) + body, counters(3, 0, 3) + body,
          counters(-1, 2, 3) + body, counters(2, 2, 9) + body, sound.substr(0, 1000), sound + "x", std::string("<!")}) {
        for (const int rows : {3, 2}) {
            folder_.write("log.html", damaged);
            log(rows, "z");
            EXPECT_EQ(summary(), counters(1, 1, rows) + padded("z*", rows + 1)) << damaged.substr(0, 54);
        }
    }
}

TEST_F(EventLogFile, SkipsLowPrioritiesAndStaysClosedWithoutAFile) {
    EXPECT_TRUE(EventLog(path_.c_str(), 1, 10).add({{}, 9, "", 1, "low"}));
    EXPECT_EQ(summary(), counters(0, 1, 1) + " ");
    EXPECT_FALSE(EventLog((folder_.path() / "missing" / "log.html").c_str(), 1).add({}));
}

class ReleaseAsserts : public testing::Test {
protected:
    ReleaseAsserts() {
        registry_.set(LR"(Software\Kestrova\Common\Installer)", L"ZUPUBAPPDATADIR", folder_.path());
        boxes.clear();
    }

    void configure(const wchar_t* name, std::uint32_t value) {
        registry_.set(LR"(Software\Kestrova\Common\HOX Shared)", name, value);
    }

    static int WINAPI recordBox(HWND, const char* text, const char* title, UINT flags) {
        EXPECT_STREQ(title, "Unexpected Program Condition!");
        EXPECT_EQ(flags, 0x201030u);
        boxThread = GetCurrentThreadId();
        boxes.emplace_back(text);
        return IDOK;
    }

    static inline std::vector<std::string> boxes;
    static inline DWORD boxThread = 0;
    TemporaryFolder folder_;
    PrivateRegistry registry_;
    ReplacedImport<decltype(MessageBoxA)> messageBox_{__imp_MessageBoxA, recordBox};
};

TEST_F(ReleaseAsserts, AreSilentUnlessSwitchedOn) {
    ReleaseAssert("false", "no key");
    configure(L"ShowReleaseAsserts", 3);
    ReleaseAssert("false", "unknown mode");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(ReleaseAsserts, ShowABoxOnAnotherThread) {
    configure(L"ShowReleaseAsserts", 1);
    const std::string line = std::to_string(__LINE__ + 1);
    EXPECT_EQ(reportUnexpectedException(exception::BufferOverflow()), 0x8ABC7017u);
    EXPECT_EQ(reportUnexpectedException(std::runtime_error(std::string(5000, 'x'))), 0x80004005u);

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxThread, GetCurrentThreadId());
    EXPECT_TRUE(boxes[0].starts_with(
        "An unexpected condition occurred. Contact Kestrova with this information.\n    Module: "));
    EXPECT_TRUE(boxes[0].ends_with("EventLogTest.cpp\n    Line: " + line +
                                   "\n\n    Message: \n"
                                   "        Unexpected zu::hox::exception caught \n        Thrown From File: ???\n"
                                   "        Thrown From Line:0\n\n        Description: Buffer overflowed\n\n"))
        << boxes[0];
    EXPECT_NE(boxes[1].find("\n        Unexpected std::exception caught \n        Description: xxx"),
              std::string::npos);
    EXPECT_EQ(boxes[1].size(), 999u);
}

TEST_F(ReleaseAsserts, ShareOneLogWhoseSizeTheFirstFixes) {
    if (ranInAFreshProcess()) return;
    configure(L"ShowReleaseAsserts", 2);
    configure(L"ReleaseAssertLogFileSize", 30);
    ReleaseAssert("false", "first");
    configure(L"ReleaseAssertLogFileSize", 5);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 20; ++i) threads.emplace_back([] { ReleaseAssert("false", "later"); });
    }
    const std::string file = readFile(folder_.path() / "HOX" / "Error Logs" / "hox_tests.html");
    ASSERT_EQ(file.size(), 618 + 685 * 30 + 25u);
    EXPECT_EQ(file.substr(0, 54), counters(21, 21, 30));
    const std::string row = rowOf(file, 1);
    EXPECT_NE(row.at(42), ' ');
    EXPECT_EQ(row.substr(112, 6), "1000  ");
    EXPECT_NE(row.substr(127, 255).find("EventLogTest.cpp"), std::string::npos);
    EXPECT_EQ(row.substr(419, 6), "first ");
}

} // namespace
} // namespace zu::hox
