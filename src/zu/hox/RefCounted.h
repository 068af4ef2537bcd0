#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/TaskMemory.h"
#include "zu/hox/osdep/AtomicInt32.h"

#include <cstdint>

namespace zu::hox {

/// The first two slots of every counted interface. Both return the new count; the release that reaches 0 destroys the
/// object. Hold references in a `RefPtr`.
class IRefCounted {
public:
    virtual std::uint32_t AddRef() noexcept = 0;
    virtual std::uint32_t Release() noexcept = 0;

protected:
    ~IRefCounted() = default;
};

/// Base of the counted interface `T`.
template <class T>
class RefCountedInterface : public IRefCounted {
protected:
    ~RefCountedInterface() = default;
};

/// Base of an interface whose objects are deleted through it.
class Interface {
public:
    virtual ~Interface() = default;
};

/// A count that any thread may change.
class RefCountedThreadSafePolicy : public DLLAlloced, Noncopyable {
protected:
    virtual ~RefCountedThreadSafePolicy() = default;
    std::int32_t increment() noexcept { return count_.increment(); }
    std::int32_t decrement() noexcept { return count_.decrement(); }

private:
    osdep::AtomicInt32 count_;
};

/// A count for objects that one thread owns.
class RefCountedThreadUnsafePolicy : public DLLAlloced, Noncopyable {
protected:
    virtual ~RefCountedThreadUnsafePolicy() = default;
    std::int32_t increment() noexcept { return ++count_; }
    std::int32_t decrement() noexcept { return --count_; }

private:
    std::int32_t count_ = 0;
};

/// Implements the counting of the interface `I`. A new object's count is 0; `makeRef` takes the first reference.
template <class I, class Policy = RefCountedThreadSafePolicy>
class RefCountedImplementation : public I, public Policy {
public:
    std::uint32_t AddRef() noexcept override { return static_cast<std::uint32_t>(Policy::increment()); }

    // Inlined twice into one function, the `delete` looks to GCC like a use after free.
    [[gnu::noinline]] std::uint32_t Release() noexcept override {
        const std::int32_t count = Policy::decrement();
        if (count == 0) delete this;
        return static_cast<std::uint32_t>(count);
    }
};

} // namespace zu::hox
