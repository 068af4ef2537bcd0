#pragma once

#include "zu/vantor/config/ConfigurationException.h"
#include "zu/vantor/config/rqs/CrqsException.h"

namespace zu::vantor::config::rqs {

namespace errorCode {
inline constexpr std::uint32_t vantorNotFound = 0x8ABC8001;
inline constexpr std::uint32_t monadClassNotFound = 0x8ABC8002;
inline constexpr std::uint32_t interfaceNotFound = 0x8ABC8003;
} // namespace errorCode

/// A failure of the store. Its code is the store's result.
class RQSException : public ConfigurationException {
public:
    /// The message is `text` and the code.
    RQSException(const char* text, std::uint32_t code);
    explicit RQSException(const CrqsException& cause);

    std::uint32_t code() const noexcept override { return storedCode(); }
};

struct RQSVantorObjNotFound
    : hox::exception::Fixed<"Not Found: rqs::Vantor not in rqs database", errorCode::vantorNotFound> {};

struct RQSVtrCfgInterfaceNotFound
    : hox::exception::Fixed<"Not Found: CFX configuration interface for Vantor.", errorCode::interfaceNotFound> {};

struct RQSMonadClassNotFound
    : hox::exception::Detailed<hox::exception::Fixed<"Not Found: RQS monad class", errorCode::monadClassNotFound>> {
    explicit RQSMonadClassNotFound(const hox::WString& className) : Detailed(hox::String(className)) {}
};

/// Raises `RQSException` when `result`, which `method` of `callee` has just returned, is a failure.
template <std::derived_from<IComObject> I>
void check(I& callee, HResult result, const char* method, std::source_location at = std::source_location::current()) {
    if (failed(result)) raise(RQSException(CrqsException(method, callee, I::iid, result)), at);
}

/// In place of `check`, for a call whose failure is not raised. Returns `result`. The error information must still be
/// taken: left on the host's thread, it would outlive the store that made it.
template <std::derived_from<IComObject> I>
HResult tolerate(I& callee, HResult result) noexcept {
    if (failed(result)) CrqsException::dropErrorInfo(callee, I::iid);
    return result;
}

} // namespace zu::vantor::config::rqs
