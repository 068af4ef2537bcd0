#pragma once

#include "zu/hox/Guid.h"
#include "zu/hox/RefPtr.h"

#include <cstdint>

namespace orlix {

/// The first three slots of the networking stack's counted objects. Hold references in a `RefPtr`.
class IQueryable {
public:
    /// Negative when the object has no such interface; otherwise `*result` holds a reference for the caller.
    virtual std::int32_t QueryInterface(const zu::hox::Guid& id, void** result) noexcept = 0;
    virtual std::uint32_t AddRef() noexcept = 0;
    /// Returns the count that remains. The object deletes itself at 0.
    virtual std::uint32_t Release() noexcept = 0;

protected:
    ~IQueryable() = default;
};

/// The interface of `object` that `I::id` names. Null when there is no object, or when it refuses.
template <class I>
zu::hox::RefPtr<I> queryInterface(IQueryable* object) noexcept {
    void* result = nullptr;
    if (!object || object->QueryInterface(I::id, &result) < 0) return nullptr;
    return zu::hox::RefPtr<I>::adopt(static_cast<I*>(result));
}

} // namespace orlix
