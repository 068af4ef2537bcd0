#pragma once

#include "zu/hox/ByteCursor.h"

#include <exception>
#include <string>
#include <vector>

namespace zu::test {

/// Something that reads bytes from the network or from disk.
struct Decoder {
    /// Becomes part of the test's name: letters and digits.
    std::string name;
    /// Reads the bytes where they lie, and uses the result as a caller would.
    void (*decode)(hox::ByteView bytes);
    /// Whether an error is one by which the decoder refuses input.
    bool (*isRefusal)(const std::exception& error);
    /// Valid inputs, as for `fromHex`.
    std::vector<std::string> samples;
};

template <class... Errors>
bool anyOf(const std::exception& error) {
    return (dynamic_cast<const Errors*>(&error) || ...);
}

/// Every decoder of the library. A new one needs a row here and nothing else.
std::vector<Decoder> decoders();

} // namespace zu::test
