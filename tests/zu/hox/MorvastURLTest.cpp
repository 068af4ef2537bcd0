#include "zu/hox/MorvastURL.h"

#include "tests/support/Expect.h"

namespace zu::hox {
namespace {

using exception::SyntaxError;
using test::messageOf;

TEST(MorvastURL, JoinsMachineDatabaseAndPath) {
    EXPECT_EQ(MorvastURL().toString().view(), L"");
    EXPECT_EQ(MorvastURL(L"srv.lan", L"plantdb").toString().view(), LR"(\\srv.lan\plantdb)");
    EXPECT_EQ(MorvastURL(L"srv", L"db1", OrlixURL(LR"(\\h\p\a.b)")).toString().view(), LR"(\\srv\db1\h\p\a.b)");
    EXPECT_EQ(MorvastURL(L"srv", L"db1", OrlixURL(LR"(trace\x)")).toString().view(), LR"(\\srv\db1\trace\x)");
    EXPECT_NO_THROW(MorvastURL(L"srv", WString(128, L'd')));
    EXPECT_THROW(MorvastURL(L"srv", WString(129, L'd')), SyntaxError);
    for (const wchar_t* database : {L"db", L"a:b", L"a*b", L"a\"b", L"a\\b"}) {
        EXPECT_THROW(MorvastURL(L"srv", database), SyntaxError);
    }
    for (const wchar_t* machine : {L"", L"/srv", L"s rv", L".srv", L"s'rv"}) {
        EXPECT_THROW(MorvastURL(machine, L"plantdb"), SyntaxError);
    }
}

TEST(MorvastURL, KeepsItsValueThroughEveryRefusal) {
    MorvastURL relative;
    relative.parse(LR"(a\\b\)");
    EXPECT_EQ(relative.segments(), (Vector<WString>{L"a", L"", L"b"}));
    MorvastURL url = relative;
    url.parse(LR"(\\srv)");
    for (const wchar_t* text : {LR"(\\.\x)", LR"(\x)", LR"(\\\x)", LR"(\\other\db)"}) {
        EXPECT_EQ(messageOf<SyntaxError>([&] { url.parse(text); }), SyntaxError(text).what());
    }
    EXPECT_EQ(messageOf<SyntaxError>([&] { url.appendSegments(relative); }), SyntaxError(LR"(a\\b)").what());
    EXPECT_THROW(relative.appendName(LR"(c\d)"), SyntaxError);
    EXPECT_EQ(url.toString().view(), LR"(\\srv)");
    EXPECT_EQ(relative.toString().view(), LR"(a\\b)");
}

} // namespace
} // namespace zu::hox
