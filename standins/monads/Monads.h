#pragma once

#include "standins/SharedState.h"

#include <cstdint>

// Two monad class libraries with one class each. A library's file is its class name with ".mnd".

namespace zu::standins::monads {

/// Variables, in the category "Variables". Any attributes will do.
inline constexpr const wchar_t* tagClass = L"Tag";

/// An I/O server, in the categories "I/O Servers" and "Simulation". It refuses a negative number at any depth of its
/// attributes, with the reason "must not be negative".
inline constexpr const wchar_t* ioServerClass = L"Simulator";

enum class Call { None, Entry, FindClass, GetClassNames, Validate, ClassInfo };

enum class Failure {
    /// Of the foundation's family, with `failureCode` and `failureText`.
    Foundation,
    /// A `std::exception` of no other family, with `failureText`.
    Standard,
    OutOfMemory,
    /// Not a `std::exception` at all.
    Foreign,
};

inline constexpr std::uint32_t failureCode = 0x8ABCF00D;
inline constexpr const char* failureText = "class library failure";

struct State : ModuleCounts {
    std::atomic<int> validations;

    /// The entry point answers null.
    bool hasNoLibrary;
    /// The class is listed, but asking for it answers null.
    bool hasNoClass;
    bool forbidsInstances;
    /// Every attribute set is refused, with the path "Any", "Thing" and the reason "refused".
    bool refusesEverything;
    /// A second name under which the library lists and serves its class.
    wchar_t alias[32];

    /// The call that throws from inside the library, and what it throws.
    Call failingCall;
    Failure failure;
};

/// `const Control tag(tagClass);` steers and watches that library from then on, whether it is loaded or not.
using Control = SharedState<State>;

} // namespace zu::standins::monads
