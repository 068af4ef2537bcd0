#pragma once

#include "zu/vantor/config/rqs/Object.h"
#include "zu/vantor/config/rqs/SerialPortSettings.h"

#include <type_traits>

namespace zu::vantor::config::rqs {

/// A project's settings for one serial port.
class SerialPort : public Object {
public:
    explicit SerialPort(Object object) noexcept : Object(std::move(object)) {}
    static SerialPort create(Configuration& configuration);

    std::uint32_t getPort() const;
    void setPort(std::uint32_t port);
    void setProject(const hox::WString& projectName);

    SerialPortSettings getSettings() const;
    void setSettings(const SerialPortSettings& settings);

    /// One field alone, as in `get(&SerialPortSettings::ModemRetries)`.
    template <class T>
    T get(T SerialPortSettings::*field) const;
    template <class T>
    void set(T SerialPortSettings::*field, const std::type_identity_t<T>& value);
};

} // namespace zu::vantor::config::rqs
