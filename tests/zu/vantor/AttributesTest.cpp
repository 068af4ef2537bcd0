#include "zu/vantor/Attributes.h"

#include "tests/support/Expect.h"

#include <cmath>
#include <map>

namespace zu::vantor {
namespace {

/// Tells values apart by type word as well as by content.
std::wstring show(const VarData& value) {
    return std::to_wstring(value.typeWord()) + L':' + value.toWideString().c_str();
}

VarData setOf(std::initializer_list<std::pair<VarData, VarData>> entries) {
    VarData set = VarData::makeDictionary();
    for (const auto& [key, value] : entries) set.setEntry(key, value);
    return set;
}

constexpr int beyondEveryNumber = 20100;

TEST(Attributes, TheStoredNumbersHaveTheirNamesAndNoOthersDo) {
    // Runs of consecutive numbers, by their first.
    const std::map<int, std::wstring> expected = {
        {10, L"Version"},
        {30, L"Enabled"},
        {50, L"__hidden__bufSize,__hidden__elemSize,__hidden__ptsPerWaveform,__hidden__RT,__hidden__UseBuffering,"
             L"__hidden__BufferLength,__hidden__ArrayLength,__hidden__DatapointsInWaveform,__hidden__alarmType,"
             L"__hidden__Security,__hidden__projectPath,__hidden__typeDesc,__hidden__description"},
        {100, L"SourceType,QMBSource,AccessType,ConnectionType,Prototype,OnScan,HardwareUpdateDeadband,"
              L"ClientUpdateDeadband,Initialize,InitialValue,Units,Scaling,Logging,BufferValueLimit,BufferSizeLimit,"
              L"SingleWriter,UseBuffering,UpdateDeadbandEnabled"},
        {200, L"AlarmsEnabled,AlarmType,Level,Deadband,NumericAlarmType,AlarmState,AlarmOnAll,InvertMask,SelectMask,"
              L"ROCChange,ROCTime,CustomVI,EventOnDataChange,EventOnUserInputOnly"},
        {300, L"ScalingEnabled,NumericScalingType,RawMin,RawMax,EngineeringMin,EngineeringMax,Coerce,Invert,"
              L"InvertMask,SelectMask"},
        {400, L"LoggingEnabled,LogData,LogEvents,Deadband,NumericResolution,TimeResolution,StringType"},
        {10000, L"Alarms,DisplayName,Priority,Log,Description,Area,AckType"},
        {20001, L"HiHi,Hi,Lo,LoLo,BitArray,Boolean,Status,ROC,Custom,Initial value,State"},
        {20013, L"BuiltIn,HI,LO,Linear,Square Root,Auto,User,Each Occurrence,Memory,QMB,Input Only,Output Only,"
                L"Input/Output,OnDemand,UpFront,ANSI,Unicode,BLOB"},
    };
    std::map<int, std::wstring> runs;
    for (int number = 0, first = 0; number < beyondEveryNumber; ++number) {
        const std::wstring name(AttributeName(static_cast<double>(number)).getWideText().value());
        if (name == L"UNKNOWN") {
            first = number + 1;
        } else {
            runs[first] += (number == first ? L"" : L",") + name;
        }
    }
    EXPECT_EQ(runs, expected);
}

TEST(Attributes, AKeyIsTruncatedButNeverWrappedOrConverted) {
    EXPECT_EQ(show(AttributeName(10.9)), show(L"Version"));
    EXPECT_EQ(show(AttributeName("anything")), show("anything"));
    EXPECT_EQ(show(AttributeName(L"10")), show(L"10"));
    for (const VarData& key : {VarData(), VarData(true), VarData(0x1p32 + 30), VarData(std::nan(""))}) {
        EXPECT_EQ(show(AttributeName(key)), show(L"UNKNOWN"));
        EXPECT_FALSE(AttributeDefault(key));
    }
    EXPECT_FALSE(AttributeDefault(L"30"));
    EXPECT_TRUE(AttributeDefault(VarData::makeBitField(30)));
}

TEST(Attributes, DefaultsHaveTheirValueAndKind) {
    const std::pair<VarData, std::vector<int>> idsByDefault[] = {
        {true, {30, 105, 213, 300, 400, 401, 402, 10003}},
        {false, {115, 206, 212, 306, 307}},
        {L"", {101, 110, 10004, 10005}},
        {VarData::makeBitField(0), {207, 308}},
        {VarData::makeBitField(0xFFFFFFFF), {208, 309}},
        {0.0, {302, 304}},
        {0.001, {210, 405}},
        {0.01, {203, 403, 404}},
        {1.0, {209, 10002}},
        {90.0, {202}},
        {100.0, {303, 305}},
        {20001.0, {58}},
        {20011.0, {108}},
        {20014.0, {204}},
        {20016.0, {301}},
        {20018.0, {10006}},
        {20025.0, {102}},
        {20026.0, {103}},
        {20028.0, {406}},
    };
    std::map<int, std::wstring> expected, found;
    for (const auto& [value, ids] : idsByDefault) {
        for (const int id : ids) expected[id] = show(value);
    }
    for (int id = 0; id < beyondEveryNumber; ++id) {
        if (const auto value = AttributeDefault(static_cast<double>(id))) found[id] = show(*value);
    }
    EXPECT_EQ(found, expected);
}

TEST(Attributes, OnlyTheNumericKeyGivesTheVersion) {
    EXPECT_EQ(AttributesVersion(setOf({{L"Version", 2.0}})), 1);
    EXPECT_EQ(AttributesVersion(setOf({{10.0, 2.9}})), 2);
    EXPECT_EQ(AttributesVersion(setOf({{10.0, 0.0}})), 0);
}

TEST(Attributes, EachVersionReadsItsOwnKeys) {
    const VarData set = setOf({{202.0, 2.0}, {L"Level", 1.0}});
    const struct {
        double id;
        int version;
        VarData value;
    } cases[] = {
        {202, 0, {}}, {202, 1, 1.0}, {202, 2, 2.0},     {202, 3, 2.0},
        {102, 0, {}}, {102, 1, {}},  {102, 2, 20025.0}, {116, 2, {}},
    };
    for (const auto& [id, version, value] : cases) {
        EXPECT_EQ(show(GetAttribute(set, id, version)), show(value)) << id << " in version " << version;
        EXPECT_EQ(HasAttribute(set, id, version), !value.isNull()) << id << " in version " << version;
    }
}

TEST(Attributes, TextsOfANameKeyedSetAreReadAsCodes) {
    const std::pair<double, std::map<std::string, double>> codesById[] = {
        {58,
         {{"HiHi", 20001},
          {"Hi", 20002},
          {"Lo", 20003},
          {"LoLo", 20004},
          {"BitArray", 20005},
          {"Boolean", 20006},
          {"Status", 20007},
          {"ROC", 20008},
          {"Custom", 20009}}},
        {108, {{"Initial value", 20010}, {"State", 20011}, {"Uninitialized", 20012}}},
        {201, {{"BuiltIn", 20013}, {"Status", 20007}, {"Custom", 20009}}},
        {204, {{"HI", 20014}, {"LO", 20015}, {"ROC", 20008}}},
        {301, {{"Linear", 20016}, {"Square Root", 20017}}},
        {10006, {{"Auto", 20018}, {"User", 20019}, {"None", 20020}, {"Each Occurrence", 20020}}},
        {100, {{"Memory", 20021}, {"QMB", 20022}}},
        {102, {{"Input Only", 20023}, {"Output Only", 20024}, {"Input/Output", 20025}}},
        {103, {{"OnDemand", 20026}, {"UpFront", 20027}}},
        {406, {{"ANSI", 20028}, {"Unicode", 20029}, {"BLOB", 20030}}},
    };
    for (const auto& [id, codes] : codesById) {
        for (const auto& [text, code] : codes) {
            EXPECT_EQ(show(GetAttribute(setOf({{AttributeName(id), text.c_str()}}), id, 1)), show(code)) << text;
        }
    }
    EXPECT_EQ(show(ConvertEnumAttributes(setOf({{"AckType", L"User"}}), "AckType")), show(20019.0));
}

TEST(Attributes, WhatIsNoKnownTextIsReadAsStored) {
    const std::pair<VarData, VarData> entries[] = {
        {L"AckType", "Linear"}, {L"Units", "Auto"}, {L"AckType", VarData::makeBitField(20019)}, {L"AckType", true}};
    for (const auto& [name, value] : entries) {
        EXPECT_EQ(show(ConvertEnumAttributes(setOf({{name, value}}), name)), show(value));
    }
}

TEST(Attributes, AValueIsStoredUnlessItIsTheDefault) {
    const struct {
        double id;
        VarData value;
        bool isStored;
    } cases[] = {
        {105, true, false}, {105, false, true}, {308, 0.0, false}, {306, false, false},       {306, 0.0, true},
        {110, L"", false},  {110, "", true},    {116, {}, true},   {202, std::nan(""), true},
    };
    for (const auto& [id, value, isStored] : cases) {
        for (VarData set : {setOf({}), setOf({{id, L"earlier"}})}) {
            SetAttribute(set, id, value);
            ASSERT_EQ(set.hasEntry(id), isStored) << id;
            if (!isStored) continue;
            EXPECT_EQ(show(set.getEntry(id)), show(value)) << id;
        }
    }
}

TEST(Attributes, ASetMustBeADictionary) {
    VarData notASet;
    EXPECT_THROW(AttributesVersion(notASet), TypeErrorException);
    EXPECT_THROW(GetAttribute(notASet, AttributeId::OnScan, 2), TypeErrorException);
    EXPECT_THROW(HasAttribute(notASet, AttributeId::OnScan, 2), TypeErrorException);
    EXPECT_THROW(SetAttribute(notASet, AttributeId::OnScan, true), TypeErrorException);
}

} // namespace
} // namespace zu::vantor
