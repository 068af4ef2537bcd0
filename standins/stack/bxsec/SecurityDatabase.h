#pragma once

#include "standins/SharedState.h"
#include "zu/hox/Guid.h"

// bxsec.dll. It has one database: the domain "Local" of "brelmar.sec" in the system directory.

namespace zu::standins::bxsec {

/// Names are looked up ignoring case.
struct Principal {
    const wchar_t* name;
    hox::Guid id;
};

inline constexpr Principal users[] = {
    {L"Administrator", {0xA0000001, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}},
    {L"Operator", {0xA0000002, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}},
    {L"Guest", {0xA0000003, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}},
};

inline constexpr Principal groups[] = {
    {L"Administrators", {0xB0000001, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}},
    {L"Operators", {0xB0000002, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}},
};

struct State {
    /// The sessions and principals that are not yet released.
    std::atomic<int> liveObjects;
    /// No session can be opened.
    bool isUnavailable;
};

/// Steers and watches the library.
struct Control : SharedState<State> {
    Control() : SharedState(L"bxsec") {}
};

} // namespace zu::standins::bxsec
