#include "zu/variable/URL.h"

#include "tests/support/Expect.h"
#include "tests/support/FakeNetwork.h"
#include "zu/variable/Escaping.h"
#include "zu/variable/QMB_URL.h"

namespace zu::variable {
namespace {

using hox::OrlixURL;
using hox::String;
using hox::WString;

class VariableURL : public testing::Test {
protected:
    URL::Pointer parse(const char* text, const char* defaultScheme = nullptr) {
        status = {};
        return URL::create(String(text), status, defaultScheme);
    }

    std::uint32_t code() const { return static_cast<std::uint32_t>(status.code); }
    static std::string textOf(const URL::Pointer& url) { return url ? String(url->text()).c_str() : "(null)"; }

    /// "kind|scheme|host|port|path kind", then each segment after a "|".
    static std::string partsOf(const URL::Pointer& url) {
        if (!url) return "(null)";
        String parts(url->kindName());
        const WString pathKind(1, static_cast<wchar_t>(L'0' + static_cast<int>(url->pathKind())));
        for (const WString& part : {url->schemeText(), url->hostText(), url->portText(), pathKind}) {
            parts.append("|").append(part);
        }
        for (const WString& name : url->decodedSegments()) parts.append("|").append(name);
        return parts.c_str();
    }

    /// As `partsOf`, but wide, so that no character is lost on the way, and with this machine as no host.
    static std::wstring exactPartsOf(const URL::Pointer& url) {
        std::wstring parts(url->kindName().begin(), url->kindName().end());
        for (const WString& part :
             {url->schemeText(), url->isLocalHost() ? WString() : url->hostText(), url->portText()}) {
            parts.append(L"|").append(part.view());
        }
        parts.append(L"|").append(1, static_cast<wchar_t>(L'0' + static_cast<int>(url->pathKind())));
        for (const WString& name : url->decodedSegments()) parts.append(L"|").append(name.view());
        return parts;
    }

    test::FakeNetwork network;
    Status status;
};

TEST_F(VariableURL, TheSchemeChoosesTheClassAndClonesKeepIt) {
    const char* const cases[][3] = {
        {"ZU.Var.QMB://Host/Proc/Var", "other", "QMB|zu.var.qmb|host||1|Proc|Var"},
        {"//h/a:b/", "zu.var.net", "Network|zu.var.net|h||1|a:b"},
        {"zu.var.io://[FE80::1%2512]:/a%21", nullptr, "Industrial|zu.var.io|fe80::1%12||1|a!"},
        {"zu.var.sp://[::1]:2000", nullptr, "Global|zu.var.sp|::1|2000|0"},
        {"zu.var.file:a/b", nullptr, "File|zu.var.file|||2|a|b"},
        {"zu.var.qmb:/", nullptr, "QMB|zu.var.qmb|||0"},
        {"a.b+c:", nullptr, "|a.b+c|||0"},
        {"//H%41:80/p", nullptr, "||ha|80|1|p"},
    };
    for (const auto& [text, defaultScheme, parts] : cases) {
        const URL::Pointer url = parse(text, defaultScheme);
        ASSERT_EQ(partsOf(url), parts);
        EXPECT_EQ(partsOf(url->clone()), parts);
    }
}

TEST_F(VariableURL, BadTextGivesTheCodeOfItsFirstFault) {
    const std::pair<std::uint32_t, std::vector<const char*>> cases[] = {
        {0x8BBB0063, {""}},
        {0x8BBB0055, {"//h/a?b", "a_b:#"}},
        {0x8BBB0056, {"a_b://h", "/a:b"}},
        {0x8BBB0057, {"//", "///p"}},
        {0x8BBB0058, {"//me@h/p", "//[@"}},
        {0x8BBB0059,
         {"//[", "//[]", "//[::1/p", "//[::1]x", "//[::1]]", "//[1.2.3.4]", "//a]b:1/..", "//a%5Cb/p", "//.h/p",
          "//a%20b"}},
        {0x8BBB005A, {"//h:1:2", "//[::1]:["}},
        {0x8BBB005B, {"//h/a//b", "//h//", "//h/./b", "//h:1/a/..", "a/../!"}},
        {0x8BBB005C, {"//h/a!", "/a/b=c"}},
        {0x8BBB005D, {"//h:2000/p", "zu.var.io://:1", "//a%20b:1/p"}},
        {0x8BBB005E, {"proc/var", "zu.var.net:a"}},
    };
    for (const auto& [expected, texts] : cases) {
        for (const char* text : texts) {
            EXPECT_FALSE(parse(text, "zu.var.qmb")) << text;
            EXPECT_EQ(code(), expected) << text;
        }
    }
}

TEST_F(VariableURL, AFailedStatusStopsEverythingAndKeepsItsSource) {
    const URL::Pointer url = parse("s://h/a");
    parse("");
    const Status first = status;
    EXPECT_FALSE(URL::create(WString(L"s://h"), status));
    EXPECT_FALSE(url->createWithHost(L"g", status));
    EXPECT_FALSE(url->createWithScheme(L"t", status));
    EXPECT_FALSE(URL::createFromOrlixText("'", status, L"s"));
    EXPECT_EQ(code(), 0x8BBB0063);
    EXPECT_EQ(status.source, first.source);

    status = {};
    EXPECT_STREQ(first.source->component(), "oru_variableu");
    EXPECT_TRUE(std::string_view(first.source->file()).ends_with("zu/variable/URLFactory.cpp"));
    EXPECT_GT(first.source->line(), 0u);
}

TEST(PercentEscapes, DecodeAsUtf8AndMalformedOnesAsUnderscores) {
    const wchar_t* const cases[][2] = {
        {L"%41%6ac", L"Ajc"}, {L"a%", L"a_"},     {L"%4", L"_"},      {L"%zz1", L"_1"},
        {L"%C3%A9", L"\xE9"}, {L"%C3", L"_"},     {L"%C3%41", L"_A"}, {L"%C3xA9", L"_xA9"},
        {L"%2541", L"%41"},   {L"%80%FE", L"__"}, {L"%E2%82", L"__"}, {L"%E2%82%ACx", L"\x20ACx"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(percentUnescape(text).view(), plain);
    EXPECT_EQ(percentUnescapeToLower(L"%C3%89A").view(), L"\xE9\x61");
    EXPECT_EQ(percentEscape(L"%:/?#[]@!$&*+;= '\xE9").view(), "%25%3A%2F%3F%23%5B%5D%40%21%24%26%2A%2B%3B%3D '\xE9");
    EXPECT_EQ(percentEscape(L"\x4E2D%\x101", L"%\x101").view(), "%E4%B8%AD%25%C4%81");
}

TEST_F(VariableURL, WritesTheCanonicalTextWithAndWithoutLocalhost) {
    const char* const cases[][3] = {
        {"ZU.VAR.QMB://Far/P%41/a b/a%2fb/", "zu.var.qmb://far/PA/a b/a%2Fb", "zu.var.qmb://far/PA/a b/a%2Fb"},
        {"s://127.0.0.1/a", "s:/a", "s://localhost/a"},
        {"s://[::1]:80", "s://[::1]:80", "s://localhost:80"},
        {"//[FE80::9%251]:%2Fa", "//[fe80::9%251]:%2Fa", "//[fe80::9%251]:%2Fa"},
        {"s:a/b", "s:a/b", "s://localhost/a/b"},
        {"s:/", "s:", "s://localhost"},
        {"zu.var.qmb://localhost/%E4%B8%ADx", "zu.var.qmb:/%E4%B8%ADx", "zu.var.qmb://localhost/%E4%B8%ADx"},
    };
    for (const auto& [text, plain, withLocalhost] : cases) {
        EXPECT_EQ(parse(text)->toString(false).view(), plain);
        EXPECT_EQ(parse(text)->toString(true).view(), withLocalhost);
    }
}

TEST_F(VariableURL, TheCanonicalTextReadsAsTheSameURL) {
    // The code page here is 1252. It has the e acute and the euro sign; it lacks the rest, which would narrow to "?" or
    // to a look-alike ('a', 'O', even '/'), and print as their UTF-8 instead.
    const char* const cases[][2] = {
        {"A%5Fb%7E%28x%29://h/a", "a%5Fb%7E%28x%29://h/a"},
        {"s://H%3A1:2/a", "s://h%3A1:2/a"},
        {"s://h/%2e/%2E%2E/.../a.", "s://h/%2E/%2E%2E/.../a."},
        {"s://[FE80::1%251]:8%3a0/a%25b/ c", "s://[fe80::1%251]:8%3A0/a%25b/ c"},
        {"zu.var.qmb://localhost/%E4%B8%ADx", "zu.var.qmb:/%E4%B8%ADx"},
        {"zu.var.qmb://h%C4%80/a", "zu.var.qmb://h%C4%81/a"},
        {"zu.var.net://%C3%89t%E2%82%AC/%C3%A9%E2%82%AC", "zu.var.net://\xE9t\x80/\xE9\x80"},
        {"zu.var.io://h/%ED%A0%BD%ED%B8%80/a%EF%BC%8Fb", "zu.var.io://h/%ED%A0%BD%ED%B8%80/a%EF%BC%8Fb"},
        {"zu.var.sp://h:%C5%81%25/%D0%96", "zu.var.sp://h:%C5%82%25/%D0%96"},
        {"zu.var.file:%CE%A9/b", "zu.var.file:%CE%A9/b"},
        {"S%C4%80x://h/%E4%B8%AD", "s%C4%81x://h/%E4%B8%AD"},
    };
    for (const auto& [text, canonical] : cases) {
        const URL::Pointer url = parse(text);
        ASSERT_TRUE(url) << text;
        const String printed = url->toString(false);
        EXPECT_EQ(printed.view(), canonical);
        const URL::Pointer again = parse(printed.c_str());
        ASSERT_TRUE(again) << canonical;
        EXPECT_EQ(again->toString(false).view(), canonical);
        EXPECT_EQ(exactPartsOf(again), exactPartsOf(url)) << canonical;
        EXPECT_TRUE(again->isSame(*url)) << canonical;
    }
}

TEST_F(VariableURL, RelatesNodesOfOneServer) {
    const URL::Pointer url = parse("s://localhost/a/b/c");
    const std::pair<const char*, int> cases[] = {
        {"S://LOCALHOST/A/%42/C", 0},
        {"s://[::1]/a/b", -1},
        {"s:/a", -2},
        {"s:/a/b/c/d", 1},
        {"s:/a/x", 1},
        {"t:/a", 1},
        {"s://far/a/b", 1},
        {"s://localhost:1/a/b", 1},
    };
    for (const auto& [text, order] : cases) {
        const URL::Pointer other = parse(text);
        EXPECT_EQ(url->compare(*other), order) << text;
        EXPECT_EQ(std::tuple(url->isSame(*other), url->isChildOf(*other), url->isDescendantOf(*other)),
                  std::tuple(order == 0, order == -1, order < 0));
    }
    EXPECT_TRUE(parse("s://far/a")->isSame(*parse("s://FAR/a")));
}

TEST_F(VariableURL, DerivesAnotherSchemeOrHost) {
    EXPECT_EQ(partsOf(parse("s://h/a")->createWithScheme(L"zu.var.io", status)), "Industrial|zu.var.io|h||1|a");
    EXPECT_EQ(textOf(parse("//h:1/a")->createWithScheme(L"t", status)), "t://h:1/a");
    EXPECT_EQ(partsOf(parse(":a")->createWithScheme(L"t", status)), "|t|||2|a");
    EXPECT_FALSE(parse("s:/a")->createWithScheme(L"t://far", status));
    EXPECT_EQ(code(), 0x8BBB0056);
    status = {};
    EXPECT_FALSE(parse("s:a")->createWithScheme(nullptr, status));
    EXPECT_FALSE(parse("s:a")->createWithScheme(L"zu.var.qmb", status));
    EXPECT_EQ(code(), 0x8BBB005E);

    const char* const cases[][2] = {
        {"s://old:1/a", "s://[::9]:1/a"}, {"s://:1", "s://[::9]:1"}, {"s:/a", "s://[::9]/a"},
        {"s:a", "s://[::9]/a"},           {"s:/", "s://[::9]/"},     {"s:", "s://[::9]"},
    };
    for (const auto& [text, derived] : cases) EXPECT_EQ(textOf(parse(text)->createWithHost(L"::9", status)), derived);
    EXPECT_EQ(textOf(parse("s:")->createWithHost(L"a/b", status)), "s://a%2Fb");
}

TEST_F(VariableURL, ParentsAreWholeURLsUpToTheRoot) {
    const URL::Pointer parent = parse("zu.var.net://h/a/b/")->createParent();
    EXPECT_EQ(partsOf(parent), "Network|zu.var.net|h||1|a");
    EXPECT_EQ(partsOf(parent->createWithHost(L"g", status)), "Network|zu.var.net|g||1|a");
    EXPECT_EQ(partsOf(parent->createParent()), "Network|zu.var.net|h||0");
    EXPECT_FALSE(parent->createParent()->createParent());
    EXPECT_EQ(textOf(parse("s:a")->createParent()->createWithHost(L"g", status)), "s://g");
}

TEST_F(VariableURL, ConvertsToANetworkingPath) {
    const char* const cases[][3] = {
        {"/proc/var", R"(\\.\proc\var)", R"(\\localhost\proc\var)"},
        {R"(//Far.Lan/p/a.b/c%2Fd\e)", R"(\\far.lan\p\'a.b'\'c/d\e')", R"(\\far.lan\p\'a.b'\'c/d\e')"},
        {"//[::1]", R"(\\::1)", R"(\\::1)"},
        {"/p/%C3%A9", "\\\\.\\p\\\xE9", "\\\\localhost\\p\\\xE9"},
    };
    for (const auto& [text, plain, withLocalhost] : cases) {
        const URL::Pointer url = parse(text, "zu.var.qmb");
        EXPECT_EQ(dynamic_cast<QMB_URL&>(*url).toOrlixNarrowText(false).view(), plain);
        EXPECT_EQ(dynamic_cast<QMB_URL&>(*url).toOrlixNarrowText(true).view(), withLocalhost);
    }
    // The path has no escapes: a character that the code page lacks has no narrow text that names the same item.
    const URL::Pointer url = parse("//h/p/%E4%B8%AD", "zu.var.qmb");
    EXPECT_EQ(dynamic_cast<QMB_URL&>(*url).toOrlixText(false).view(), L"\\\\h\\p\\\x4E2D");
    EXPECT_THROW(dynamic_cast<QMB_URL&>(*url).toOrlixNarrowText(false), hox::exception::UnableToConvert);
}

TEST_F(VariableURL, ConvertsFromANetworkingPathThatHasAMachine) {
    const char* const cases[][2] = {
        {R"(\\Far\p\a.b\c/d?)", "s://Far/p/a/b/c%2Fd%3F"},
        {R"(\\fe80::9%1\p)", "s://[fe80::9%251]/p"},
        {R"(\\.\p\a)", "s:/p/a"},
        {R"(\\h:1\p\'.'\'..'\'...')", "s://h%3A1/p/%2E/%2E%2E/..."},
        {R"(\\)", "s:"},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(textOf(URL::createFromOrlixText(path, status, L"s")), text);
    EXPECT_EQ(URL::createFromOrlixURL(OrlixURL(L"\\\\h\\\x4E2D"), status, L"s")->text().view(), L"s://h/\x4E2D");
    EXPECT_THROW(URL::createFromOrlixText("'", status, L"s"), hox::exception::SyntaxError);
    for (const char* path : {R"(\a)", "a"}) {
        status = {};
        EXPECT_FALSE(URL::createFromOrlixText(path, status, L"s"));
        EXPECT_EQ(code(), 0x8BBB000A);
    }
    // Text gives no parent below a machine, but an edit may.
    const OrlixURL up(LR"(..\a)");
    status = {};
    EXPECT_FALSE(URL::createFromOrlixURL(OrlixURL(up.begin(), up.end(), OrlixURL::Kind::LocalMachine), status, L"s"));
    EXPECT_EQ(code(), 0x8BBB000A);
}

} // namespace
} // namespace zu::variable
