/*
 * Reads stored sets back into page titles and text fields, both from the layout keyed by names and
 * from the one keyed by numbers. Small dictionaries go through read or readCurrent, and fieldsOf
 * joins the fields under a prefix into one string, so the expectations fix their order as well as
 * their values. The tests cover defaults that must appear beside stored entries, derived buffer
 * sizes, absolute sources, alarms and values that are refused.
 */
#include "zu/vantor/qd/attributes/ReadAttributes.h"

#include "tests/orlix/bxstatic/Values.h"
#include "tests/support/Expect.h"
#include "tests/zu/vantor/qd/attributes/Spelling.h"

// Sets that other writers have stored. What this library writes is read back in the tests of the exports.

namespace zu::test {
namespace {

using namespace vantor::qd;
using Entries = std::initializer_list<std::pair<VarData, VarData>>;

// The variable lies in the folder \\m\p\f, against which relative sources are resolved: x becomes
// \\m\p\f\x.
VariablePages read(const VarData& set) {
    return ReadAttributes(hox::OrlixURL(LR"(\\m\p\f\v)"), StoredAttributes(set), security::ACL::defaultList);
}

/// The fields whose names start with `prefix`, without it.
std::string fieldsOf(const VariablePages& variable, std::string_view prefix = {}) {
    std::string text;
    for (const auto& [name, value] : variable.attributes) {
        if (!name.view().starts_with(prefix)) continue;
        text.append(name.view().substr(prefix.size())).append("=").append(value.view()).append(";");
    }
    return text;
}

// Adds the version entry that goes with the numbered layout. Sets keyed by names are passed to
// read directly, without it, and report version 1.
VariablePages readCurrent(Entries entries) {
    VarData set = dictionaryOf(entries);
    set.setEntry(10.0, 2.0);
    return read(set);
}

TEST(Reading, UnderstandsTheLayoutThatIsKeyedByNames) {
    // ROCTime is shown multiplied by 1000. As 1.001 has no exact binary form, the expected 1001
    // also guards against a product that is cut off instead of rounded.
    const VarData alarm = dictionaryOf({{L"__hidden__alarmType", L"ROC"},
                                        {L"Enabled", true},
                                        {L"AckType", L"None"},
                                        {L"ROCChange", 2.5},
                                        {L"ROCTime", 1.001}});
    const VariablePages variable = read(dictionaryOf({
        {L"Prototype", 0.0},
        {L"Initialize", L"Initial value"},
        {L"InitialValue", 4.0},
        {L"Logging", dictionaryOf({{L"LoggingEnabled", true}, {L"LogData", true}, {L"Deadband", 1.0}})},
        {L"SourceType", L"QMB"},
        {L"QMBSource", L"x"},
        {L"AccessType", L"Output Only"},
        {L"ConnectionType", L"UpFront"},
        {L"Alarms", dictionaryOf({{L"ROC", alarm}})},
        {L"Scaling", dictionaryOf({{L"NumericScalingType", L"Square Root"}, {L"RawMax", 9.0}})},
        {L"ClientUpdateDeadband", 0.5},
    }));
    // Scaling and the alarms yield fields below but no title, so the titles alone do not tell
    // which pages have fields.
    EXPECT_EQ(variable.titles, (hox::Vector<hox::String>{"Initial Value", "Logging", "Network", "Update Deadband"}));
    EXPECT_EQ(fieldsOf(variable, "Version"), "=1;");
    EXPECT_EQ(fieldsOf(variable, "Logging:"), "LogEvents=True;LogData=True;ValueRes=0.01;Deadband=1;");
    EXPECT_EQ(fieldsOf(variable, "Network:"),
              R"(UseBuffering=False;AccessType=write only;ProjectBinding=False;)"
              R"(URL=\\m\p\f\x;UseBinding=True;SingleWriter=False;ConnectionType=UpFront;)");
    EXPECT_EQ(
        fieldsOf(variable, "Alarming:"),
        "HiHi:Enabled=False;Hi:Enabled=False;Lo:Enabled=False;LoLo:Enabled=False;ROC:Enabled=True;"
        "Status:Enabled=False;Custom:Enabled=False;ROC:Name=;ROC:Priority=1;ROC:AckType=Each Occurrence;ROC:Area=;"
        "ROC:Description=;ROC:AllowLog=True;ROC:ROCChange=2.5;ROC:ROCTime=1001;");
    EXPECT_EQ(fieldsOf(variable, "Scaling:"),
              "Type=Square Root;RawMin=0;RawMax=9;EngMin=0;EngMax=100;Coerce=False;EngUnit=;");
    EXPECT_EQ(fieldsOf(variable, "Update Deadband:"), "User Deadband=0.5;");
}

TEST(Reading, ShowsTheFieldsThatAreWrittenTogetherWhereAnyOfThemIsStored) {
    // A field that is not shown is written back as its default.
    const VarData bits = VarData::makeBitField(0);
    // One stored entry brings in its companions with their defaults: a Deadband of 1.5 adds
    // ValueRes=0.01 and both log switches. Units is the exception and shows EngUnit alone. A bit
    // field as prototype selects the masks in place of the ranges.
    const std::tuple<VarData, const char*, const char*> cases[] = {
        {dictionaryOf({{L"Prototype", 0.0}, {L"Logging", dictionaryOf({{L"Deadband", 1.5}})}}),
         "Logging:", "LogEvents=True;LogData=True;ValueRes=0.01;Deadband=1.5;"},
        {dictionaryOf({{L"Prototype", 0.0}, {L"EventOnUserInputOnly", false}}),
         "Alarming:", "EventOnDataChange=False;EventOnUserInputOnly=False;"},
        {dictionaryOf({{L"Prototype", bits}, {L"Scaling", dictionaryOf({{L"SelectMask", VarData::makeBitField(15)}})}}),
         "Scaling:", "Type=Bitwise;InvertMask=0;SelectMask=15;"},
        {dictionaryOf({{L"Prototype", 0.0}, {L"Scaling", dictionaryOf({{L"RawMax", 9.0}})}}),
         "Scaling:", "Type=Linear;RawMin=0;RawMax=9;EngMin=0;EngMax=100;Coerce=False;EngUnit=;"},
        {dictionaryOf({{L"Prototype", 0.0}, {L"Units", L"V"}}), "Scaling:", "EngUnit=V;"},
    };
    for (const auto& [set, prefix, fields] : cases) EXPECT_EQ(fieldsOf(read(set), prefix), fields) << spell(set);
}

TEST(Reading, WorksBufferSizesOutFromTheLimitsOfOlderWriters) {
    // Cuts the text at AccessType, the field that follows the sizes and UseBuffering.
    const auto sizes = [](Entries entries) {
        const std::string fields = fieldsOf(readCurrent(entries), "Network:");
        return fields.substr(0, fields.find("AccessType"));
    };
    EXPECT_EQ(sizes({{104.0, 0.0}, {113.0, 2e6}, {114.0, 1.0}}), "BuffSize=2000000;UseBuffering=True;");
    // Without a count in 113, the byte limit is divided by 16 for a double and rounded down: 170 /
    // 16 gives 10.
    EXPECT_EQ(sizes({{104.0, 0.0}, {114.0, 170.0}, {116.0, false}}), "BuffSize=10;UseBuffering=False;");
    // For a string each element costs 12 bytes besides its text: 1120 / 10 is 112, less 12 leaves
    // an ElemSize of 100.
    EXPECT_EQ(sizes({{104.0, ""}, {113.0, 10.0}, {114.0, 1120.0}}), "BuffSize=10;ElemSize=100;UseBuffering=True;");
    // A count of 0 is shown, but the limit cannot be divided by it, so ElemSize is left out.
    EXPECT_EQ(sizes({{104.0, ""}, {113.0, 0.0}, {114.0, 50.0}}), "BuffSize=0;UseBuffering=True;");
    // A string's limit covers both count and length, so without the count neither can be worked
    // out.
    EXPECT_EQ(sizes({{104.0, ""}, {114.0, 50.0}}), "UseBuffering=True;");
    // For an array no size is shown, even though a count is stored.
    EXPECT_EQ(sizes({{104.0, vectorOf({0.0})}, {113.0, 10.0}}), "UseBuffering=True;");

    EXPECT_EQ(sizes({{104.0, 0.0}, {114.0, 16.0}}), "BuffSize=1;UseBuffering=True;");
    EXPECT_EQ(sizes({{104.0, ""}, {113.0, 1.0}, {114.0, 13.0}}), "BuffSize=1;ElemSize=1;UseBuffering=True;");
    EXPECT_EQ(sizes({{104.0, ""}, {113.0, 5.0}, {114.0, 65.0}}), "BuffSize=5;ElemSize=1;UseBuffering=True;");

    // Where buffering is switched on, a size of 1 is what leaving the field out gives, so it is left out.
    EXPECT_EQ(sizes({{104.0, 0.0}, {113.0, 1.0}, {114.0, 16.0}, {116.0, true}}), "UseBuffering=True;");
    EXPECT_EQ(sizes({{104.0, ""}, {113.0, 1.0}, {114.0, 13.0}, {116.0, true}}), "UseBuffering=True;");
    // Each size is judged separately: 65 / 5 - 12 gives an ElemSize of 1, which is dropped, while
    // the count of 5 stays.
    EXPECT_EQ(sizes({{104.0, ""}, {113.0, 5.0}, {114.0, 65.0}, {116.0, true}}), "BuffSize=5;UseBuffering=True;");
    EXPECT_EQ(sizes({{104.0, 0.0}, {113.0, 1.0}, {116.0, false}}), "BuffSize=1;UseBuffering=False;");

    // Only this library stores the other sizes, and then the buffer's too when it was given.
    EXPECT_EQ(sizes({{104.0, 0.0}, {51.0, 5.0}, {113.0, 1.0}, {114.0, 16.0}, {116.0, false}}),
              "ElemSize=5;UseBuffering=False;");
    EXPECT_EQ(sizes({{104.0, ""}, {52.0, 3.0}, {113.0, 1.0}, {114.0, 13.0}, {116.0, false}}),
              "PointsPerWaveform=3;UseBuffering=False;");
    // Entry 51 is stored but 50, the buffer's own, is not, so the count of 4 in entry 113 is not
    // shown as BuffSize.
    EXPECT_EQ(sizes({{104.0, 0.0}, {51.0, 5.0}, {113.0, 4.0}, {114.0, 64.0}, {116.0, true}}),
              "ElemSize=5;UseBuffering=True;");
}

TEST(Reading, MakesTheSourceAbsolute) {
    // With the variable at \\m\p\f\v, two dots lead from f up to p, a dot as host stands for m,
    // and a single leading backslash starts at the process p.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {LR"(..\other)", R"(\\m\p\other)"},
        {LR"(\\.\q\x)", R"(\\m\q\x)"},
        {LR"(\x.y)", R"(\\m\p\x.y)"},
        {LR"(\\far\q\x)", R"(\\far\q\x)"},
    };
    for (const auto& [stored, url] : cases) {
        EXPECT_EQ(readCurrent({{101.0, stored}}).attributes.find("Network:URL").view(), url);
    }
    // The prefix ends inside the names, so UseBuffering appears as seBuffering. A URL field would
    // show up here as RL, which proves that none is made without entry 101.
    EXPECT_EQ(fieldsOf(readCurrent({{100.0, 20022.0}}), "Network:U"), "seBuffering=False;seBinding=False;");
}

TEST(Reading, ShowsTheAlarmsThatSuitTheTypeAsDisabledUnlessTheyAreStored) {
    // There is no entry 30 here, so the alarm counts as enabled; the kindless one below sets it to
    // false.
    const VarData lo = dictionaryOf({{58.0, 20003.0}, {202.0, 30.0}, {10002.0, 7.0}});
    EXPECT_EQ(fieldsOf(readCurrent({{104.0, 0.0}, {10000.0, dictionaryOf({{20003.0, lo}})}}), "Alarming:"),
              "EventOnDataChange=False;EventOnUserInputOnly=True;HiHi:Enabled=False;Hi:Enabled=False;Lo:Enabled=True;"
              "LoLo:Enabled=False;ROC:Enabled=False;Status:Enabled=False;Custom:Enabled=False;Lo:Name=;Lo:Priority=7;"
              "Lo:AckType=Auto;Lo:Area=;Lo:Description=;Lo:AllowLog=True;Lo:Limit=30;Lo:Deadband=0.01;");

    // Without a kind an alarm is of the first one.
    const VarData kindless = dictionaryOf({{30.0, false}, {202.0, 95.5}});
    // HiHi does not suit a boolean but is still shown, after the kinds that do, because it is
    // stored. Its key of 1 does not matter for the kind.
    EXPECT_EQ(fieldsOf(readCurrent({{104.0, true}, {10000.0, dictionaryOf({{1.0, kindless}})}}), "Alarming:"),
              "EventOnDataChange=False;EventOnUserInputOnly=True;Boolean:Enabled=False;Status:Enabled=False;"
              "Custom:Enabled=False;HiHi:Enabled=False;HiHi:Name=;HiHi:Priority=1;HiHi:AckType=Auto;HiHi:Area=;"
              "HiHi:Description=;HiHi:AllowLog=True;HiHi:Limit=95.5;HiHi:Deadband=0.01;");
}

TEST(Reading, ShowsTheProgramOfACustomAlarmOnlyWhereItHasOne) {
    // Written back, the field gives the alarm a type and a program.
    const std::pair<VarData, const char*> cases[] = {
        {dictionaryOf({{10001.0, L"x"}}), "Name=x;Priority=1;AckType=Auto;Area=;Description=;AllowLog=True;"},
        {dictionaryOf({{211.0, L""}}), "Name=;Priority=1;AckType=Auto;Area=;Description=;AllowLog=True;VIPath=;"},
        {dictionaryOf({{201.0, 20009.0}}), "Name=;Priority=1;AckType=Auto;Area=;Description=;AllowLog=True;VIPath=;"},
        {dictionaryOf({{201.0, 20009.0}, {211.0, L"c:\\a.vi"}}),
         "Name=;Priority=1;AckType=Auto;Area=;Description=;AllowLog=True;VIPath=c:\\a.vi;"},
    };
    // The pair is taken by value because the table is const and the kind still has to be added to
    // the alarm. A stored type or program brings out VIPath, even if the program is empty or
    // absent; a name alone does not.
    for (auto [alarm, fields] : cases) {
        alarm.setEntry(58.0, 20009.0);
        const VariablePages variable = readCurrent({{104.0, 0.0}, {10000.0, dictionaryOf({{20009.0, alarm}})}});
        EXPECT_EQ(fieldsOf(variable, "Alarming:Custom:"), std::string("Enabled=True;") + fields) << spell(alarm);
    }
    // In the layout keyed by names, AlarmType plays the part of entry 201, so it is enough to show
    // an empty VIPath.
    const VarData older = dictionaryOf({{L"__hidden__alarmType", L"Custom"}, {L"AlarmType", L"Custom"}});
    const VariablePages variable =
        read(dictionaryOf({{L"Prototype", 0.0}, {L"Alarms", dictionaryOf({{L"Custom", older}})}}));
    EXPECT_EQ(fieldsOf(variable, "Alarming:Custom:VIPath"), "=;");
}

TEST(Reading, RefusesWhatNoFieldCanShow) {
    const auto refusal = [](double id, const VarData& value) {
        return messageOf<std::exception>([&] { readCurrent({{id, value}}); });
    };
    // The messages use the names of the older layout even though these sets are keyed by numbers:
    // 109 is reported as InitialValue.
    EXPECT_EQ(refusal(109, L"wide"), "Invalid argument(s): InitialValue");
    EXPECT_EQ(refusal(109, VarData(1.0).convertedTo(VarData::Kind::Flex)), "Invalid argument(s): InitialValue");
    EXPECT_EQ(refusal(112, dictionaryOf({{406.0, 1.0}})), "Invalid argument(s): Logging.StringType");
    // The known kinds run from 20001 to 20009, so 20010 is the first number past them.
    EXPECT_EQ(refusal(10000, dictionaryOf({{1.0, dictionaryOf({{58.0, 20010.0}})}})),
              "Invalid argument(s): Alarms.__hidden__alarmType");
    // These entries must hold dictionaries; a plain number fails on its type before any field
    // could be named in the message.
    for (const double page : {53, 111, 112, 10000}) EXPECT_EQ(refusal(page, 1.0), "VarData type error") << page;
}

} // namespace
} // namespace zu::test
