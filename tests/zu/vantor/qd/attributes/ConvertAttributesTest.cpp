/*
 * Turns lists of text fields named "Page:Field" into the numbered set stored for a variable and
 * compares the result as spelled-out text. The fixture supplies the sample value for the data
 * type, the error cluster and a filled host cache; its helpers add the Network page and strip the
 * entries common to the sets. The tests cover defaults, pages not listed, the influence of the
 * data type, alarms, source paths and the reporting of failures.
 */
#include "zu/vantor/qd/attributes/ConvertAttributes.h"

#include "tests/support/HostTest.h"
#include "tests/zu/vantor/qd/attributes/Spelling.h"

namespace zu::test {
namespace {

using namespace vantor::qd;
using Titles = hox::Vector<hox::String>;

// A new fixture is built for each test, so a data type set in one does not reach the next. Within
// a test, dataType and error carry over from one conversion to the next.
class Converting : public HostTest {
protected:
    // The cache gives h and alias the same number and far another, so a source on alias counts as
    // being on the parent's host.
    VarData convert(const AttributeList& fields, const Titles& titles, const wchar_t* parent = LR"(\\h\p\a\b)") {
        // Both are known, so no test asks the resolver.
        hox::OrlixURL::ResolutionCache cache{{L"h", 1}, {L"alias", 1}, {L"far", 2}};
        return ConvertAttributes(hox::OrlixURL(parent), fields, titles, dataType.get(), &error, cache).set;
    }

    /// The set of a variable with the page "Network" and `titles`, less its version and prototype.
    std::string stored(const AttributeList& fields, Titles titles = {}) {
        // Without the Network page the conversion is refused, so it is added here; the lower case
        // shows that titles match in any case.
        titles.push_back("network");
        VarData set = convert(fields, titles);
        set.removeEntry(10.0);
        set.removeEntry(104.0);
        return spell(set);
    }

    /// The code and the source of a failure.
    std::pair<std::uint32_t, std::string> failureOf(auto action) {
        try {
            action();
        } catch (const hox::exception::Exception& failure) {
            return {failure.code(), error.sourceText()};
        }
        // Code 0 with an empty source equals none of the expected failures, so a conversion that
        // wrongly succeeds fails the comparison.
        return {};
    }

    struct Case {
        AttributeList fields;
        Titles titles;
        const char* set;
    };

    void check(std::initializer_list<Case> cases) {
        for (const auto& [fields, titles, set] : cases) EXPECT_EQ(stored(fields, titles), set);
    }

    host::Variant dataType{0.0};
    host::Error error;
};

TEST_F(Converting, StoresOnlyWhatDiffersFromTheDefaults) {
    EXPECT_EQ(spell(convert({{"Network:OnScan", "on"}, {"Unknown", "x"}}, {"Network"})), "{10:2 104:0}");
    // Titles without fields still leave their pages' entries. Numbers are read leniently: " 5
    // values" gives 5, "-1" wraps to 4294967295 and the mask "none" gives 0. Entry 114 is 16 times
    // the count in 113 for the double sample, so 5 gives 80 and a missing BuffSize counts as 1,
    // giving 16. ProjectPath needs ProjectBinding, and EventOnUserInputOnly is stored only beside
    // EventOnDataChange.
    check({
        {{},
         {"Initial Value", "Logging", "Security", "Alarming", "Scaling", "Real-Time Features", "Update Deadband"},
         "{53:{} 59:{} 106:0 107:0 108:20010 111:{} 112:{} 117:true 200:true}"},
        {{{"network:onscan", "false"},
          {"Network:OnScan", "true"},
          {"Network:AccessType", "READ ONLY"},
          {"Network:ConnectionType", "upfront"},
          {"Network:SingleWriter", "True"},
          {"Network:UseBinding", "True"}},
         {},
         "{100:20022 102:20023 103:20027 105:false 115:true}"},
        {{{"Network:ProjectBinding", "True"}, {"Network:ProjectPath", "x"}}, {}, R"({60:"x"})"},
        {{{"Network:ProjectPath", "x"}, {"Network:ConnectionType", "other"}}, {}, "{}"},
        {{{"Network:UseBuffering", "True"}}, {}, "{113:1 114:16 116:true}"},
        {{{"Network:BuffSize", " 5 values"}, {"Network:ElemSize", "-1"}, {"Network:PointsPerWaveform", "4000000000"}},
         {},
         "{50:5 51:4294967295 52:4000000000 113:5 114:80 116:false}"},
        {{{"Logging:ValueRes", "0.5"}, {"Logging:Deadband", "2"}, {"Logging:LogFormat", "ignored"}},
         {"Logging"},
         "{112:{403:2 404:0.5}}"},
        {{{"Scaling:Type", "Square Root"},
          {"Scaling:RawMin", "1"},
          {"Scaling:RawMax", "2"},
          {"Scaling:EngMin", "3"},
          {"Scaling:EngMax", "4"},
          {"Scaling:Coerce", "True"},
          {"Scaling:Invert", "True"},
          {"Scaling:EngUnit", "V"},
          {"Scaling:InvertMask", "5x"},
          {"Scaling:SelectMask", "none"}},
         {"Scaling"},
         R"({110:"V" 111:{301:20017 302:1 303:2 304:3 305:4 306:true 307:true 308:5#8 309:0#8}})"},
        {{{"Real-Time Features:BufferLength", "7"}, {"Description:Description", "d"}},
         {"Real-Time Features", "Description"},
         R"({53:{55:"7"} 62:"d"})"},
        {{{"Alarming:EventOnDataChange", "True"}, {"Alarming:EventOnUserInputOnly", "False"}},
         {},
         "{212:true 213:false}"},
        {{{"Alarming:EventOnUserInputOnly", "False"}}, {}, "{}"},
    });
}

TEST_F(Converting, KeepsTheSettingsOfMostPagesThatAreNotListed) {
    // A field of an unlisted page is kept together with an entry that marks the page as off, such
    // as 400, 300 or 117 set to false. A bad Source Deadband becomes 0 beside a User Deadband but
    // leaves nothing by itself. Security, Real-Time Features and Description are dropped when
    // unlisted.
    check({
        {{{"Initial Value:Value", "3"}}, {}, "{109:3}"},
        {{{"Logging:LogData", "false"}}, {}, "{112:{400:false 401:false}}"},
        {{{"Scaling:RawMin", "1"}}, {}, "{111:{300:false 302:1}}"},
        {{{"Scaling:Type", "Bitwise"}}, {}, "{}"},
        {{{"Update Deadband:Source Deadband", "bad"}, {"Update Deadband:User Deadband", "2"}},
         {},
         "{106:0 107:2 117:false}"},
        {{{"Update Deadband:Source Deadband", "bad"}}, {}, "{}"},
        {{{"Security:__hidden__ACL", "?"}, {"Real-Time Features:BufferLength", "7"}, {"Description:Description", "d"}},
         {},
         "{}"},
    });
}

TEST_F(Converting, FollowsTheDataType) {
    // The same three fields are converted for each type. The integer keeps ValueRes, the string
    // keeps LogFormat instead, and the boolean and the unsigned 64-bit integer keep neither; the
    // array drops the initial value too.
    const AttributeList fields{
        {"Initial Value:Value", "-7"}, {"Logging:ValueRes", "1"}, {"Logging:LogFormat", "hox 7.1 blob"}};
    dataType.set(std::int16_t{0});
    EXPECT_EQ(stored(fields), "{109:-7#2 112:{400:false 404:1}}");
    dataType.set("");
    EXPECT_EQ(stored(fields), R"({109:"-7" 112:{400:false 406:20030}})");
    dataType.set(true);
    EXPECT_EQ(stored(fields), "{109:false}");
    dataType.set(std::uint64_t{0});
    EXPECT_EQ(stored(fields), "{109:flex 401}");
    dataType.set(std::vector{1.0});
    EXPECT_EQ(stored(fields), "{}");
}

TEST_F(Converting, MakesAnEntryForEachAlarmThatIsMoreThanDisabled) {
    // Any field but Enabled=False creates an entry, and without Enabled=True it is marked off by
    // 30:false. Entry 58 repeats the kind except for the first one, 20001. Hi and Lo get limits of
    // 75 and 25 when none is given, while a limit of 90 is left out. ROCTime is divided by 1000,
    // so 250 becomes 0.25.
    const std::pair<AttributeList, std::string> cases[] = {
        {{{"Alarming:HiHi:Enabled", "True"}, {"Alarming:Hi:Enabled", "False"}}, R"(20001:{201:20013 10001:L"HiHi"})"},
        {{{"Alarming:Hi:AckType", "?"}}, R"(20002:{30:false 58:20002 201:20013 202:75 10001:L"Hi"})"},
        {{{"Alarming:Lo:Deadband", "3"}}, R"(20003:{30:false 58:20003 201:20013 202:25 203:3 204:20015 10001:L"Lo"})"},
        {{{"Alarming:LoLo:Limit", "90"}}, R"(20004:{30:false 58:20004 201:20013 204:20015 10001:L"LoLo"})"},
        {{{"Alarming:BitArray:InvertMask", "6z"},
          {"Alarming:BitArray:SelectMask", "1"},
          {"Alarming:BitArray:AlarmOn", "all"}},
         R"(20005:{30:false 58:20005 201:20013 206:true 207:6#8 208:1#8 10001:L"BitArray"})"},
        {{{"Alarming:Boolean:Enabled", "True"}}, R"(20006:{58:20006 201:20013 205:true 10001:L"Boolean"})"},
        {{{"Alarming:Boolean:AlarmOn", "low"}}, R"(20006:{30:false 58:20006 201:20013 205:false 10001:L"Boolean"})"},
        {{{"Alarming:Status:Priority", "-1"},
          {"Alarming:Status:AllowLog", "False"},
          {"Alarming:Status:Area", "a"},
          {"Alarming:Status:Description", "d"},
          {"Alarming:Status:AckType", "each occurrence"}},
         R"(20007:{30:false 58:20007 201:20007 10001:L"Status" 10002:4294967295 10003:false 10004:L"d" 10005:L"a" )"
         "10006:20020}"},
        {{{"Alarming:ROC:ROCTime", "250"}, {"Alarming:ROC:ROCChange", "2"}},
         R"(20008:{30:false 58:20008 201:20013 204:20008 209:2 210:0.25 10001:L"ROC"})"},
        {{{"Alarming:Custom:Name", "x"}}, R"(20009:{30:false 58:20009 10001:L"x"})"},
        {{{"Alarming:Custom:VIPath", "v"}}, R"(20009:{30:false 58:20009 201:20009 211:L"v" 10001:L"Custom"})"},
    };
    for (const auto& [fields, alarm] : cases) EXPECT_EQ(stored(fields), "{10000:{" + alarm + "}}");
    // With nothing but a disabled alarm, even the enclosing entry 10000 is left out.
    EXPECT_EQ(stored({{"Alarming:HiHi:Enabled", "False"}}), "{}");
}

TEST_F(Converting, StoresASourceWithoutWhatItSharesWithTheParent) {
    // A path from the parent follows it when it moves; the path from the root of the process serves where that would
    // lead elsewhere.
    const std::pair<const char*, std::string> cases[] = {
        {R"(\\far\p\v)", R"(\\far\p\v)"}, {R"(\\h\q\v)", R"(\\.\q\v)"},
        {R"(\\alias\p\x\v)", R"(\x\v)"},  {R"(\\h\p\a\b\v)", "v"},
        {R"(\\alias\p\A\B\c.v)", "c.v"},  {R"(\\h\p\a\b\c\v)", R"(c\v)"},
        {R"(\\h\p\a\b.v)", R"(\a\b.v)"},  {R"(\\h\p\a.b\v)", R"(\a.b\v)"},
        {R"(\\h\p\a\b)", R"(\a\b)"},      {R"(\\h\p\a)", R"(\a)"},
        {R"(\\h\p\a\x\v)", R"(\a\x\v)"},  {R"(\\h\p\a.b)", R"(\a.b)"},
        {R"(..\v)", R"(..\v)"},           {R"(\v)", R"(\v)"},
    };
    // The parent is \\h\p\a\b. Only what lies below it becomes relative, so the parent itself
    // stays \a\b. Whole names are compared, in any case: \A\B matches, but b.v does not lie in b.
    // Another process on the same host gets a dot for the host, and another host keeps its full
    // path.
    for (const auto& [source, path] : cases) EXPECT_EQ(stored({{"Network:URL", source}}), "{101:L\"" + path + "\"}");
    EXPECT_EQ(stored({{"Network:URL", ""}}), "{}");

    // With the process itself as the parent, its direct child is relative too and has no leading
    // backslash.
    VarData set = convert({{"Network:URL", R"(\\h\p\v)"}}, {"Network"}, LR"(\\h\p)");
    EXPECT_EQ(spell(set.getEntry(101.0)), R"(L"v")");
}

TEST_F(Converting, SaysWhereTheFaultLies) {
    using Failure = std::pair<std::uint32_t, std::string>;
    const std::pair<vantor::qd::Attribute, Failure> cases[] = {
        {{"Initial Value:Value", "x"}, {0x8ABC7034, "Initial Value: Unable to convert."}},
        {{"Logging:Deadband", ""}, {0x8ABC7034, "Logging: Unable to convert."}},
        {{"Network:BuffSize", "4294967296"}, {0x8ABC7034, "Network: Unable to convert."}},
        {{"Network:AccessType", "x"}, {0x8ABC700F, "Network: Invalid argument(s): Network:AccessType"}},
        {{"alarming:bitarray:invertmask", "4294967296"},
         {0x8ABC700F, "Alarming: Invalid argument(s): Alarming:BitArray:InvertMask"}},
        {{"Scaling:Type", "x"}, {0x8ABC700F, "Scaling: Invalid argument(s): Scaling:Type"}},
    };
    // The source names the page before the message, and the message uses the library's spelling of
    // the field even if the caller wrote it in lower case. 4294967296 is one more than 32 bits
    // hold, so it is refused where "-1" would wrap.
    for (const auto& [field, failure] : cases) EXPECT_EQ(failureOf([&] { stored({field}); }), failure);

    // This calls convert directly, because stored would add the very page whose absence is tested.
    EXPECT_EQ(failureOf([&] { convert({}, {"Logging"}); }), Failure(0x8ABC700A, "Network Feature Pack"));
    EXPECT_EQ(failureOf([&] { convert({}, {"Network"}, LR"(\\h)"); }), Failure(0x8ABC700F, "url"));
}

} // namespace
} // namespace zu::test
