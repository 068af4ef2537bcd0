#pragma once

#include "zu/hox/exception/Exception.h"

namespace zu::vantor::config {

/// Base of the failures that carry a message and a code of the configuration store's.
class ConfigurationException : public hox::exception::Exception {
public:
    const char* what() const noexcept override { return message_.c_str(); }
    virtual std::uint32_t storedCode() const noexcept { return code_; }

protected:
    ConfigurationException(hox::String message, std::uint32_t code) noexcept
        : message_(std::move(message)), code_(code) {}

private:
    hox::String message_;
    std::uint32_t code_;
};

} // namespace zu::vantor::config
