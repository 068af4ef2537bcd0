#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace zu::hox {

/// Holds one reference to anything that has `AddRef` and `Release`, or nothing.
template <class I>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}

    /// Takes a reference of its own to a borrowed pointer.
    explicit RefPtr(I* borrowed) noexcept : pointer_(borrowed) {
        if (pointer_) pointer_->AddRef();
    }

    /// Takes over a reference that the caller owns.
    static RefPtr adopt(I* owned) noexcept {
        RefPtr result;
        result.pointer_ = owned;
        return result;
    }

    RefPtr(const RefPtr& other) noexcept : RefPtr(other.pointer_) {}
    RefPtr(RefPtr&& other) noexcept : pointer_(other.detach()) {}

    template <std::derived_from<I> Derived>
    RefPtr(RefPtr<Derived> other) noexcept : pointer_(other.detach()) {}

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    ~RefPtr() {
        if (pointer_) pointer_->Release();
    }

    I* get() const noexcept { return pointer_; }
    I* operator->() const noexcept { return pointer_; }
    I& operator*() const noexcept { return *pointer_; }
    explicit operator bool() const noexcept { return pointer_ != nullptr; }
    bool operator==(const RefPtr&) const = default;

    /// Hands the reference to the caller.
    [[nodiscard]] I* detach() noexcept { return std::exchange(pointer_, nullptr); }

    /// Lets go, and gives the place where a callee stores a reference that this pointer then owns.
    [[nodiscard]] I** receive() noexcept {
        *this = nullptr;
        return &pointer_;
    }

private:
    I* pointer_ = nullptr;
};

/// Creates an object whose count starts at 0 and takes the first reference.
template <class T, class... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
    return RefPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace zu::hox
