#include "zu/variable/Status.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace zu::variable {
namespace {

constexpr std::string_view componentName = "oru_variableu";

/// Leaves the last byte of the zeroed `field` alone.
template <std::size_t size>
void copyEnd(std::string_view text, char (&field)[size]) noexcept {
    std::ranges::copy(text.substr(text.size() - std::min(text.size(), size - 1)), field);
}

} // namespace

Status::Source::Source(const std::source_location& at) noexcept : line_(at.line()) {
    copyEnd(componentName, component_);
    copyEnd(at.file_name(), file_);
}

void Status::Source::Release() noexcept {
    if (references_.decrement() == 0) delete this;
}

void Status::record(std::uint32_t errorCode, std::source_location at) noexcept {
    if (failed()) return;
    code = static_cast<std::int32_t>(errorCode);
    isError = true;
    source = hox::RefPtr<Source>::adopt(new (std::nothrow) Source(at));
}

} // namespace zu::variable
