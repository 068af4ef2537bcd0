#pragma once

#include "hostbind/HostInterface.h"
#include "zu/hox/ByteBuffer.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/StringBase.h"
#include "zu_vantor_qd.h"

#include <cstdint>
#include <span>
#include <string_view>

// Reading and writing the host's strings. Their text is in the ANSI code page.

namespace zu::hox::qd {

void disposeHandle(void* handle) noexcept;

/// Owns a host string until it is handed to the host.
using OwnedLStr = Owned<LStrHandle, disposeHandle>;

/// The bytes where they lie, until the handle is next resized. A null handle is empty; a negative count raises
/// `OutOfRange`.
ByteView lstrBytes(LStrHandle text);

/// A copy of `lstrBytes` as a `String`, a `WString` or a `ByteBuffer`.
template <class Result = String>
Result lstrToString(LStrHandle text) {
    if constexpr (std::is_same_v<Result, ByteBuffer>) {
        return ByteBuffer(lstrBytes(text));
    } else {
        return Result(asText(lstrBytes(text)));
    }
}

/// Makes the string `size` bytes long, creating it if `*target` is null, and returns them for the caller to write.
/// A refusal of the host raises `QDErrorException` and leaves the string as it was.
std::span<std::uint8_t> resizeLStr(std::size_t size, LStrHandle* target);

/// Fills the string by way of `resizeLStr`.
void copyToLStrHandle(ByteView bytes, LStrHandle* target);
void copyToLStrHandle(const String& text, LStrHandle* target);
void copyToLStrHandle(const WString& text, LStrHandle* target);

/// As `copyToLStrHandle`, through the host's plain handle functions. A refusal is returned; success is 0.
[[nodiscard]] QdError trySetLStrHandle(ByteView bytes, LStrHandle* target);

/// The same, but a refusal raises `std::bad_alloc`.
void setLStrHandle(const char* text, LStrHandle* target);

} // namespace zu::hox::qd
