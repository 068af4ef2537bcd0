#include "zu/hox/OrlixURL.h"

#include "tests/support/Expect.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/TaskAllocations.h"
#include "zu/hox/osdep/LocalHost.h"

namespace zu::hox {
namespace {

using namespace exception;
using namespace test;
using Kind = OrlixURL::Kind;
using Segment = OrlixURL::Segment;

OrlixURL path(const char* text) {
    return OrlixURL(WString(text));
}

std::string textOf(const OrlixURL& url) {
    return String(url.toString()).c_str();
}

/// The kind, then each segment after its separator and between angle brackets; a parent is "^".
std::string anatomyOf(const OrlixURL& url) {
    std::string anatomy = std::to_string(static_cast<int>(url.kind()));
    for (const Segment& segment : url) {
        EXPECT_EQ(segment.isFirst(), &segment == url.begin());
        if (segment.separator() != 0) anatomy += static_cast<char>(segment.separator());
        anatomy += segment.isParent() ? "^" : ("<" + String(segment.name()) + ">").c_str();
    }
    return anatomy;
}

TEST(OrlixURL, ParsesAndPrintsEachForm) {
    const struct {
        const char *text, *anatomy, *printed = text;
    } cases[] = {
        {R"(\\host\process\a\b.c)", R"(1<host>\<process>\<a>\<b>.<c>)"},
        {R"(\\192.168.0.1\'p.q'\a/b c)", R"(1<192.168.0.1>\<p.q>\<a/b c>)"},
        {R"(\\h\p\)", R"(1<h>\<p>)", R"(\\h\p)"},
        {R"(\\host.)", "1<host.>"},
        {R"(\\)", "1"},
        {R"(\\.\process\x)", R"(2<process>\<x>)"},
        {R"(\\.)", "2", R"(\\.\)"},
        {R"(\)", "3"},
        {R"(\..\a)", R"(3^\<a>)"},
        {"", "4"},
        {R"(..\..\a)", R"(4^\^\<a>)"},
        {R"(..\)", "4^"},
        {"a.", "4<a.>", "'a.'"},
        {"'a'.", "4<a>", "a"},
        {"'it''s'.''''", "4<it's>.<'>"},
        {R"('..'\'\\x')", R"(4<..>\<\\x>)"},
        {"'a\r\nb'", "4<a\r\nb>"},
    };
    for (const auto& [text, anatomy, printed] : cases) {
        EXPECT_EQ(anatomyOf(path(text)), anatomy);
        EXPECT_EQ(textOf(path(text)), printed);
    }
}

TEST(OrlixURL, RefusesBadTextAndQuotesIt) {
    for (const char* text : {R"(\\\x)",    R"(\\host/x)", R"(\\ho st)",   R"(\\'h')",      R"(\\.x)",     R"(\\h\\p)",
                             R"(\\h\p.q)", R"(\\h\p/q)",  R"(\\.\'p\q')", R"(\\h\p\..\x)", R"(\..\..\a)", R"(a\\b)",
                             R"(a\.b)",    R"(a\..\b)",   R"(a.\)",       "a..",           "..",          ".",
                             ".a",         "'abc",        "'a''",         "a'b'",          "'a'b",        "a\nb"}) {
        EXPECT_EQ(messageOf<SyntaxError>([&] { path(text); }), SyntaxError(WString(text)).what());
    }
    EXPECT_EQ(messageOf<SyntaxError>([] { path(R"(a\'')"); }), SyntaxError().what());
}

TEST(OrlixURL, EveryShortTextThatParsesSurvivesPrinting) {
    const std::wstring_view alphabet = L"\\.'a/";
    std::vector<std::wstring> texts = {L""};
    int parsed = 0;
    for (std::size_t next = 0; next < texts.size(); ++next) {
        const std::wstring text = texts[next];
        for (const wchar_t character : text.size() < 7 ? alphabet : L"") texts.push_back(text + character);
        OrlixURL url;
        try {
            url = OrlixURL(text.c_str());
        } catch (const SyntaxError&) {
            continue;
        }
        ++parsed;
        ASSERT_EQ(anatomyOf(OrlixURL(url.toString())), anatomyOf(url)) << text;
    }
    EXPECT_GT(parsed, 1000);
}

TEST(OrlixURL, AwkwardNamesSurvivePrinting) {
    using namespace std::string_view_literals;
    for (const auto name :
         {L"."sv, L".."sv, L"..\\"sv, L"''"sv, L"'a'"sv, L"\\\\."sv, L" "sv, L"\n"sv, L"a\0b"sv, L"\u20AC\xD800"sv}) {
        for (const char* start : {"", R"(\)", R"(..\a)", R"(\\h\p)"}) {
            OrlixURL url = path(start);
            url.append(Segment(WString(name)));
            const OrlixURL again(url.toString());
            EXPECT_EQ(again, url);
            EXPECT_EQ(again.back().name().view(), name);
        }
    }
}

TEST(OrlixURL, EqualityIgnoresCaseAndSeparatorsOnly) {
    EXPECT_EQ(path("a.b"), path(R"(A\B)"));
    EXPECT_NE(path("a"), path(R"(\a)"));
    EXPECT_NE(path("a"), path("a.b"));
    EXPECT_NE(path(R"(..\a)"), path(R"('..'\a)"));
}

TEST(OrlixURL, EditsKeepExactlyTheFirstSegmentWithoutSeparator) {
    const OrlixURL whole = path(R"(\\h\p\a.b)");
    EXPECT_EQ(anatomyOf(OrlixURL(whole, whole.begin() + 2)), R"(1<h>\<p>)");
    OrlixURL url(whole.begin() + 3, whole.end(), Kind::Relative);
    EXPECT_EQ(anatomyOf(url), "4<b>");
    url.prepend(Segment::parent());
    url.append(Segment(L"c", L'.'));
    EXPECT_EQ(anatomyOf(url), R"(4^\<b>.<c>)");
    url[0].setName(L"x");
    url.setKind(Kind{7});
    WString text = L">";
    url.toString(text);
    EXPECT_EQ(text.view(), LR"(>ERRORx\b.c)");
    for (int i = 0; i < 4; ++i) url.removeLast();
    url.append(Segment(L"only"));
    EXPECT_EQ(anatomyOf(url), "7<only>");
}

TEST(OrlixURL, RefusedEditsChangeNothing) {
    OrlixURL url = path(R"(\..\a)");
    EXPECT_THROW(url.setKind(Kind{0}), InvalidArgument);
    EXPECT_THROW(url[2], OutOfRange);
    EXPECT_THROW(url[0].name(), SyntaxError);
    EXPECT_THROW(url[1].setName(L""), SyntaxError);
    EXPECT_THROW(url.prepend(Segment::parent()), SyntaxError);
    EXPECT_THROW(url.append(Segment::parent()), SyntaxError);
    EXPECT_THROW(url.append(Segment(L"b", 0)), SyntaxError);
    EXPECT_THROW(url.append(Segment(L"b", L'/')), SyntaxError);
    EXPECT_THROW(url.append(Segment(L"")), SyntaxError);

    const OrlixURL other = path(R"(..\b\c)");
    for (TaskAllocations allocations; const int n : {1, 4, 7}) {
        allocations.failNth(n, 100);
        EXPECT_THROW(url.appendRelative(other), std::bad_alloc);
    }
    EXPECT_EQ(anatomyOf(url), R"(3^\<a>)");
}

TEST(OrlixURL, JudgesAndQuotesSingleNames) {
    EXPECT_TRUE(OrlixURL::isValidName(L"a.b 'c'"));
    for (const WString& name : {WString(), WString(L"a/b"), WString(L"a\\b"), WString(L"a\0b", 3)}) {
        EXPECT_FALSE(OrlixURL::isValidName(name));
    }
    EXPECT_EQ(OrlixURL::quoteName(L"").view(), L"");
    EXPECT_EQ(OrlixURL::quoteName(L"it's").view(), L"'it''s'");
}

TEST(OrlixURL, AppendingResolvesParents) {
    const char* const cases[][3] = {
        {R"(\\h\p\f)", R"(a\b)", R"(1<h>\<p>\<f>.<a>\<b>)"},
        {R"(\\h\p\f)", R"(..\a)", R"(1<h>\<p>\<a>)"},
        {R"(\\.\p)", R"(..\..\a)", "2<a>"},
        {R"(\a)", R"(..\..\..\b)", R"(3^\<b>)"},
        {"a", R"(..\..\..\b)", R"(4^\^\<b>)"},
    };
    for (const auto& [start, added, anatomy] : cases) {
        OrlixURL url = path(start);
        url.appendRelative(path(added), L'.');
        EXPECT_EQ(anatomyOf(url), anatomy);
    }
    OrlixURL url = path("a.b");
    url.appendRelative(url);
    EXPECT_EQ(textOf(url), R"(a.b\a.b)");
}

TEST(OrlixURL, MakesRelativeFromTheFirstDifference) {
    const char* const cases[][2] = {
        {R"(\\H\P\A\c)", "b"},          {R"(\\h\p\x)", R"(\a\b)"}, {R"(\\h\p\a)", R"(\a\b)"},
        {R"(\\h\q\a)", R"(\\.\p\a\b)"}, {R"(\\h\p\a\b)", ""},      {R"(\\h\p\a\b\c)", ""},
        {R"(\\g\p\a)", R"(\\h\p\a\b)"},
    };
    for (const auto& [base, relative] : cases) {
        EXPECT_EQ(textOf(OrlixURL::makeRelative(path(R"(\\h\p\a\b)"), path(base), false)), relative) << base;
    }
    EXPECT_EQ(OrlixURL::makeRelative(path(R"(\\.\p\a)"), path(R"(\\192.0.2.1\p)"), false).toString(),
              LR"(\\)" + osdep::GetLocalHostName() + LR"(\p\a)");
    EXPECT_THROW(OrlixURL::makeRelative(path(R"(\\h\p)"), path(R"(\\h)"), false), OutOfRange);
}

TEST(OrlixURL, MachinesWithOneAddressAreOneMachine) {
    if (ranInAFreshProcess()) return;
    FakeNetwork network;
    network.hosts = {{"one", {"192.0.2.1"}}, {"alias", {"192.0.2.1"}}, {"two", {"192.0.2.2"}}};
    const char* const cases[][3] = {
        {R"(\\one\p\a)", R"(\\alias\p\b)", R"(\a)"},
        {R"(\\.\p\a)", R"(\\127.0.0.1\p\b)", R"(\a)"},
        {R"(\\one\p\a)", R"(\\two\p\b)", R"(\\one\p\a)"},
        {R"(\\lost\p\a)", R"(\\gone\p\b)", R"(\\lost\p\a)"},
    };
    OrlixURL::ResolutionCache cache;
    const auto check = [&](OrlixURL::ResolutionCache* used) {
        for (const auto& [url, base, relative] : cases) {
            EXPECT_EQ(textOf(OrlixURL::makeRelative(path(url), path(base), true, used)), relative);
        }
    };
    check(nullptr);
    check(&cache);
    EXPECT_EQ(cache.at(L"GONE"), 0xFFFFFFFF);
    network.lookups = 0;
    check(&cache);
    EXPECT_EQ(network.lookups, 0);
}

} // namespace
} // namespace zu::hox
