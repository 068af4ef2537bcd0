#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/vantor/config/rqs/SerialPortSettings.h"

namespace zu::vantor::tagcfg {

using config::rqs::SerialPortSettings;

inline SerialPortSettings SerialPortDefaults() {
    return {};
}

/// `settings` with every field replaced that the dictionary names, its value converted as need be. Other keys, and
/// texts that name no port type or kind of acknowledgement, are ignored.
SerialPortSettings ParseSerialPortAttributes(const VarData& attributes, SerialPortSettings settings);

} // namespace zu::vantor::tagcfg
