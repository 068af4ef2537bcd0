#pragma once

#include "zu/hox/NumericCast.h"
#include "zu/hox/SafeInteger.h"
#include "zu/hox/TaskMemory.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

namespace zu::hox {

/// A growable array on the task allocator, so that it may cross into another module.
///
/// Its storage stays below 4 GB (`OutOfRange`). A copy, `reserve` or `push_back` that throws leaves it as it was.
template <class T>
class Vector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    Vector() noexcept = default;

    template <std::forward_iterator Iterator>
    Vector(Iterator first, Iterator last) : Vector() {
        reserve(NumericCast<std::uint32_t>(std::distance(first, last)));
        end_ = std::uninitialized_copy(first, last, begin_);
    }

    Vector(std::initializer_list<T> elements) : Vector(elements.begin(), elements.end()) {}
    Vector(const Vector& other) : Vector(other.begin(), other.end()) {}
    Vector(Vector&& other) noexcept { swap(other); }

    Vector& operator=(Vector other) noexcept {
        swap(other);
        return *this;
    }

    ~Vector() {
        clear();
        taskMemFree(begin_);
    }

    void swap(Vector& other) noexcept {
        std::swap(begin_, other.begin_);
        std::swap(end_, other.end_);
        std::swap(capacityEnd_, other.capacityEnd_);
    }

    std::uint32_t size() const noexcept { return static_cast<std::uint32_t>(end_ - begin_); }
    std::uint32_t capacity() const noexcept { return static_cast<std::uint32_t>(capacityEnd_ - begin_); }
    bool empty() const noexcept { return begin_ == end_; }

    T* begin() noexcept { return begin_; }
    T* end() noexcept { return end_; }
    const T* begin() const noexcept { return begin_; }
    const T* end() const noexcept { return end_; }

    /// Raises `OutOfRange` where there is no such element, as do `front` and `back`. Only `[]` is unchecked.
    T& at(std::uint32_t index) { return begin_[checked(index)]; }
    const T& at(std::uint32_t index) const { return begin_[checked(index)]; }
    T& front() { return at(0); }
    const T& front() const { return at(0); }
    T& back() { return at(size() - 1); }
    const T& back() const { return at(size() - 1); }
    T& operator[](std::uint32_t index) noexcept { return begin_[index]; }
    const T& operator[](std::uint32_t index) const noexcept { return begin_[index]; }

    /// Makes room for exactly `count` elements, unless there is that much already.
    void reserve(std::uint32_t count) {
        if (count <= capacity()) return;
        Vector larger = withCapacity(count);
        larger.takeElementsOf(*this);
        swap(larger);
    }

    /// The new element may be made from one of this vector's own.
    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        if (end_ != capacityEnd_) return constructAtEnd(std::forward<Arguments>(arguments)...);
        T element(std::forward<Arguments>(arguments)...);
        reserve(growCapacity(capacity()));
        return constructAtEnd(std::move(element));
    }

    void push_back(const T& element) { emplace_back(element); }
    void push_back(T&& element) { emplace_back(std::move(element)); }

    void pop_back() { erase(&back()); }

    T* erase(const T* first, const T* last) {
        T* const gap = begin_ + (first - begin_);
        if (first != last) truncate(std::move(gap + (last - first), end_, gap));
        return gap;
    }

    T* erase(const T* position) { return erase(position, position + 1); }

    /// Keeps the storage.
    void clear() noexcept { truncate(begin_); }

    friend bool operator==(const Vector& a, const Vector& b) { return std::ranges::equal(a, b); }

    /// The capacity that follows a full one: 1, 3, 7, 15 and so on.
    static std::uint32_t growCapacity(std::uint32_t capacity) {
        const bool canDouble = std::in_range<std::int32_t>(capacity);
        return (SafeSize(canDouble ? capacity * 2 : capacity) + 1).value();
    }

private:
    static Vector withCapacity(std::uint32_t count) {
        Vector vector;
        vector.begin_ = vector.end_ = static_cast<T*>(taskMemAlloc((SafeSize(count) * sizeof(T)).value()));
        vector.capacityEnd_ = vector.begin_ + count;
        return vector;
    }

    void takeElementsOf(Vector& other) {
        for (T& element : other) constructAtEnd(std::move_if_noexcept(element));
    }

    template <class... Arguments>
    T& constructAtEnd(Arguments&&... arguments) {
        std::construct_at(end_, std::forward<Arguments>(arguments)...);
        return *end_++;
    }

    void truncate(T* newEnd) noexcept {
        std::destroy(newEnd, end_);
        end_ = newEnd;
    }

    std::uint32_t checked(std::uint32_t index) const {
        if (index >= size()) raise(exception::OutOfRange());
        return index;
    }

    T* begin_ = nullptr;
    T* end_ = nullptr;
    T* capacityEnd_ = nullptr;
};

} // namespace zu::hox
