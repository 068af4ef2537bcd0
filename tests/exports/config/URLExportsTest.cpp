#include "tests/exports/config/ConfigExportTest.h"
#include "tests/support/FreshProcess.h"

namespace zu::test {
namespace {

using host::Texts;

class URLExports : public ConfigExportTest {
protected:
    struct Conversion {
        const char* input;
        bool converted;
        const char* output;
    };

    URLExports() { installed.registry().set(LR"(Software\Kestrova\Orlix)", L"MachineName", L"here"); }

    static void expect(bool (*convert)(const char*, LStrHandle*), std::span<const Conversion> cases) {
        for (const auto& [input, converted, expected] : cases) {
            host::String output("untouched");
            EXPECT_EQ(convert(input, &output.handle), converted) << input;
            EXPECT_EQ(output.text(), expected) << input;
        }
        host::String refused;
        host::failNthAllocation(1);
        EXPECT_FALSE(convert(cases.front().input, &refused.handle));
    }
};

TEST_F(URLExports, OnlyAPublishedVariablesURLBecomesAPath) {
    const Conversion cases[] = {
        {"zu.var.qmb://far/P/a%20b", true, R"(\\far\P\a b)"},
        {"zu.var.net://localhost/P/v", true, R"(\\localhost\P\v)"},
        {"ZU.VAR.IO:/P/v", true, R"(\\.\P\v)"},
        {"zu.var.file://far/P/v", false, "zu.var.file://far/P/v"},
        {"zu.var.qmb://far:80/P/v", false, "zu.var.qmb://far:80/P/v"},
        {R"(\\far\P\v)", false, R"(\\far\P\v)"},
        {"", false, ""},
        {"zu.var.qmb://far/P/a.b", true, R"(\\far\P\'a.b')"},
        {"zu.var.qmb://far/P/a%2Fb%5Cc", true, R"(\\far\P\'a/b\c')"},
        // Paths that would not read back as the variable that the URL names.
        {"zu.var.qmb://far/a%2Fb/v", false, "zu.var.qmb://far/a%2Fb/v"},
        {"zu.var.qmb://far/a%5Cb/v", false, "zu.var.qmb://far/a%5Cb/v"},
        {"zu.var.qmb://far/P/%E4%B8%AD", false, "zu.var.qmb://far/P/%E4%B8%AD"},
        {"zu.var.qmb://far/P/a%00b", false, "zu.var.qmb://far/P/a%00b"},
    };
    expect(zu_vantor_qd_DynamicURLToOrlixURL, cases);
}

TEST_F(URLExports, OnlyAPathOnAMachineBecomesAURL) {
    if (ranInAFreshProcess()) return;
    const Conversion cases[] = {
        {R"(\\far\P\a b#)", true, "zu.var.qmb://far/P/a b%23"},
        {R"(\\.\P\v)", true, "zu.var.qmb://localhost/P/v"},
        {R"(\\HERE\P\v)", true, "zu.var.qmb://localhost/P/v"},
        {R"(\P\v)", false, "untouched"},
        {R"(P\v)", false, "untouched"},
        {R"(\\far\P\'v)", false, "untouched"},
    };
    expect(zu_vantor_qd_OrlixURLToDynamicURL, cases);
}

TEST_F(URLExports, AMonadsPathIsMadeAbsoluteAndSplit) {
    if (ranInAFreshProcess()) return;
    network.hosts["plc.plant.example"] = {"192.0.2.7"};
    network.hosts[R"(odd\name)"] = {"192.0.2.8"};
    network.hosts[".lan"] = {"192.0.2.6"};
    const struct {
        const char* url;
        bool allowRelative;
        std::int32_t result;
        const char* text;
        const char* machine;
        Texts path{"untouched"};
    } cases[] = {
        {R"(\\.\P\v)", false, 0, R"(\\here\P\v)", "here", {"P", "v"}},
        {R"(\\127.0.0.1\P\F\'a.b')", false, 0, R"(\\here\P\F\'a.b')", "here", {"P", "F", "a.b"}},
        {R"(\\192.0.2.7\P\v)", false, 0, R"(\\plc\P\v)", "plc", {"P", "v"}},
        {R"(\\192.0.2.9\P\v)", false, 0, R"(\\192.0.2.9\P\v)", "192.0.2.9", {"P", "v"}},
        {R"(\\192.0.2.8\P\v)", false, 0, R"(\\192.0.2.8\P\v)", "192.0.2.8", {"P", "v"}},
        {R"(\\192.0.2.6\P\v)", false, 0, R"(\\192.0.2.6\P\v)", "192.0.2.6", {"P", "v"}},
        {R"(\\plc.plant.example\P\v)", false, 0, R"(\\plc.plant.example\P\v)", "plc.plant.example", {"P", "v"}},
        {R"(P\v)", true, 0, R"(\\here\P\v)", "here", {"P", "v"}},
        {R"(\\localhost\P)", true, 1, R"(\\localhost\P)", ""},
        {R"(\\.\P)", true, 1, R"(\\.\P)", ""},
        {R"(\P\v)", true, 2, R"(\P\v)", ""},
        {R"(P\v)", false, 3, R"(P\v)", ""},
        {"v", true, 3, "v", ""},
        {R"(..\P\v)", true, 3, R"(..\P\v)", ""},
        {R"(P.x\v)", true, 3, R"(P.x\v)", ""},
        {R"('a/b'\v)", true, 3, R"(a/b\v)", ""},
        {R"(\\.\P\'v)", true, 3, "untouched", "untouched"},
    };
    for (const auto& expected : cases) {
        for (const bool wantPath : {true, false}) {
            SCOPED_TRACE(expected.url);
            host::String text("untouched");
            host::String machine("untouched");
            host::StringArray path({"untouched"});
            EXPECT_EQ(zu_vantor_qd_ParseMonadURL(expected.url, &text.handle, &machine.handle, &path.handle, wantPath,
                                                 expected.allowRelative),
                      expected.result);
            EXPECT_EQ(text.text(), expected.text);
            EXPECT_EQ(machine.text(), expected.machine);
            EXPECT_EQ(path.texts(), wantPath ? expected.path : Texts{"untouched"});
        }
    }
}

} // namespace
} // namespace zu::test
