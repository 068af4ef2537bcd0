#pragma once

#include "zu/hox/exception/Exception.h"
#include "zu_vantor_qd.h"

#include <cstdint>
#include <exception>
#include <source_location>
#include <type_traits>

// Where the library's exceptions end. Every export, clean-up procedure and callback runs its body inside the one of
// these functions that fits its result shape, and no exception of any type gets past them.

namespace zu::vantor::qd {

/// What a boundary knows of the exception that it caught.
struct Failure {
    /// The exception's own code, 2 for `std::bad_alloc`, else 0x80004005.
    std::int32_t code;
    /// Whether the exception is not of the library's own family.
    bool isForeign;

    static Failure of(const std::exception& error) noexcept;
    static Failure unknown() noexcept;
};

/// The result of `body()`, or else that of `onFailure(Failure)`. Every other boundary is made of this one.
template <class Body>
std::invoke_result_t<Body> guarded(Body&& body, auto onFailure) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        return onFailure(Failure::of(error));
    } catch (...) {
        return onFailure(Failure::unknown());
    }
}

/// For what has no way to report a failure.
void ignoreFailure(auto&& body) noexcept {
    guarded([&] { body(); }, [](Failure) {});
}

/// For an export that answers every failure alike: with false, null or a fixed number.
template <class Result>
Result resultOr(Result onFailure, auto&& body) noexcept {
    return guarded([&]() -> Result { return body(); }, [&](Failure) { return onFailure; });
}

/// For an export that returns a code and has an error flag, which is set on an exception and otherwise left to `body`.
/// `body` returns a code, or nothing for 0. `isError` may be null.
std::int32_t resultCode(std::uint32_t* isError, auto&& body) noexcept {
    return guarded(
        [&]() -> std::int32_t {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                return 0;
            } else {
                return static_cast<std::int32_t>(body());
            }
        },
        [&](Failure failure) {
            if (isError) *isError = 1;
            return failure.code;
        });
}

/// For an export that returns a code. `body` returns a code, or nothing for 0.
std::int32_t resultCode(auto&& body) noexcept {
    return resultCode(nullptr, body);
}

/// For a pointer argument that an export cannot do without. Raises `InvalidArgument` when it is null.
template <class T>
T* required(T* argument, std::source_location at = std::source_location::current()) {
    if (!argument) raise(hox::exception::InvalidArgument(), at);
    return argument;
}

// The shapes with an error cluster. A null cluster holds no error on entry and is told of none.

/// The source text of a configuration export, and the one for foreign exceptions where that differs.
struct SourceText {
    SourceText(const char* text) noexcept : SourceText(text, text) {}
    SourceText(const char* text, const char* foreignText) noexcept : text(text), foreignText(foreignText) {}

    const char* text;
    const char* foreignText;
};

/// Each sets status 1 and the code, and then the source if the host has room for it.
void setConnectionError(ErrorCluster* error, std::int32_t code, const char* source) noexcept;
void setConfigurationError(ErrorCluster* error, std::int32_t code, const char* source) noexcept;

/// For the cluster form of a connection export: does nothing when any status is set, and otherwise stores the code and
/// the flag of `body(std::uint32_t* isError)`. The flag starts at 0. The source is left alone.
void connectionCluster(ErrorCluster* error, auto&& body) noexcept {
    if (error && error->status != 0) return;
    std::uint32_t isError = 0;
    const std::int32_t code = resultCode(&isError, [&] { return body(&isError); });
    if (!error) return;
    error->code = code;
    error->status = isError != 0;
}

/// For a connection export that answers a question: false when any status is set or `body` fails. Only a failure
/// touches the cluster.
bool connectionAnswer(ErrorCluster* error, const char* source, auto&& body) noexcept {
    if (error && error->status != 0) return false;
    return guarded([&]() -> bool { return body(); },
                   [&](Failure failure) {
                       setConnectionError(error, failure.code, source);
                       return false;
                   });
}

/// For a configuration export that runs whatever the status. Only a failure touches the cluster.
void failureToCluster(ErrorCluster* error, SourceText source, auto&& body) noexcept {
    guarded(body, [&](Failure failure) {
        setConfigurationError(error, failure.code, failure.isForeign ? source.foreignText : source.text);
    });
}

/// For the other configuration exports, which do nothing when the status is exactly 1.
void configurationCluster(ErrorCluster* error, SourceText source, auto&& body) noexcept {
    if (!error || error->status != 1) failureToCluster(error, source, body);
}

/// Which standard exceptions an export does not expect.
enum class Unexpected { Any, Foreign };

void reportIfUnexpected(const std::exception& error, Unexpected which, const std::source_location& at) noexcept;

/// Wraps a body so that unexpected exceptions are reported as release assertions on their way to the boundary, as in
/// `resultOr(false, reporting(Unexpected::Any, [&] { ... }))`.
auto reporting(Unexpected which, auto body, std::source_location at = std::source_location::current()) {
    return [=] {
        try {
            return body();
        } catch (const std::exception& error) {
            reportIfUnexpected(error, which, at);
            throw;
        }
    };
}

} // namespace zu::vantor::qd
