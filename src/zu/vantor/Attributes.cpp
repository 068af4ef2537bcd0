#include "zu/vantor/Attributes.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace zu::vantor {
namespace {

using Id = AttributeId;
using Code = AttributeEnumValue;
using Kind = VarData::Kind;

struct BitField {
    std::uint32_t bits;
};
struct EmptyText {};
using Default = std::variant<bool, double, Code, BitField, EmptyText>;

struct Attribute {
    Id number;
    std::wstring_view name;
    std::optional<Default> defaultValue = std::nullopt;
};

constexpr Attribute attributes[] = {
    {Id::Version, L"Version"},
    {Id::Enabled, L"Enabled", true},
    {Id::BufferSize, L"__hidden__bufSize"},
    {Id::ElementSize, L"__hidden__elemSize"},
    {Id::PointsPerWaveform, L"__hidden__ptsPerWaveform"},
    {Id::RealTime, L"__hidden__RT"},
    {Id::RealTimeUseBuffering, L"__hidden__UseBuffering"},
    {Id::RealTimeBufferLength, L"__hidden__BufferLength"},
    {Id::RealTimeArrayLength, L"__hidden__ArrayLength"},
    {Id::RealTimeDatapointsInWaveform, L"__hidden__DatapointsInWaveform"},
    {Id::AlarmKind, L"__hidden__alarmType", Code::HiHi},
    {Id::Security, L"__hidden__Security"},
    {Id::ProjectPath, L"__hidden__projectPath"},
    {Id::TypeDescriptor, L"__hidden__typeDesc"},
    {Id::VariableDescription, L"__hidden__description"},
    {Id::SourceType, L"SourceType"},
    {Id::QMBSource, L"QMBSource", EmptyText()},
    {Id::AccessType, L"AccessType", Code::InputOutput},
    {Id::ConnectionType, L"ConnectionType", Code::OnDemand},
    {Id::Prototype, L"Prototype"},
    {Id::OnScan, L"OnScan", true},
    {Id::HardwareUpdateDeadband, L"HardwareUpdateDeadband"},
    {Id::ClientUpdateDeadband, L"ClientUpdateDeadband"},
    {Id::Initialize, L"Initialize", Code::State},
    {Id::InitialValue, L"InitialValue"},
    {Id::Units, L"Units", EmptyText()},
    {Id::Scaling, L"Scaling"},
    {Id::Logging, L"Logging"},
    {Id::BufferValueLimit, L"BufferValueLimit"},
    {Id::BufferSizeLimit, L"BufferSizeLimit"},
    {Id::SingleWriter, L"SingleWriter", false},
    {Id::UseBuffering, L"UseBuffering"},
    {Id::UpdateDeadbandEnabled, L"UpdateDeadbandEnabled"},
    {Id::AlarmsEnabled, L"AlarmsEnabled"},
    {Id::AlarmType, L"AlarmType"},
    {Id::Level, L"Level", 90.0},
    {Id::AlarmDeadband, L"Deadband", 0.01},
    {Id::NumericAlarmType, L"NumericAlarmType", Code::AboveLevel},
    {Id::AlarmState, L"AlarmState"},
    {Id::AlarmOnAll, L"AlarmOnAll", false},
    {Id::AlarmInvertMask, L"InvertMask", BitField{0}},
    {Id::AlarmSelectMask, L"SelectMask", BitField{0xFFFFFFFF}},
    {Id::ROCChange, L"ROCChange", 1.0},
    {Id::ROCTime, L"ROCTime", 0.001},
    {Id::CustomVI, L"CustomVI"},
    {Id::EventOnDataChange, L"EventOnDataChange", false},
    {Id::EventOnUserInputOnly, L"EventOnUserInputOnly", true},
    {Id::ScalingEnabled, L"ScalingEnabled", true},
    {Id::NumericScalingType, L"NumericScalingType", Code::Linear},
    {Id::RawMin, L"RawMin", 0.0},
    {Id::RawMax, L"RawMax", 100.0},
    {Id::EngineeringMin, L"EngineeringMin", 0.0},
    {Id::EngineeringMax, L"EngineeringMax", 100.0},
    {Id::Coerce, L"Coerce", false},
    {Id::Invert, L"Invert", false},
    {Id::ScalingInvertMask, L"InvertMask", BitField{0}},
    {Id::ScalingSelectMask, L"SelectMask", BitField{0xFFFFFFFF}},
    {Id::LoggingEnabled, L"LoggingEnabled", true},
    {Id::LogData, L"LogData", true},
    {Id::LogEvents, L"LogEvents", true},
    {Id::LoggingDeadband, L"Deadband", 0.01},
    {Id::NumericResolution, L"NumericResolution", 0.01},
    {Id::TimeResolution, L"TimeResolution", 0.001},
    {Id::StringType, L"StringType", Code::Ansi},
    {Id::Alarms, L"Alarms"},
    {Id::DisplayName, L"DisplayName"},
    {Id::Priority, L"Priority", 1.0},
    {Id::Log, L"Log", true},
    {Id::Description, L"Description", EmptyText()},
    {Id::Area, L"Area", EmptyText()},
    {Id::AckType, L"AckType", Code::Auto},
};

struct CodeName {
    Code number;
    std::wstring_view name;
};

// `Uninitialized` has no name.
constexpr CodeName codeNames[] = {
    {Code::HiHi, L"HiHi"},
    {Code::Hi, L"Hi"},
    {Code::Lo, L"Lo"},
    {Code::LoLo, L"LoLo"},
    {Code::BitArray, L"BitArray"},
    {Code::Boolean, L"Boolean"},
    {Code::Status, L"Status"},
    {Code::ROC, L"ROC"},
    {Code::Custom, L"Custom"},
    {Code::InitialValue, L"Initial value"},
    {Code::State, L"State"},
    {Code::BuiltIn, L"BuiltIn"},
    {Code::AboveLevel, L"HI"},
    {Code::BelowLevel, L"LO"},
    {Code::Linear, L"Linear"},
    {Code::SquareRoot, L"Square Root"},
    {Code::Auto, L"Auto"},
    {Code::User, L"User"},
    {Code::EachOccurrence, L"Each Occurrence"},
    {Code::Memory, L"Memory"},
    {Code::QMB, L"QMB"},
    {Code::InputOnly, L"Input Only"},
    {Code::OutputOnly, L"Output Only"},
    {Code::InputOutput, L"Input/Output"},
    {Code::OnDemand, L"OnDemand"},
    {Code::UpFront, L"UpFront"},
    {Code::Ansi, L"ANSI"},
    {Code::Unicode, L"Unicode"},
    {Code::Blob, L"BLOB"},
};

constexpr std::wstring_view unknownName = L"UNKNOWN";

/// A text that stands for a code in one attribute of a name-keyed set.
struct Spelling {
    Id attribute;
    std::wstring_view text;
    Code code;
};

constexpr Spelling spellings[] = {
    {Id::AlarmKind, L"HiHi", Code::HiHi},
    {Id::AlarmKind, L"Hi", Code::Hi},
    {Id::AlarmKind, L"Lo", Code::Lo},
    {Id::AlarmKind, L"LoLo", Code::LoLo},
    {Id::AlarmKind, L"BitArray", Code::BitArray},
    {Id::AlarmKind, L"Boolean", Code::Boolean},
    {Id::AlarmKind, L"Status", Code::Status},
    {Id::AlarmKind, L"ROC", Code::ROC},
    {Id::AlarmKind, L"Custom", Code::Custom},
    {Id::Initialize, L"Initial value", Code::InitialValue},
    {Id::Initialize, L"State", Code::State},
    {Id::Initialize, L"Uninitialized", Code::Uninitialized},
    {Id::AlarmType, L"BuiltIn", Code::BuiltIn},
    {Id::AlarmType, L"Status", Code::Status},
    {Id::AlarmType, L"Custom", Code::Custom},
    {Id::NumericAlarmType, L"HI", Code::AboveLevel},
    {Id::NumericAlarmType, L"LO", Code::BelowLevel},
    {Id::NumericAlarmType, L"ROC", Code::ROC},
    {Id::NumericScalingType, L"Linear", Code::Linear},
    {Id::NumericScalingType, L"Square Root", Code::SquareRoot},
    {Id::AckType, L"Auto", Code::Auto},
    {Id::AckType, L"User", Code::User},
    {Id::AckType, L"None", Code::EachOccurrence},
    {Id::AckType, L"Each Occurrence", Code::EachOccurrence},
    {Id::SourceType, L"Memory", Code::Memory},
    {Id::SourceType, L"QMB", Code::QMB},
    {Id::AccessType, L"Input Only", Code::InputOnly},
    {Id::AccessType, L"Output Only", Code::OutputOnly},
    {Id::AccessType, L"Input/Output", Code::InputOutput},
    {Id::ConnectionType, L"OnDemand", Code::OnDemand},
    {Id::ConnectionType, L"UpFront", Code::UpFront},
    {Id::StringType, L"ANSI", Code::Ansi},
    {Id::StringType, L"Unicode", Code::Unicode},
    {Id::StringType, L"BLOB", Code::Blob},
};

/// The row for the whole part of `key`; null when there is none, or when `key` is no number.
template <class Row, std::size_t count>
const Row* findRow(const Row (&table)[count], const VarData& key) {
    if (key.kind() != Kind::Number) return nullptr;
    const Row* const row =
        std::ranges::find(table, key.toInt64(), [](const Row& each) { return static_cast<std::int64_t>(each.number); });
    return row == std::end(table) ? nullptr : row;
}

struct MakeDefault {
    VarData operator()(bool flag) const { return flag; }
    VarData operator()(double number) const { return number; }
    VarData operator()(Code code) const { return toVarData(code); }
    VarData operator()(BitField field) const { return VarData::makeBitField(field.bits); }
    VarData operator()(EmptyText) const { return VarData::makeEmpty(Kind::WideString); }
};

bool isDefault(const VarData& id, const VarData& value) {
    // NaN compares equal to every number, and would come back as the default.
    if (const auto number = value.getDouble(); number && std::isnan(*number)) return false;
    const std::optional<VarData> defaultValue = AttributeDefault(id);
    return defaultValue && value.compare(*defaultValue) == 0;
}

} // namespace

VarData AttributeName(const VarData& key) {
    if (key.kind() == Kind::AnsiString || key.kind() == Kind::WideString) return key;
    if (const Attribute* const attribute = findRow(attributes, key)) return attribute->name;
    if (const CodeName* const code = findRow(codeNames, key)) return code->name;
    return unknownName;
}

std::optional<VarData> AttributeDefault(const VarData& id) {
    const Attribute* const attribute = findRow(attributes, id);
    if (!attribute || !attribute->defaultValue) return std::nullopt;
    return std::visit(MakeDefault(), *attribute->defaultValue);
}

std::int32_t AttributesVersion(const VarData& set) {
    const VarData* const version = set.findEntry(toVarData(Id::Version));
    return version ? static_cast<std::int32_t>(version->toInt64()) : attributesVersion::nameKeyed;
}

VarData ConvertEnumAttributes(const VarData& set, const VarData& name) {
    const VarData* const value = set.findEntry(name);
    if (!value) return {};
    if (value->kind() == Kind::Number) return *value;

    // The rows of one attribute stand together: find the attribute by its first row, and then the text among its rows.
    // Most attributes are not enumerated, and their values are not converted at all.
    const VarData wideName = name.convertedTo(Kind::WideString);
    const Spelling* row = std::begin(spellings);
    while (row != std::end(spellings) && wideName.compare(AttributeName(toVarData(row->attribute))) != 0) {
        row = std::find_if(row, std::end(spellings),
                           [attribute = row->attribute](const Spelling& each) { return each.attribute != attribute; });
    }
    if (row == std::end(spellings)) return *value;

    const VarData wideText = value->convertedTo(Kind::WideString);
    for (const Id attribute = row->attribute; row != std::end(spellings) && row->attribute == attribute; ++row) {
        if (wideText.compare(row->text) == 0) return toVarData(row->code);
    }
    return *value;
}

VarData GetAttribute(const VarData& set, const VarData& id, std::int32_t version) {
    if (version == attributesVersion::none) return {};
    if (version == attributesVersion::nameKeyed) return ConvertEnumAttributes(set, AttributeName(id));
    const VarData* const value = set.findEntry(id);
    return value ? *value : AttributeDefault(id).value_or(VarData());
}

bool HasAttribute(const VarData& set, const VarData& id, std::int32_t version) {
    if (version == attributesVersion::none) return false;
    if (version == attributesVersion::nameKeyed) return set.hasEntry(AttributeName(id));
    return set.hasEntry(id) || AttributeDefault(id);
}

void SetAttribute(VarData& set, const VarData& id, const VarData& value) {
    if (isDefault(id, value)) {
        set.removeEntry(id);
    } else {
        set.setEntry(id, value);
    }
}

} // namespace zu::vantor
