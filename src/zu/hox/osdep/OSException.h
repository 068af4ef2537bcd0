#pragma once

#include "zu/hox/exception/Exception.h"

namespace zu::hox::osdep {

/// A failed call of the system: its own error number and text, and a code that the host understands.
class OSException : public exception::Exception {
public:
    OSException();
    OSException(String message, std::uint32_t osError) noexcept : message_(std::move(message)), osError_(osError) {}

    const char* what() const noexcept override { return message_.c_str(); }
    std::uint32_t code() const noexcept override { return errorCode::genericError; }
    virtual std::uint32_t osError() const noexcept { return osError_; }

private:
    String message_;
    std::uint32_t osError_;
};

/// A failed Windows call.
class WinError : public OSException {
public:
    /// From the thread's last error.
    WinError();
    /// With the system's text for `error`.
    explicit WinError(std::uint32_t error);
    WinError(String message, std::uint32_t error) noexcept : OSException(std::move(message), error) {}

    std::uint32_t code() const noexcept override;
};

/// A failed call of the C run-time, from `errno`.
class PosixError : public OSException {
public:
    PosixError();

    std::uint32_t code() const noexcept override;

private:
    explicit PosixError(int error);
};

struct NotResolvedException
    : exception::Fixed<"Not able to resolve the network name or address", errorCode::unspecified> {};

} // namespace zu::hox::osdep
