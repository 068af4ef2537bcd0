#include "zu/vantor/qd/ExportBoundary.h"

#include "zu/hox/ReleaseAssert.h"
#include "zu/hox/qd/LStr.h"

#include <cstddef>

namespace zu::vantor::qd {
namespace {

static_assert(sizeof(ErrorCluster) == 16 && offsetof(ErrorCluster, code) == 4 && offsetof(ErrorCluster, source) == 8);

void setError(ErrorCluster* error, std::int32_t code, auto writeSource) noexcept {
    if (!error) return;
    error->status = 1;
    error->code = code;
    ignoreFailure([&] { writeSource(&error->source); });
}

} // namespace

Failure Failure::of(const std::exception& error) noexcept {
    return {static_cast<std::int32_t>(hox::exception::errorCodeOf(error)),
            !dynamic_cast<const hox::exception::Exception*>(&error)};
}

Failure Failure::unknown() noexcept {
    return {static_cast<std::int32_t>(hox::errorCode::failure), true};
}

void setConnectionError(ErrorCluster* error, std::int32_t code, const char* source) noexcept {
    setError(error, code, [&](LStrHandle* target) { hox::qd::copyToLStrHandle(hox::asBytes(source), target); });
}

void setConfigurationError(ErrorCluster* error, std::int32_t code, const char* source) noexcept {
    setError(error, code, [&](LStrHandle* target) { hox::qd::setLStrHandle(source, target); });
}

void reportIfUnexpected(const std::exception& error, Unexpected which, const std::source_location& at) noexcept {
    if (which == Unexpected::Any || Failure::of(error).isForeign) hox::reportUnexpectedException(error, at);
}

} // namespace zu::vantor::qd
