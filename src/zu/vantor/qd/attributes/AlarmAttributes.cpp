#include "zu/vantor/qd/attributes/AlarmAttributes.h"

#include "zu/vantor/qd/attributes/FieldText.h"

#include <algorithm>
#include <string>

namespace zu::vantor::qd {
namespace {

using Id = AttributeId;
using Code = AttributeEnumValue;

// Each of these names follows "Alarming:" and the name of the kind.

constexpr Field enabled{":Enabled", Id::Enabled, FieldType::Boolean};

constexpr Field headFields[] = {
    {":Name", Id::DisplayName, FieldType::WideText},
    {":Priority", Id::Priority, FieldType::Count},
};

constexpr std::string_view ackType = ":AckType";
constexpr Choice autoAck{"Auto", Code::Auto};
constexpr Choice ackTypes[] = {autoAck, {"User", Code::User}, {"Each Occurrence", Code::EachOccurrence}};

constexpr Field tailFields[] = {
    {":Area", Id::Area, FieldType::WideText},
    {":Description", Id::Description, FieldType::WideText},
    {":AllowLog", Id::Log, FieldType::Boolean},
};

constexpr Field levelFields[] = {
    {":Limit", Id::Level, FieldType::Number},
    {":Deadband", Id::AlarmDeadband, FieldType::Number},
};
constexpr Field bitArrayFields[] = {
    {":InvertMask", Id::AlarmInvertMask, FieldType::ClampedMask},
    {":SelectMask", Id::AlarmSelectMask, FieldType::ClampedMask},
    {":AlarmOn", Id::AlarmOnAll, FieldType::AllOrAny},
};
constexpr Field booleanFields[] = {{":AlarmOn", Id::AlarmState, FieldType::HighOrLow}};
constexpr Field rateFields[] = {
    {":ROCChange", Id::ROCChange, FieldType::Number},
    {":ROCTime", Id::ROCTime, FieldType::Milliseconds},
};
constexpr Field customFields[] = {{":VIPath", Id::CustomVI, FieldType::WideText}};

struct AlarmKind {
    std::string_view name;
    Code code;
    std::span<const Field> ownFields;
    Code alarmType = Code::BuiltIn;
    std::optional<Code> numericType = std::nullopt;
    std::optional<double> defaultLimit = std::nullopt;

    std::string fieldName(std::string_view suffix) const {
        constexpr std::string_view page = "Alarming:";
        std::string result;
        result.reserve(page.size() + name.size() + suffix.size());
        result.append(page).append(name).append(suffix);
        return result;
    }
};

constexpr AlarmKind hiHi{"HiHi", Code::HiHi, levelFields, Code::BuiltIn, Code::AboveLevel, 90.0};
constexpr AlarmKind hi{"Hi", Code::Hi, levelFields, Code::BuiltIn, Code::AboveLevel, 75.0};
constexpr AlarmKind lo{"Lo", Code::Lo, levelFields, Code::BuiltIn, Code::BelowLevel, 25.0};
constexpr AlarmKind loLo{"LoLo", Code::LoLo, levelFields, Code::BuiltIn, Code::BelowLevel, 10.0};
constexpr AlarmKind bitArray{"BitArray", Code::BitArray, bitArrayFields};
constexpr AlarmKind boolean{"Boolean", Code::Boolean, booleanFields};
constexpr AlarmKind status{"Status", Code::Status, {}, Code::Status};
constexpr AlarmKind custom{"Custom", Code::Custom, customFields, Code::Custom};
constexpr AlarmKind rate{"ROC", Code::ROC, rateFields, Code::BuiltIn, Code::ROC};

constexpr AlarmKind kinds[] = {hiHi, hi, lo, loLo, bitArray, boolean, status, custom, rate};

bool isGiven(const AlarmKind& kind, const FieldReader& fields) {
    const auto hasAnyOf = [&](std::span<const Field> group) {
        return std::ranges::any_of(group, [&](const Field& field) { return fields.find(kind.fieldName(field.name)); });
    };
    return fields.isTrue(kind.fieldName(enabled.name)) || fields.find(kind.fieldName(ackType)) ||
           hasAnyOf(headFields) || hasAnyOf(tailFields) || hasAnyOf(kind.ownFields);
}

/// What an alarm is until its fields say otherwise, beyond the defaults of the attributes.
VarData presetAlarm(const AlarmKind& kind) {
    VarData alarm = VarData::makeDictionary();
    SetAttribute(alarm, Id::AlarmKind, kind.code);
    SetAttribute(alarm, Id::DisplayName, hox::WString(kind.name));
    if (kind.numericType) SetAttribute(alarm, Id::NumericAlarmType, *kind.numericType);
    if (kind.defaultLimit) SetAttribute(alarm, Id::Level, *kind.defaultLimit);
    if (kind.code == Code::Boolean) SetAttribute(alarm, Id::AlarmState, true);
    return alarm;
}

VarData convertAlarm(const AlarmKind& kind, const FieldReader& fields) {
    VarData alarm = presetAlarm(kind);
    const auto store = [&](std::span<const Field> group) {
        bool isAnyGiven = false;
        for (const auto& [suffix, id, type] : group) {
            isAnyGiven |= fields.store(Field{kind.fieldName(suffix), id, type}, alarm);
        }
        return isAnyGiven;
    };

    SetAttribute(alarm, enabled.id, fields.isTrue(kind.fieldName(enabled.name)));
    if (const hox::String* const text = fields.find(kind.fieldName(ackType))) {
        SetAttribute(alarm, Id::AckType, codeOf(*text, ackTypes).value_or(autoAck.code));
    }
    store(headFields);
    store(tailFields);
    // A custom alarm has no type until it has a program to run.
    if (store(kind.ownFields) || kind.code != Code::Custom) SetAttribute(alarm, Id::AlarmType, kind.alarmType);
    return alarm;
}

void showSuitableKinds(AttributeList& attributes, const VarData& prototype) {
    const auto showDisabled = [&](std::initializer_list<AlarmKind> suitable) {
        for (const AlarmKind& kind : suitable) attributes.set(kind.fieldName(enabled.name), BoolText(false));
    };
    const bool isNumber = prototype.kind() == VarData::Kind::Number;
    if (prototype.kind() == VarData::Kind::Boolean) {
        showDisabled({boolean});
    } else if (isNumber && prototype.tag() == VarData::Tag::BitField) {
        showDisabled({bitArray});
    } else if (isNumber) {
        showDisabled({hiHi, hi, lo, loLo, rate});
    }
    showDisabled({status, custom});
}

const AlarmKind& kindOf(const StoredAttributes& alarm) {
    for (const AlarmKind& kind : kinds) {
        if (alarm.is(Id::AlarmKind, kind.code)) return kind;
    }
    raise(hox::exception::InvalidArgument2("Alarms.__hidden__alarmType"));
}

void showAlarm(AttributeList& attributes, const StoredAttributes& alarm) {
    const AlarmKind& kind = kindOf(alarm);
    const auto show = [&](std::span<const Field> group) {
        for (const auto& [suffix, id, type] : group) {
            attributes.set(kind.fieldName(suffix), fieldText(alarm.shown(id), type));
        }
    };
    const Choice* const ack = findChoice(alarm, Id::AckType, ackTypes);

    show({&enabled, 1});
    show(headFields);
    attributes.set(kind.fieldName(ackType), ack ? ack->text : autoAck.text);
    show(tailFields);
    // Only an alarm that has a program or the custom type is shown the field: written back, even an empty one would
    // give it both.
    if (kind.code != Code::Custom || alarm.isStored(Id::CustomVI) || alarm.is(Id::AlarmType, Code::Custom)) {
        show(kind.ownFields);
    }
}

} // namespace

VarData ConvertAlarmAttributes(const FieldReader& fields) {
    VarData alarms = VarData::makeDictionary();
    for (const AlarmKind& kind : kinds) {
        if (isGiven(kind, fields)) alarms.setEntry(toVarData(kind.code), convertAlarm(kind, fields));
    }
    return alarms;
}

void ReadAlarmAttributes(AttributeList& attributes, const StoredAttributes& set) {
    showSuitableKinds(attributes, set.get(Id::Prototype));
    for (const auto& [code, alarm] : set.get(Id::Alarms)) showAlarm(attributes, set.nested(alarm));
}

} // namespace zu::vantor::qd
