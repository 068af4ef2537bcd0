#include "zu/vantor/tagcfg/SerialPortAttributes.h"

#include "zu/hox/NumericCast.h"

namespace zu::vantor::tagcfg {
namespace {

using NumberField = std::uint32_t SerialPortSettings::*;

/// One value of a field that is given by name.
struct Choice {
    NumberField field;
    const wchar_t* name;
    std::uint32_t value;
};

constexpr Choice choices[]{
    {&SerialPortSettings::PortType, L"Hardwired", 0},
    {&SerialPortSettings::PortType, L"Modem", 1},
    {&SerialPortSettings::PortType, L"Radio", 2},
    {&SerialPortSettings::AlarmAckType, L"Auto", 0},
    {&SerialPortSettings::AlarmAckType, L"User", 1},
    // These two share a value in the stores that I/O servers read.
    {&SerialPortSettings::AlarmAckType, L"None", 3},
    {&SerialPortSettings::AlarmAckType, L"Each Occurrence", 3},
};

void assign(SerialPortSettings& settings, hox::WString SerialPortSettings::*field, const VarData& value) {
    settings.*field = value.toWideString();
}

void assign(SerialPortSettings& settings, bool SerialPortSettings::*field, const VarData& value) {
    settings.*field = value.convertedTo(VarData::Kind::Boolean).toBool();
}

void assign(SerialPortSettings& settings, NumberField field, const VarData& value) {
    if (std::ranges::find(choices, field, &Choice::field) == std::end(choices)) {
        settings.*field = hox::floatToInteger<std::uint32_t>(value.convertedTo(VarData::Kind::Number).toDouble());
        return;
    }
    const hox::WString name = value.toWideString();
    for (const Choice& choice : choices) {
        if (choice.field == field && name == choice.name) settings.*field = choice.value;
    }
}

} // namespace

SerialPortSettings ParseSerialPortAttributes(const VarData& attributes, SerialPortSettings settings) {
    for (const auto& field : config::rqs::serialPortFields) {
        if (const VarData* const value = attributes.findEntry(field.key)) {
            std::visit([&](auto member) { assign(settings, member, *value); }, field.member);
        }
    }
    return settings;
}

} // namespace zu::vantor::tagcfg
