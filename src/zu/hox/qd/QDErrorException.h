#pragma once

#include "hostbind/HostInterface.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/exception/Exception.h"

#include <cstdint>
#include <source_location>

namespace zu::hox::qd {

/// The host's text for an error code, or a text that says that it has none.
String errorText(std::uint32_t code);

/// A failed host call, or host data that cannot be used as asked.
class QDErrorException : public exception::Exception {
public:
    /// Asks the host for the code's text.
    explicit QDErrorException(std::uint32_t code);

    /// A bad argument: code 1.
    explicit QDErrorException(const char* text);

    const char* what() const noexcept override { return message_.c_str(); }
    std::uint32_t code() const noexcept override { return code_; }

    /// What each message begins with, as in "Error Code: 1 (00000001): ".
    static String codePrefix(std::uint32_t code);

private:
    String message_;
    std::uint32_t code_;
};

/// Raises `QDErrorException` unless a host function's result is 0.
inline void throwIfQDError(QdError result, std::source_location at = std::source_location::current()) {
    if (result != 0) raise(QDErrorException(static_cast<std::uint32_t>(result)), at);
}

} // namespace zu::hox::qd
