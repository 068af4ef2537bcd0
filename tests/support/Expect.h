#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/exception/Exception.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace zu::test {

/// The message of the `E` that `action` throws, or "(nothing thrown)".
template <class E>
std::string messageOf(auto action) {
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

/// The code of the failure that `action` throws, or 0.
std::uint32_t codeOf(auto action) {
    try {
        action();
    } catch (const std::exception& error) {
        return hox::exception::errorCodeOf(error);
    }
    return 0;
}

/// Polls until `condition` holds. The deadline is generous: only a failing test waits for it.
[[nodiscard]] bool eventually(auto condition, std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace zu::test

namespace zu::hox {

/// Shows strings in failure messages. Their `==` ignores case: compare `view()`s where case matters.
template <class C>
void PrintTo(const StringBase<C>& text, std::ostream* out) {
    *out << testing::PrintToString(std::basic_string<C>(text.view()));
}

} // namespace zu::hox
