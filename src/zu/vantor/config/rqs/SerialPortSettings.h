#pragma once

#include "zu/hox/StringBase.h"
#include "zu/vantor/config/rqs/Interfaces.h"

#include <variant>

namespace zu::vantor::config::rqs {

/// How the I/O servers are to use one serial port. A new record holds the defaults.
struct SerialPortSettings {
    std::uint32_t PortType = 0;
    hox::WString ModemInit = L"ATES0=0\r";
    hox::WString ModemMonitorInit = L"ATES0=1\r";
    hox::WString ModemDialPrefix = L"ATX4MVEDT";
    std::uint32_t ModemRetries = 3;
    std::uint32_t ModemLocalResponse = 1000;
    std::uint32_t ModemWaitForConnect = 60;
    std::uint32_t ModemPause = 2;
    bool ModemATHangup = false;
    std::uint32_t ModemGuardTime = 1000;
    hox::WString ModemEscapeSequence = L"+++";
    hox::WString ModemHangupString = L"ATH\r";
    std::uint32_t RadioCTSTimeout = 100;
    bool RadioCTSAlarm = false;
    std::uint32_t RadioRTSDelayOff = 0;
    std::uint32_t AlarmPriority = 1;
    hox::WString AlarmArea = L"SerialPorts";
    bool AlarmLog = true;
    std::uint32_t AlarmAckType = 1;
};

/// One field of the settings: its key in an attribute dictionary, and where the store keeps it.
struct SerialPortField {
    using Member = std::variant<std::uint32_t SerialPortSettings::*, hox::WString SerialPortSettings::*,
                                bool SerialPortSettings::*>;

    const wchar_t* key;
    Member member;
    PropertyId property;
};

/// In the order of the record.
inline constexpr SerialPortField serialPortFields[]{
    {L"PortType", &SerialPortSettings::PortType, 0x58C00006},
    {L"ModemInit", &SerialPortSettings::ModemInit, 0xB8C00007},
    {L"ModemMonitorInit", &SerialPortSettings::ModemMonitorInit, 0xB8C00008},
    {L"ModemDialPrefix", &SerialPortSettings::ModemDialPrefix, 0xB8C00009},
    {L"ModemRetries", &SerialPortSettings::ModemRetries, 0x58C0000A},
    {L"ModemLocalResponse", &SerialPortSettings::ModemLocalResponse, 0x58C0000B},
    {L"ModemWaitForConnect", &SerialPortSettings::ModemWaitForConnect, 0x58C0000C},
    {L"ModemPause", &SerialPortSettings::ModemPause, 0x58C0000D},
    {L"ModemATHangup", &SerialPortSettings::ModemATHangup, 0x5AC0000E},
    {L"ModemGuardTime", &SerialPortSettings::ModemGuardTime, 0x58C0000F},
    {L"ModemEscapeSequence", &SerialPortSettings::ModemEscapeSequence, 0xB8C00010},
    {L"ModemHangupString", &SerialPortSettings::ModemHangupString, 0xB8C00011},
    {L"RadioCTSTimeout", &SerialPortSettings::RadioCTSTimeout, 0x58C00012},
    {L"RadioCTSAlarm", &SerialPortSettings::RadioCTSAlarm, 0x5AC00013},
    {L"RadioRTSDelayOff", &SerialPortSettings::RadioRTSDelayOff, 0x58C00014},
    {L"AlarmPriority", &SerialPortSettings::AlarmPriority, 0x58C00015},
    {L"AlarmArea", &SerialPortSettings::AlarmArea, 0xB8C00016},
    {L"AlarmLog", &SerialPortSettings::AlarmLog, 0x5AC00017},
    {L"AlarmAckType", &SerialPortSettings::AlarmAckType, 0x58C00018},
};

} // namespace zu::vantor::config::rqs
