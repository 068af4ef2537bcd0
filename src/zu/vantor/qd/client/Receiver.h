#pragma once

#include "orlix/RealTime.h"
#include "zu/hox/Noncopyable.h"
#include "zu/hox/osdep/AtomicInt32.h"

namespace zu::vantor::qd {

/// Hands each of the stack's events to the `Item` that is its context.
///
/// The stack may go on using a receiver after its session has ended. As it has no state, one serves every session and
/// lasts as long as the library: it counts its references, but nothing destroys it.
class Receiver final : public orlix::IOrlixRealTimeReceiver3, hox::Noncopyable {
public:
    static Receiver& instance() noexcept;

    std::int32_t QueryInterface(const hox::Guid& interfaceId, void** result) noexcept override;
    std::uint32_t AddRef() noexcept override { return static_cast<std::uint32_t>(references_.increment()); }
    std::uint32_t Release() noexcept override { return static_cast<std::uint32_t>(references_.decrement()); }
    void destroy() noexcept override {}

    void onAccessInfo(void* context, const orlix::AccessInfo* access) noexcept override;
    void onStatus(void* context, orlix::ItemStatus status, std::int32_t code) noexcept override;
    void onUpdate(void* context, std::uint32_t supplied, const VarData* value, std::uint64_t quality, std::int32_t code,
                  const hox::AbsTime* timestamp) noexcept override;

private:
    Receiver() = default;

    static void deliver(void* context, auto event) noexcept;

    hox::osdep::AtomicInt32 references_{1};
};

} // namespace zu::vantor::qd
