#pragma once

#include <atomic>
#include <cstdint>

// BXBROW.dll, the stand-in for the stack's browser. It lists the variables of the engine in BXREALT.dll, for which
// "localhost" is this machine's name. A path with nothing below it cannot be opened.
//
// A variable's type is that of its value. Where a type code cannot tell it, the value itself is the prototype.

namespace zu::standins::browser {

struct Control {
    /// When it is not 0, no browser is made, and this is the result.
    std::atomic<std::int32_t> creationResult = 0;
    /// The fields that entries are to lack.
    std::atomic<std::uint32_t> withheldFields = 0;
    std::atomic<int> liveBrowsers = 0;
};

[[gnu::dllexport]] Control& control() noexcept;

} // namespace zu::standins::browser
