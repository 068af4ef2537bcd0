#include "zu/vantor/config/rqs/RQSException.h"

#include <array>
#include <charconv>

namespace zu::vantor::config::rqs {
namespace {

hox::String hexadecimal(std::uint32_t code) {
    std::array<char, 2 * sizeof code> digits;
    return "0x" + hox::String(digits.begin(), std::to_chars(digits.begin(), digits.end(), code, 16).ptr);
}

hox::String describe(const CrqsException& cause) {
    hox::String message = "A CrqsException was encountered (" + hexadecimal(cause.result) + "): What:" + cause.what();
    if (!cause.source.empty()) message.append(" Source:").append(cause.source);
    if (!cause.description.empty()) message.append(" Description:").append(cause.description);
    return message;
}

} // namespace

RQSException::RQSException(const char* text, std::uint32_t code)
    : ConfigurationException(hox::String(text) + ": " + hexadecimal(code), code) {}

RQSException::RQSException(const CrqsException& cause) : ConfigurationException(describe(cause), cause.result) {}

} // namespace zu::vantor::config::rqs
