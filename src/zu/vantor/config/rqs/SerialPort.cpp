#include "zu/vantor/config/rqs/SerialPort.h"

#include "zu/vantor/config/rqs/Accessors.h"

namespace zu::vantor::config::rqs {
namespace {

template <class T>
PropertyId propertyOf(T SerialPortSettings::*field) {
    return std::ranges::find(serialPortFields, SerialPortField::Member(field), &SerialPortField::member)->property;
}

} // namespace

SerialPort SerialPort::create(Configuration& configuration) {
    return SerialPort(Object::create(configuration, classId::serialPort));
}

std::uint32_t SerialPort::getPort() const {
    return getU32(stored(), property::serialPort::port);
}

void SerialPort::setPort(std::uint32_t port) {
    setU32(stored(), property::serialPort::port, port);
}

void SerialPort::setProject(const hox::WString& projectName) {
    setString(stored(), property::serialPort::project, projectName);
}

template <class T>
T SerialPort::get(T SerialPortSettings::*field) const {
    if constexpr (std::is_same_v<T, bool>) {
        return getBoolean(stored(), propertyOf(field));
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return getU32(stored(), propertyOf(field));
    } else {
        return getString(stored(), propertyOf(field));
    }
}

template <class T>
void SerialPort::set(T SerialPortSettings::*field, const std::type_identity_t<T>& value) {
    if constexpr (std::is_same_v<T, bool>) {
        setBoolean(stored(), propertyOf(field), value);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        setU32(stored(), propertyOf(field), value);
    } else {
        setString(stored(), propertyOf(field), value);
    }
}

template bool SerialPort::get(bool SerialPortSettings::*) const;
template std::uint32_t SerialPort::get(std::uint32_t SerialPortSettings::*) const;
template hox::WString SerialPort::get(hox::WString SerialPortSettings::*) const;
template void SerialPort::set(bool SerialPortSettings::*, const bool&);
template void SerialPort::set(std::uint32_t SerialPortSettings::*, const std::uint32_t&);
template void SerialPort::set(hox::WString SerialPortSettings::*, const hox::WString&);

SerialPortSettings SerialPort::getSettings() const {
    SerialPortSettings settings;
    for (const SerialPortField& field : serialPortFields) {
        std::visit([&](auto member) { settings.*member = get(member); }, field.member);
    }
    return settings;
}

void SerialPort::setSettings(const SerialPortSettings& settings) {
    for (const SerialPortField& field : serialPortFields) {
        std::visit([&](auto member) { set(member, settings.*member); }, field.member);
    }
}

} // namespace zu::vantor::config::rqs
