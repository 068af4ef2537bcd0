#pragma once

namespace zu::hox {

/// Base of the classes whose objects have an identity and are neither copied nor moved.
class Noncopyable {
public:
    Noncopyable(const Noncopyable&) = delete;
    Noncopyable& operator=(const Noncopyable&) = delete;

protected:
    Noncopyable() = default;
    ~Noncopyable() = default;
};

} // namespace zu::hox
