/*
 * Builds the exception for host errors, whose message joins a prefix showing the code in decimal
 * and hexadecimal to the host's text or the caller's.
 */
#include "zu/hox/qd/QDErrorException.h"

#include "hostbind/HostFunctions.h"
#include "zu/hox/qd/LStr.h"

#include <cstdio>

namespace zu::hox::qd {

String errorText(std::uint32_t code) {
    LStrHandle text = nullptr;
    const bool known = hostbind::GGetOneErrorCode(static_cast<std::int32_t>(code), &text) != 0;
    // Frees whatever the host stored, even for an unknown code, but only after the text has been
    // copied into the result.
    const OwnedLStr owner(text);
    return known ? lstrToString(text) : "Unknown error code or error text unavailable.";
}

// `message_` is initialized before `code_`, so it must use the parameter and not the member.
QDErrorException::QDErrorException(std::uint32_t code) : message_(codePrefix(code) + errorText(code)), code_(code) {}

QDErrorException::QDErrorException(const char* text)
    : message_(codePrefix(errorCode::argumentError) + text), code_(errorCode::argumentError) {}

String QDErrorException::codePrefix(std::uint32_t code) {
    // The sample has the longest decimal form, 11 characters, and `sizeof` counts its terminating
    // null, so no code is cut short.
    char prefix[sizeof "Error Code: -2147483648 (80000000): "];
    std::snprintf(prefix, sizeof prefix, "Error Code: %d (%08x): ", static_cast<std::int32_t>(code), code);
    return prefix;
}

} // namespace zu::hox::qd
