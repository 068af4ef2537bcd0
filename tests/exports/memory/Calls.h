#pragma once

#include "standins/host/Host.h"
#include "standins/stack/bxrealt/Control.h"
#include "tests/support/FindExport.h"
#include "zu_vantor_qd_cpp.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The calls that OutOfMemoryTest.cpp makes with too little memory.

namespace zu::test {

namespace engine = standins::engine;
namespace host = standins::host;

/// The one variable of the engine. It is the number 0 before each call.
inline constexpr const char* variableUrl = R"(\\plant\tanks\level)";
inline constexpr const wchar_t* variablePath = LR"(\\plant\tanks\level)";

/// Lets memory run out for the length of one call. The stack's events wait until that has returned.
class Shortage {
public:
    virtual void during(const std::function<void()>& call) = 0;

    /// The arguments are made before memory runs out.
    template <class... Parameters>
    auto operator()(auto(*function)(Parameters...) noexcept, std::type_identity_t<Parameters>... arguments) {
        decltype(function(arguments...)) result{};
        during([&] { result = function(arguments...); });
        return result;
    }

    /// The same for an export that ends with an error cluster. Gives the code if the status is set, and otherwise 0.
    std::int32_t withCluster(auto* function, const auto&... arguments) {
        host::Error error;
        during([&] { function(arguments..., &error); });
        return error.status ? error.code : 0;
    }
};

/// No shortage at all.
Shortage& plenty();

/// The code of an error, or else 0 and all that the caller got.
struct Answer {
    Answer(std::int32_t error, const auto&... results) : error(error) {
        if (!error) ((this->results += testing::PrintToString(results) + ' '), ...);
    }

    std::int32_t error;
    std::string results;
};

/// For an export that tells of a failure without a code.
constexpr std::int32_t errorUnless(bool succeeded) {
    return succeeded ? 0 : 2;
}

/// `make` finds the library loaded and not started up, and closes whatever it succeeds in opening.
struct Call {
    const char* name;
    Answer (*make)(Shortage&);

    friend void PrintTo(const Call& call, std::ostream* out) { *out << call.name; }
};

std::vector<Call> connectionCalls();
std::vector<Call> configurationCalls();

/// Stores what the configuration calls work on.
void populateStore();

} // namespace zu::test
