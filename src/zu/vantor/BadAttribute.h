#pragma once

#include "zu/hox/Vector.h"
#include "zu/hox/exception/Exception.h"

namespace zu::vantor {

class Exception : public hox::exception::Exception {};

/// A monad class has refused an attribute.
class BadAttribute : public Exception {
public:
    const char* what() const noexcept override = 0;
    std::uint32_t code() const noexcept override = 0;

    /// The names that lead to the attribute, outermost first.
    const hox::Vector<hox::WString>& path() const noexcept { return path_; }
    const hox::WString& reason() const noexcept { return reason_; }

protected:
    BadAttribute(hox::Vector<hox::WString> path, hox::WString reason) noexcept
        : path_(std::move(path)), reason_(std::move(reason)) {}

private:
    hox::Vector<hox::WString> path_;
    hox::WString reason_;
};

class BadAttribute2 : public BadAttribute {
public:
    BadAttribute2(hox::Vector<hox::WString> path, hox::WString reason, hox::String message) noexcept
        : BadAttribute(std::move(path), std::move(reason)), message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }
    std::uint32_t code() const noexcept override { return badAttributeCode; }

private:
    static constexpr std::uint32_t badAttributeCode = 1077;

    hox::String message_;
};

} // namespace zu::vantor
