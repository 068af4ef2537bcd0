#pragma once

#include "hostbind/HostModule.h"
#include "zu/vantor/qd/client/Item.h"

#include <atomic>
#include <cstdint>

// The callbacks that wake a host program. Their events may come on several threads at once.

namespace zu::vantor::qd {

/// An occurrence of the host module that the constructing thread belongs to. Any thread may fire it.
class Occurrence {
public:
    explicit Occurrence(std::uint32_t occurrence) noexcept : occurrence_(occurrence) {}

    void fire() const;

private:
    std::uint32_t occurrence_;
    hostbind::HostModule hostModule_ = hostbind::GetQDRTModule();
};

/// Fires once, when the connection first becomes useful: to a reader with the first value or with the news that there
/// is none yet, to a writer when it is established.
class NonBlockingCallbackBase : public hox::RefCountedImplementation<Item::Callback> {
public:
    enum class Kind { Read, Write };

    void onData(const VarData* value, const hox::AbsTime* timestamp) override;
    void onQuality(std::uint64_t quality, std::int32_t code) override;
    void onConnected() override;

protected:
    explicit NonBlockingCallbackBase(Kind kind) noexcept : kind_(kind) {}

    virtual void fire() = 0;

private:
    void fireOnceIf(Kind kind);

    const Kind kind_;
    std::atomic<bool> fired_ = false;
};

class NonBlockingCallback final : public NonBlockingCallbackBase {
public:
    NonBlockingCallback(Kind kind, std::uint32_t occurrence) noexcept
        : NonBlockingCallbackBase(kind), occurrence_(occurrence) {}

private:
    void fire() override { occurrence_.fire(); }

    const Occurrence occurrence_;
};

/// Fires whenever a waiting reader has something to learn: a value, that there is none yet, or that the quality, once
/// good, is bad.
class BlockingReadCallback final : public hox::RefCountedImplementation<Item::Callback> {
public:
    explicit BlockingReadCallback(std::uint32_t occurrence) noexcept : occurrence_(occurrence) {}

    void onData(const VarData* value, const hox::AbsTime* timestamp) override;
    void onQuality(std::uint64_t quality, std::int32_t code) override;

private:
    const Occurrence occurrence_;
    std::atomic<bool> everGood_ = false;
    std::atomic<bool> dataSeen_ = false;
};

} // namespace zu::vantor::qd
