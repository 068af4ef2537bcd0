#include "tests/exports/config/ConfigExportTest.h"
#include "tests/orlix/bxstatic/Values.h"
#include "tests/zu/vantor/qd/attributes/Spelling.h"
#include "zu/hox/OrlixURL.h"
#include "zu/vantor/qd/attributes/AttributeList.h"
#include "zu/vantor/tagcfg/IConfig.h"

#include <map>

namespace zu::test {
namespace {

using host::Pairs;
using host::Texts;
using Fields = std::map<std::string, std::string>;

constexpr const char* parent = R"(\\localhost\P\a\b)";
constexpr const char* variable = R"(\\localhost\P\a\b\v)";
constexpr const char* writeSource = "zu_vantor_qd_writeMultipleVariableConfig";
constexpr const char* bitFieldMark = "\030ZU_VARIABLE_HOX_BITFIELD";

/// In the order in which they are read.
const Texts ninePages{"Security",        "Initial Value",      "Logging",    "Network", "Alarming", "Scaling",
                      "Update Deadband", "Real-Time Features", "Description"};

// Access-control lists: one with no entries at all, and the default one.
constexpr const char* emptyList = "CAAAAAAAAAA=";
constexpr const char* defaultList = "KQAAAAIAAAABAAAAHQAAAAMAAAABAAAAKhAAAAADAAAA/////wAAAAA=";

struct Variable {
    Fields fields() const { return {pairs.begin(), pairs.end()}; }

    Pairs pairs;
    Texts pages;
    host::Variant dataType;
};

class Variables : public ConfigExportTest {
protected:
    Variables() {
        addProcess("P");
        EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders(R"(a\b)", R"(\\.\P)"), 0);
    }

    std::int32_t write(const Pairs& pairs, const Texts& pages, const host::Variant& dataType,
                       const char* url = parent) {
        error.status = 0;
        error.code = 0;
        zu_vantor_qd_WriteVariableConfigG(url, host::PairArray(pairs).handle, host::StringArray(pages).handle,
                                          dataType.get(), &error);
        EXPECT_EQ(error.status, error.code != 0);
        return error.code;
    }

    Variable read(const char* url = variable) {
        Variable result;
        EXPECT_EQ(zu_vantor_qd_ReadVariableConfig2(url, readPairs.handle, readPages.handle, result.dataType.get()), 0);
        result.pairs = readPairs.pairs();
        result.pages = readPages.texts();
        return result;
    }

    /// The attribute set that the store holds for the variable.
    static std::string storedSet() {
        zu_vantor_qd_Startup();
        const VarData set = zu_vantor_qd_GetLocalIConfig()->getMonadAttributes(hox::OrlixURL(LR"(\\.\P\a\b\v)"));
        zu_vantor_qd_Cleanup();
        return spell(set);
    }

    /// Writes a variable with all pages and the first text of every field. Then edits each field in turn to its second.
    void checkEdits(const host::Variant& dataType, std::initializer_list<std::array<const char*, 3>> edits) {
        Pairs pairs{{"Name", "v"}};
        for (const auto& [name, first, second] : edits) pairs.emplace_back(name, first);
        ASSERT_EQ(write(pairs, ninePages, dataType), 0);
        Fields expected = read().fields();
        for (const auto& [name, text] : pairs) EXPECT_EQ(expected[name], text) << name;

        for (const auto& [name, first, second] : edits) {
            Variable edited = read();
            for (auto& pair : edited.pairs) {
                if (pair.first == name) pair.second = expected[name] = second;
            }
            ASSERT_EQ(write(edited.pairs, edited.pages, edited.dataType), 0) << name;
            const Variable after = read();
            ASSERT_EQ(after.fields(), expected) << name;
            ASSERT_EQ(after.pages, ninePages) << name;
            ASSERT_EQ(after.dataType.flex(), dataType.flex()) << name;
        }
    }

    const host::Variant number{0.0};
    host::Error error;
    // They serve every read, so they have to grow and shrink.
    host::PairArray readPairs;
    host::StringArray readPages;
};

TEST_F(Variables, EditingOneFieldOfANumberChangesNothingElse) {
    checkEdits(number, {
                           {"Security:__hidden__ACL", emptyList, defaultList},
                           {"Initial Value:Value", "0.30000000000000004", "1E+20"},
                           {"Logging:LogEvents", "False", "True"},
                           {"Logging:LogData", "True", "False"},
                           {"Logging:ValueRes", "1.2345678E-9", "0.01"},
                           {"Logging:Deadband", "0.25", "1E-5"},
                           {"Network:BuffSize", "1000000", "4294967295"},
                           {"Network:ElemSize", "1234567", "0"},
                           {"Network:PointsPerWaveform", "3000000000", "2"},
                           {"Network:UseBuffering", "True", "False"},
                           {"Network:AccessType", "read only", "write only"},
                           {"Network:ProjectBinding", "True", "True"},
                           {"Network:ProjectPath", "lib\\x", "LIB\\X"},
                           {"Network:URL", R"(\\localhost\P\a\x\v)", R"(\\localhost\P\a)"},
                           {"Network:UseBinding", "True", "False"},
                           {"Network:SingleWriter", "True", "False"},
                           {"Network:OnScan", "False", "False"},
                           {"Network:ConnectionType", "UpFront", "UpFront"},
                           {"Alarming:EventOnDataChange", "True", "False"},
                           {"Alarming:EventOnUserInputOnly", "False", "True"},
                           {"Alarming:HiHi:Enabled", "True", "False"},
                           {"Alarming:HiHi:Limit", "1234.5678", "90"},
                           {"Alarming:HiHi:Deadband", "1234567", "1E+6"},
                           {"Alarming:HiHi:Name", "too high", ""},
                           {"Alarming:HiHi:Priority", "10000000", "1"},
                           {"Alarming:HiHi:AckType", "User", "Each Occurrence"},
                           {"Alarming:HiHi:Area",
                            "K\xFC"
                            "che",
                            ""},
                           {"Alarming:HiHi:Description", "one", "two"},
                           {"Alarming:HiHi:AllowLog", "False", "True"},
                           {"Alarming:Hi:Limit", "90", "75"},
                           {"Alarming:LoLo:Limit", "-1.7976931348623157E+308", "0"},
                           {"Alarming:ROC:ROCChange", "0.1", "1"},
                           {"Alarming:ROC:ROCTime", "1001", "4294967295"},
                           {"Alarming:Status:Priority", "2", "3"},
                           {"Alarming:Custom:VIPath", "c:\\a.vi", ""},
                           {"Scaling:Type", "Square Root", "Linear"},
                           {"Scaling:RawMin", "-32768.25", "0"},
                           {"Scaling:RawMax", "16777215", "100"},
                           {"Scaling:EngMin", "1", "2"},
                           {"Scaling:EngMax", "3", "4"},
                           {"Scaling:Coerce", "True", "False"},
                           {"Scaling:EngUnit",
                            "\xB0"
                            "C",
                            ""},
                           {"Update Deadband:Source Deadband", "0.1234567", "0"},
                           {"Update Deadband:User Deadband", "5", "6"},
                           {"Real-Time Features:UseBuffering", "True", "False"},
                           {"Real-Time Features:BufferLength", "1000000", "2"},
                           {"Real-Time Features:ArrayLength", "3", "4"},
                           {"Real-Time Features:DatapointsInWaveform", "5", "6"},
                           {"Description:Description", "boiler", "Boiler"},
                       });
}

TEST_F(Variables, EditingOneFieldOfAnyOtherTypeChangesNothingElse) {
    const std::array description{"Description:Description", "one", "two"};
    checkEdits(host::Variant(false), {description,
                                      {"Initial Value:Value", "True", "False"},
                                      {"Alarming:Boolean:AlarmOn", "Low", "High"},
                                      {"Scaling:Type", "Invert", "Invert"},
                                      {"Scaling:Invert", "True", "False"}});
    checkEdits(host::Variant(""), {description,
                                   {"Initial Value:Value", "text", ""},
                                   {"Logging:LogFormat", "HOX 7.1 Text", "HOX 7.1 Blob"},
                                   {"Network:UseBuffering", "True", "False"}});
    checkEdits(host::Variant(std::int64_t{0}), {description,
                                                {"Initial Value:Value", "-9223372036854775808", "9007199254740993"},
                                                {"Scaling:RawMax", "1", "2"}});
    checkEdits(host::Variant(std::uint64_t{0}), {description, {"Initial Value:Value", "18446744073709551615", "0"}});
    checkEdits(host::Variant(std::int32_t{0}), {description, {"Initial Value:Value", "2147483647", "-1"}});
    checkEdits(host::Variant(0.0f), {description, {"Initial Value:Value", "0.1", "3.1415927"}});
    checkEdits(host::Variant(std::vector{0.0}), {description, {"Network:BuffSize", "5", "6"}});
    checkEdits(host::Variant(std::vector<std::int16_t>()),
               {description, {"Network:ElemSize", "100", "200"}, {"Network:PointsPerWaveform", "7", "8"}});

    const host::Variant bits(std::uint32_t{0});
    QdVariantPStrSetUI32Attr(bits.get(), bitFieldMark, 0);
    checkEdits(bits, {description,
                      {"Initial Value:Value", "4294967295", "1"},
                      {"Alarming:BitArray:InvertMask", "4000000000", "0"},
                      {"Alarming:BitArray:SelectMask", "3", "4294967295"},
                      {"Alarming:BitArray:AlarmOn", "All", "Any"},
                      {"Scaling:Type", "Bitwise", "Bitwise"},
                      {"Scaling:InvertMask", "4000000000", "0"},
                      {"Scaling:SelectMask", "7", "8"}});
}

TEST_F(Variables, WritingBackWhatWasReadStoresTheSameSet) {
    const host::Variant text("");
    const std::pair<Pairs, const host::Variant&> cases[] = {
        {{{"Alarming:Custom:Name", "x"}}, number},
        {{{"Alarming:Custom:Enabled", "True"}}, number},
        {{{"Alarming:Custom:VIPath", ""}}, number},
        {{{"Network:URL", "w"}}, number},
        {{{"Network:URL", R"(\\localhost\P\a\b\c.m)"}}, number},
        {{{"Network:UseBuffering", "True"}}, number},
        {{{"Network:UseBuffering", "True"}}, text},
        {{{"Network:UseBuffering", "False"}, {"Network:BuffSize", "1"}}, number},
        {{{"Network:UseBuffering", "True"}, {"Network:BuffSize", "1"}, {"Network:ElemSize", "1"}}, text},
        {{{"Network:ElemSize", "5"}}, number},
        {{{"Network:PointsPerWaveform", "3"}}, text},
        {{{"Network:UseBuffering", "False"}, {"Network:ElemSize", "5"}}, number},
        {{{"Network:UseBuffering", "True"}, {"Network:ElemSize", "5"}}, number},
        {{{"Network:PointsPerWaveform", "3"}, {"Network:ElemSize", "2"}}, text},
    };
    for (const auto& [fields, dataType] : cases) {
        Pairs pairs{{"Name", "v"}};
        pairs.insert(pairs.end(), fields.begin(), fields.end());
        ASSERT_EQ(write(pairs, {"Network"}, dataType), 0);
        const std::string first = storedSet();
        const Variable shown = read();
        ASSERT_EQ(write(shown.pairs, shown.pages, shown.dataType), 0);
        EXPECT_EQ(storedSet(), first) << testing::PrintToString(fields);
    }
}

TEST_F(Variables, AVariableOfTheLayoutKeyedByNamesIsWrittenBackAsItReads) {
    const VarData hi = dictionaryOf({{L"__hidden__alarmType", L"Hi"}, {L"Level", 80.5}, {L"Priority", 5.0}});
    const VarData older = dictionaryOf({
        {L"Prototype", 0.0},
        {L"Initialize", L"Initial value"},
        {L"InitialValue", 4.25},
        {L"Logging", dictionaryOf({{L"LoggingEnabled", true}, {L"LogData", false}, {L"Deadband", 1.5}})},
        {L"SourceType", L"QMB"},
        {L"QMBSource", LR"(..\x)"},
        {L"AccessType", L"Output Only"},
        {L"ConnectionType", L"UpFront"},
        {L"OnScan", false},
        {L"AlarmsEnabled", true},
        {L"Alarms", dictionaryOf({{L"Hi", hi}})},
        {L"Scaling", dictionaryOf({{L"NumericScalingType", L"Square Root"}, {L"RawMax", 9.0}})},
        {L"Units", L"V"},
        {L"ClientUpdateDeadband", 0.5},
    });
    zu_vantor_qd_Startup();
    zu_vantor_qd_GetLocalIConfig()->newMonad(L"Tag", L"v", hox::OrlixURL(LR"(\\.\P\a\b)"), older, false);
    zu_vantor_qd_Cleanup();

    const Variable first = read();
    EXPECT_EQ(first.fields()["Version"], "1");
    ASSERT_EQ(write(first.pairs, first.pages, first.dataType), 0);
    const Variable second = read();
    Fields expected = first.fields();
    expected["Version"] = "2";
    // The current layout has defaults, and so shows fields that the older one lacked.
    Fields shown = second.fields();
    std::erase_if(shown, [&](const auto& field) { return !expected.contains(field.first); });
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(second.pages, first.pages);
    EXPECT_EQ(expected["Network:URL"], R"(\\localhost\P\a\x)");
    EXPECT_EQ(expected["Alarming:Hi:Limit"], "80.5");
}

TEST_F(Variables, AUnitIsKeptWithoutTheScalingPage) {
    ASSERT_EQ(write({{"Name", "v"}, {"Scaling:EngUnit", "V"}, {"Scaling:RawMax", "100"}}, {"Network"}, number), 0);
    const Variable first = read();
    EXPECT_EQ(first.fields()["Scaling:EngUnit"], "V");
    EXPECT_FALSE(first.fields().contains("Scaling:Type"));
    ASSERT_EQ(write(first.pairs, first.pages, first.dataType), 0);
    EXPECT_EQ(read().pairs, first.pairs);

    // A string has no unit.
    ASSERT_EQ(write({{"Name", "v"}, {"Scaling:EngUnit", "V"}}, {"Network"}, host::Variant("")), 0);
    EXPECT_FALSE(read().fields().contains("Scaling:EngUnit"));
}

TEST_F(Variables, AVariableWithoutADataTypeCanBeEdited) {
    ASSERT_EQ(write({{"Name", "v"}}, {"Network"}, host::Variant()), 0);
    const Variable first = read();
    ASSERT_EQ(write(first.pairs, first.pages, first.dataType), 0);
    const Variable second = read();
    EXPECT_EQ(second.pairs, first.pairs);
    EXPECT_EQ(second.dataType.flex(), first.dataType.flex());
}

TEST_F(Variables, WritingReplacesTheWholeConfigurationWithTheAccessList) {
    ASSERT_EQ(write({{"Name", "v"}, {"Security:__hidden__ACL", emptyList}}, ninePages, host::Variant("")), 0);
    read();

    ASSERT_EQ(write({{"Name", "v"}}, {"Network"}, number), 0);
    const Variable plain = read();
    EXPECT_EQ(plain.pairs, (Pairs{{"Version", "2"},
                                  {"Name", "v"},
                                  {"Type", "Network"},
                                  {"Network:UseBuffering", "False"},
                                  {"Network:AccessType", "read/write"},
                                  {"Network:ProjectBinding", "False"},
                                  {"Network:UseBinding", "False"},
                                  {"Network:SingleWriter", "False"},
                                  {"Alarming:EventOnDataChange", "False"},
                                  {"Alarming:EventOnUserInputOnly", "True"}}));
    EXPECT_EQ(plain.pages, Texts{"Network"});
    host::String acl;
    ASSERT_EQ(zu_vantor_qd_GetACL(variable, &acl.handle), 0);
    EXPECT_EQ(acl.text().size(), 41);
}

TEST_F(Variables, APathOnAnotherMachineMeansThatMachinesStore) {
    addProcess("Q", "far");
    const std::string here = stored();
    ASSERT_EQ(write({{"Name", "w"}, {"Network:URL", R"(\\far\R\x)"}}, {"Network"}, number, R"(\\far\Q)"), 0);
    EXPECT_EQ(read(R"(\\far\Q\w)").fields()["Network:URL"], R"(\\far\R\x)");
    EXPECT_EQ(stored(), here);
}

TEST_F(Variables, BadInputGivesItsCodeAndStoresNothing) {
    const std::string before = stored();
    const auto expectRefusal = [&](std::int32_t result, std::uint32_t expected, const char* source = writeSource) {
        EXPECT_EQ(result, code(expected));
        EXPECT_EQ(error.sourceText(), source);
    };
    const Pairs::value_type name{"Name", "v"};
    expectRefusal(write({}, {"Network"}, number), 0x8ABC700A);
    expectRefusal(write({name}, {"Logging"}, number), 0x8ABC700A);
    expectRefusal(write({name, {"Network:AccessType", "any"}}, ninePages, number), 0x8ABC700F);
    expectRefusal(write({name, {"Logging:LogFormat", "any"}}, ninePages, host::Variant("")), 0x8ABC700F);
    expectRefusal(write({name, {"Scaling:RawMin", "low"}}, ninePages, number), 0x8ABC7034);
    expectRefusal(write({name, {"Network:URL", R"(a\\b)"}}, ninePages, number), 0x8ABC7004);
    EXPECT_NE(write({name, {"Security:__hidden__ACL", "KQAAAAIA"}}, ninePages, number), 0);
    for (const char* url : {R"(\\localhost)", R"(\\.\P)", "P", ""}) {
        expectRefusal(write({name}, {"Network"}, number, url), 0x8ABC700F);
    }
    expectRefusal(write({name}, {"Network"}, number, R"(\\\)"), 0x8ABC7004, "zu_vantor_qd_WriteVariableConfigG");

    host::Error earlier(1, 42);
    zu_vantor_qd_WriteVariableConfigG(parent, host::PairArray({name}).handle, host::StringArray(ninePages).handle,
                                      number.get(), &earlier);
    EXPECT_EQ(earlier.code, 42);
    EXPECT_EQ(stored(), before);
}

TEST_F(Variables, ABatchIsStoredWholeOrNotAtAll) {
    using vantor::qd::AttributeList;
    const host::Variant text("");
    const auto writeBatch = [&](const hox::Vector<AttributeList>& variables) {
        host::Error result;
        zu_vantor_qd_WriteMultipleVariableConfig(hox::OrlixURL(hox::WString(parent)), variables,
                                                 {{"Network"}, {"Network", "Logging"}}, {number.get(), text.get()},
                                                 &result);
        return result.code;
    };
    const AttributeList first{{"Name", "v"}}, second{{"Name", "w"}};
    const std::string before = stored();
    EXPECT_EQ(writeBatch({first, AttributeList()}), code(0x8ABC700A));
    EXPECT_EQ(writeBatch({first, second, second}), code(0x8ABC700F));
    EXPECT_EQ(stored(), before);

    ASSERT_EQ(writeBatch({first, second}), 0);
    EXPECT_EQ(read().dataType.type(), QdTypeCode::F64);
    const Variable other = read(R"(\\localhost\P\a\b\w)");
    EXPECT_EQ(other.dataType.type(), QdTypeCode::String);
    EXPECT_EQ(other.pages, (Texts{"Logging", "Network"}));
}

TEST_F(Variables, ARefusedReadWritesNothing) {
    ASSERT_EQ(write({{"Name", "v"}}, {"Network"}, number), 0);
    const host::Variant dataType;
    const std::pair<const char*, std::uint32_t> cases[] = {
        {R"(\\.\P\a\b\v)", 1},
        {R"(\\localhost\P)", 1},
        {nullptr, 1},
        {R"(\\\)", 0x8ABC7004},
        {R"(\\localhost\P\a)", 0x8ABC700A},
    };
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(zu_vantor_qd_ReadVariableConfig2(url, readPairs.handle, readPages.handle, dataType.get()),
                  code(expected));
    }
    EXPECT_EQ(zu_vantor_qd_ReadVariableConfig2(variable, nullptr, readPages.handle, dataType.get()), code(0x8ABC700F));
    EXPECT_EQ(readPairs.pairs(), Pairs());
    EXPECT_EQ(readPages.texts(), Texts());
    EXPECT_EQ(dataType.type(), QdTypeCode::Void);
}

TEST_F(Variables, ReadingSurvivesEveryRefusalOfHostMemory) {
    ASSERT_EQ(write({{"Name", "v"}}, {"Network", "Logging"}, number), 0);
    for (std::int64_t nth = 1;; ++nth) {
        const host::PairArray pairs;
        const host::StringArray pages;
        const host::Variant dataType;
        host::failNthAllocation(nth);
        const std::int32_t result =
            zu_vantor_qd_ReadVariableConfig2(variable, pairs.handle, pages.handle, dataType.get());
        if (!host::allocationHasFailed()) break;
        EXPECT_EQ(result, 2) << nth;
    }
}

} // namespace
} // namespace zu::test
