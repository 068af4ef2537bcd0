#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/osdep/BinaryFile.h"
#include "zu/hox/osdep/FindFiles.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Path.h"
#include "zu/hox/osdep/SymbolicLink.h"

#include <set>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

using namespace test;
using Names = std::set<std::wstring>;

/// What follows `directory` in each path found there.
Names found(const WString& directory, const wchar_t* pattern, const FindOptions& options = {}) {
    Names names;
    for (const WString& path : FindFiles(directory + pattern, options)) {
        EXPECT_TRUE(path.view().starts_with(directory.view()));
        names.emplace(path.view().substr(directory.length()));
    }
    return names;
}

TEST(FindFiles, ListsWhatThePatternAndTheOptionsSelect) {
    const TemporaryFolder folder;
    const WString root = folder.path().c_str();
    folder.write("a.mnd", "");
    folder.write("b.txt", "");
    SetFileAttributesW(folder.write("hidden.mnd", "").c_str(), FILE_ATTRIBUTE_HIDDEN);
    MakeDirectory(root + L"\\sub");

    EXPECT_EQ(found(root, L"/*.mnd"), (Names{L"\\a.mnd", L"\\hidden.mnd"}));
    EXPECT_EQ(found(root, L"\\*.mnd", {.includeHidden = false, .resolveLinks = true}), Names{L"\\a.mnd"});
    EXPECT_EQ(found(root, L"\\sub\\*"), (Names{L"\\sub\\.", L"\\sub\\.."}));
    EXPECT_EQ(found(root, L"\\*", {.directoriesOnly = true, .keepDotEntries = false}), Names{L"\\sub\\"});
    EXPECT_EQ(found(root, L"\\*.none", {.tolerateMissing = false}), Names{});
    EXPECT_EQ(found(root, L"\\missing\\*"), Names{});
    EXPECT_THROW(found(root, L"\\missing\\*", {.tolerateMissing = false}), WinError);
}

TEST(FindFiles, ReachesBeyondTheUsualPathLength) {
    const TemporaryFolder folder;
    const WString deep = WString(folder.path().c_str()) + L'\\' + WString(150, L'a') + L'\\' + WString(150, L'b');
    MakeDirectories(ToLongPath(deep + L"\\leaf\\"));
    EXPECT_EQ(found(deep, L"\\l*"), Names{L"\\leaf"});
}

TEST(SymbolicLink, TakesThePrintNameOnlyFromWithinTheData) {
    const auto nameAt = [](const std::string& offsetAndLength, const std::string& names = "7800 6100 6200") {
        return printNameOf(fromHex("0C0000A0 1200 0000 0000 0200" + offsetAndLength + "00000000" + names));
    };
    EXPECT_EQ(nameAt("0200 0400").view(), L"ab");
    EXPECT_EQ(nameAt("0300 0500").view(), L"ab");
    for (const char* outside : {"0200 0600", "0800 0000", "FEFF 0400"}) EXPECT_THROW(nameAt(outside), WinError);
    EXPECT_THROW(nameAt("0000 0200", "6100"), WinError);

    const TemporaryFolder folder;
    EXPECT_THROW(ReadSymbolicLink(folder.write("plain", "").c_str()), exception::InvalidArgument);
}

TEST(BinaryFile, ReadsAndWritesUntranslatedBytes) {
    const TemporaryFolder folder;
    const auto path = folder.write("file", "old content");
    BinaryFile file;
    file.open(path.c_str(), BinaryFile::readWrite | BinaryFile::truncate);
    EXPECT_EQ(file.write("a\n\x1Az", 4), 4);
    EXPECT_EQ(file.tryOpen(path.c_str(), BinaryFile::readOnly), -1);
    EXPECT_EQ(errno, 22);

    char bytes[8] = {};
    EXPECT_EQ(file.seek(-3, BinaryFile::Origin::End), 1);
    EXPECT_EQ(file.read(bytes, sizeof bytes), 3);
    EXPECT_STREQ(bytes, "\n\x1Az");
    EXPECT_THROW(file.read(bytes, 1ULL << 32), exception::OutOfRange);

    file.close();
    EXPECT_EQ(readFile(path), "a\n\x1Az");
    EXPECT_EQ(file.read(bytes, 1), -1);
    EXPECT_THROW(file.open((folder.path() / "missing").c_str(), BinaryFile::writeOnly), PosixError);
}

} // namespace
} // namespace zu::hox::osdep
