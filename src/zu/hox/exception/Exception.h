#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/exception/ErrorCode.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <source_location>
#include <utility>

namespace zu::hox::exception {

/// Root of the library's failures: a message, a code for the host, and the place of the throw.
class Exception : public std::exception {
public:
    const char* what() const noexcept override { return "unspecified exception"; }
    virtual std::uint32_t code() const noexcept { return errorCode::unspecified; }

    /// Null and 0 for an exception that was not thrown by `raise`.
    const char* file() const noexcept { return file_; }
    std::uint32_t line() const noexcept { return line_; }

    void setLocation(const std::source_location& at) noexcept {
        line_ = at.line();
        file_ = at.file_name();
    }

private:
    std::uint32_t line_ = 0;
    const char* file_ = nullptr;
};

/// Throws `error`, stamped with the place of the call.
template <std::derived_from<Exception> E>
[[noreturn]] void raise(E error, std::source_location at = std::source_location::current()) {
    error.setLocation(at);
    throw error;
}

/// The code that the host is given for `error`: its own, 2 for `std::bad_alloc`, else 0x80004005.
std::uint32_t errorCodeOf(const std::exception& error) noexcept;

/// A string literal as a template argument.
template <std::size_t size>
struct Literal {
    consteval Literal(const char (&literal)[size]) {
        for (std::size_t i = 0; i < size; ++i) text[i] = literal[i];
    }
    char text[size];
};

/// Base of a failure whose message and code are fixed.
template <Literal message, std::uint32_t fixedCode, std::derived_from<Exception> Base = Exception>
class Fixed : public Base {
public:
    const char* what() const noexcept override { return message.text; }
    std::uint32_t code() const noexcept override { return fixedCode; }
};

/// Base of a failure that adds ": " and a detail to the message of `Base`.
template <std::derived_from<Exception> Base>
class Detailed : public Base {
public:
    explicit Detailed(const String& detail) : message_(String(Base::what()) + ": " + detail) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    String message_;
};

// One line to a class reads better than three.
// clang-format off
struct BadGuidString : Fixed<"Badly formatted Guid string.", errorCode::badGuidString> {};
struct BoundExceeded : Fixed<"A request was made that would exceed the bounds", errorCode::outOfRange> {};
struct BufferOverflow : Fixed<"Buffer overflowed", errorCode::bufferOverflow> {};
struct ClassNotFound : Fixed<"Class not found", errorCode::classNotFound> {};
struct DeserializationError : Fixed<"Failed to deserialize", errorCode::deserializationError> {};
struct DuplicateException : Fixed<"The object already exists", errorCode::alreadyExists> {};
struct InvalidArgument : Fixed<"Invalid argument(s)", errorCode::invalidArgument> {};
struct InvalidLocale : Fixed<"Invalid locale", errorCode::invalidLocale> {};
struct InvalidOperation : Fixed<"Invalid operation", errorCode::invalidOperation> {};
struct InvalidRefnum : Fixed<"The provided refnum is invalid", errorCode::invalidRefnum> {};
struct InvalidSequence : Fixed<"Invalid UTF8 encoding sequence", errorCode::invalidSequence> {};
struct NonexistentException : Fixed<"The object does not exist", errorCode::doesNotExist> {};
struct NotFound : Fixed<"Not found", errorCode::doesNotExist> {};
struct NotImplemented : Fixed<"Not implemented", errorCode::notImplemented> {};
struct NullRefnum : Fixed<"A null refnum was provided as input", errorCode::nullRefnum, InvalidRefnum> {};
struct ObjectAlreadyExists : Fixed<"Object already exists", errorCode::alreadyExists> {};
struct OutOfRange : Fixed<"Out of range", errorCode::outOfRange> {};
struct ServiceFailure : Fixed<"Unable to start service", errorCode::serviceFailure> {};
struct Timeout : Fixed<"Operation timed out", errorCode::timeout> {};
struct UnableToConvert : Fixed<"Unable to convert.", errorCode::unableToConvert> {};
struct WrongLibraryVersion : Fixed<"Installed library is of the wrong version", errorCode::wrongLibraryVersion> {};

struct BoundExceeded2 : Detailed<BoundExceeded> { using Detailed::Detailed; };
struct ClassNotFound2 : Detailed<ClassNotFound> { using Detailed::Detailed; };
struct DuplicateException2 : Detailed<DuplicateException> { using Detailed::Detailed; };
struct InvalidArgument2 : Detailed<InvalidArgument> { using Detailed::Detailed; };
struct InvalidOperation2 : Detailed<InvalidOperation> { using Detailed::Detailed; };
struct NonexistentException2 : Detailed<NonexistentException> { using Detailed::Detailed; };
struct NotFound2 : Detailed<NotFound> { using Detailed::Detailed; };
struct OutOfRange2 : Detailed<OutOfRange> { using Detailed::Detailed; };
struct UnexpectedError : Detailed<Fixed<"Unexpected Error", errorCode::failure>> { using Detailed::Detailed; };
// clang-format on

/// Thrown by other modules for a variable that holds no value yet. This library only catches it.
struct NoValue : Exception {};

struct AccessDenied : Detailed<Fixed<"Access denied", errorCode::accessDenied>> {
    explicit AccessDenied(const WString& path) : Detailed(String(path)) {}
};

class SyntaxError : public Exception {
public:
    explicit SyntaxError(const WString& detail = {});
    const char* what() const noexcept override { return message_.c_str(); }
    std::uint32_t code() const noexcept override { return errorCode::syntaxError; }

private:
    String message_;
};

/// A failed COM call; its code is the call's result.
class COMError : public Exception {
public:
    explicit COMError(std::uint32_t hresult, WString description = {})
        : hresult_(hresult), description_(std::move(description)) {}
    const char* what() const noexcept override { return "COM error"; }
    std::uint32_t code() const noexcept override { return hresult_; }
    const WString& description() const noexcept { return description_; }

private:
    std::uint32_t hresult_;
    WString description_;
};

} // namespace zu::hox::exception
