#include "zu/hox/osdep/Path.h"

#include "tests/support/Expect.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/exception/Exception.h"

namespace zu::hox::osdep {
namespace {

using namespace test;
using Cases = std::initializer_list<std::pair<const wchar_t*, std::wstring>>;

void expectResults(WString (*function)(const WString&), Cases cases) {
    for (const auto& [path, expected] : cases) EXPECT_EQ(std::wstring(function(path).view()), expected) << path;
}

TEST(Path, SplitsAtTheLastSeparatorButKeepsTheDrive) {
    expectResults(
        GetFileName,
        {{LR"(C:\a\b.x)", L"b.x"}, {L"b", L"b"}, {LR"(a\)", L""}, {L"ab:", L""}, {L"abc:", L"abc:"}, {L"", L""}});
    expectResults(GetParentPath, {{LR"(C:\a\\b)", LR"(C:\a)"},
                                  {LR"(C:\a\b\)", LR"(C:\a\b)"},
                                  {LR"(C:\a)", LR"(C:\)"},
                                  {LR"(C:\\)", LR"(C:\\)"},
                                  {L"C:a", L"C:"},
                                  {LR"(a\b)", L"a"},
                                  {L"a", L""},
                                  {L"", L""}});
}

TEST(Path, JoinsOnlyRelativeNames) {
    for (const wchar_t* absolute : {LR"(D:\x)", LR"(ab:\x)", LR"(\\srv\x)"}) {
        EXPECT_EQ(JoinPath(LR"(C:\a)", absolute).view(), absolute);
    }
    for (const wchar_t* relative : {LR"(\x)", L"C:x", L"C:", L"", LR"(1:\x)", LR"(abc:\x)"}) {
        EXPECT_FALSE(IsAbsolutePath(relative)) << relative;
    }
    EXPECT_EQ(JoinPath(LR"(C:\a)", L"b").view(), LR"(C:\a\b)");
    EXPECT_EQ(JoinPath(LR"(C:\a\)", L"b").view(), LR"(C:\a\b)");
    EXPECT_EQ(JoinPath(L"", L"b").view(), L"b");
    EXPECT_THROW(EnsureTrailingSeparator(L""), exception::InvalidArgument);
}

TEST(Path, Normalises) {
    expectResults(NormalizePath, {{LR"(C:\a\.\b\..\c)", LR"(C:\a\c)"},
                                  {LR"(C:\a\b\..\)", LR"(C:\a\)"},
                                  {LR"(C:\a\..)", LR"(C:\)"},
                                  {LR"(\\srv\s\a\..\b.x)", LR"(\\srv\s\b.x)"},
                                  {LR"(C:\a\\b)", LR"(C:\a\\b)"},
                                  {LR"(C:\..\x)", L""},
                                  {LR"(\\srv\..\..\x)", L""},
                                  {LR"(C:\a\...\b)", L""},
                                  {LR"(a\b)", L""}});
}

TEST(Path, MakesAbsoluteAndLongForms) {
    const TemporaryFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const std::wstring here = folder.path();
    expectResults(MakeAbsolute, {{L".", here}, {L"a", here + LR"(\a)"}});
    expectResults(ToLongPath, {{LR"(\\srv\share\a)", LR"(\\?\UNC\srv\share\a)"},
                               {L"C:/a/./b", LR"(\\?\C:\a\b)"},
                               {LR"(\\?\C:/.)", LR"(\\?\C:/.)"},
                               {L"a", LR"(\\?\)" + here + LR"(\a)"},
                               {L"C:/..", L""}});
    std::filesystem::current_path(previous);
    EXPECT_TRUE(here.starts_with(GetTempDir().view()));
}

TEST(Path, MakesTheMissingDirectoriesOfAFile) {
    const TemporaryFolder folder;
    const WString root = folder.path().c_str();
    MakeDirectories(root + LR"(\x\y\file.txt)");
    MakeDirectories(ToLongPath(root + LR"(\x\z\)"));
    EXPECT_TRUE(IsDirectory(root + LR"(\x\y)"));
    EXPECT_TRUE(IsDirectory(root + LR"(\x\z)"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "x" / "y"));
    EXPECT_FALSE(IsDirectory(L"."));

    for (const WString& refused : {root + LR"(\y.\f)", WString(LR"(x\y\)"), WString(LR"(\\srv)")}) {
        EXPECT_THROW(MakeDirectories(refused), exception::InvalidArgument);
    }
    folder.write("file", "");
    EXPECT_THROW(MakeDirectories(root + LR"(\file\a\b)"), exception::ObjectAlreadyExists);
    EXPECT_THROW(MakeDirectory(root), exception::ObjectAlreadyExists);
    const WString orphan = root + LR"(\no\parent)";
    EXPECT_EQ(messageOf<exception::AccessDenied>([&] { MakeDirectory(orphan); }),
              ("Access denied: " + String(orphan)).view());
}

} // namespace
} // namespace zu::hox::osdep
