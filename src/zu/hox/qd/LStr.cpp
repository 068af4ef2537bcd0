/*
 * Reads and writes the host's counted strings through their handles. Writing goes one of two ways:
 * `resizeLStr` uses the host's numeric array function and raises a refusal, while
 * `trySetLStrHandle` uses the plain handle functions and returns it. Both store the count only
 * once the block has its new size, because readers take the length from it.
 */
#include "zu/hox/qd/LStr.h"

#include "hostbind/HostFunctions.h"
#include "zu/hox/NumericCast.h"
#include "zu/hox/qd/QDErrorException.h"

#include <cstddef>
#include <new>

namespace zu::hox::qd {
namespace {

static_assert(offsetof(LStr, bytes) == 4);

// The block must already have room for `count` bytes, and `count` must not be negative.
std::span<std::uint8_t> setCount(LStrHandle text, std::int32_t count) noexcept {
    (*text)->count = count;
    return {(*text)->bytes, static_cast<std::size_t>(count)};
}

} // namespace

void disposeHandle(void* handle) noexcept {
    hostbind::DSDisposeHandle(handle);
}

ByteView lstrBytes(LStrHandle text) {
    if (!text || !*text) return {};
    return {(*text)->bytes, NumericCast<std::size_t>((*text)->count)};
}

std::span<std::uint8_t> resizeLStr(std::size_t size, LStrHandle* target) {
    constexpr std::int32_t dimensions = 1;
    // Converted before the host is called, so a size too large for the count fails while the
    // string is still unchanged.
    const auto count = NumericCast<std::int32_t>(size);
    throwIfQDError(hostbind::NumericArrayResize(static_cast<std::int32_t>(QdTypeCode::U8), dimensions, target, size));
    // The host may have stored a new handle in `*target`, so it is read again here.
    return setCount(*target, count);
}

void copyToLStrHandle(ByteView bytes, LStrHandle* target) {
    copyBytes(bytes, resizeLStr(bytes.size(), target).data());
}

void copyToLStrHandle(const String& text, LStrHandle* target) {
    copyToLStrHandle(asBytes(text.view()), target);
}

void copyToLStrHandle(const WString& text, LStrHandle* target) {
    copyToLStrHandle(String(text), target);
}

QdError trySetLStrHandle(ByteView bytes, LStrHandle* target) {
    // A size that the count cannot hold is raised by the cast, not returned as a code.
    const auto count = NumericCast<std::int32_t>(bytes.size());
    // The count lies before the text: 3 bytes of text need a block of 7.
    const std::size_t size = offsetof(LStr, bytes) + bytes.size();
    if (!*target) {
        *target = static_cast<LStrHandle>(hostbind::DSNewHandle(size));
        if (!*target) return errorCode::outOfMemory;
    } else if (const QdError refusal = hostbind::DSSetHandleSize(*target, size)) {
        return refusal;
    }
    copyBytes(bytes, setCount(*target, count).data());
    return 0;
}

void setLStrHandle(const char* text, LStrHandle* target) {
    if (trySetLStrHandle(asBytes(String::viewOf(text)), target) != 0) throw std::bad_alloc();
}

} // namespace zu::hox::qd
