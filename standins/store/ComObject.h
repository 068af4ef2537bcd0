#pragma once

#include "standins/store/Control.h"
#include "standins/store/Session.h"
#include "zu/hox/Noncopyable.h"

#include <memory>

namespace zu::standins::store {

/// Leaves the thread's COM error information for `failure`, and returns that.
rqs::HResult fail(std::uint32_t failure) noexcept;

/// The frame of every call: counts it, fails it if so told, and turns an exception into a result.
rqs::HResult serve(Call call, auto work) noexcept {
    try {
        if (const std::uint32_t failure = control().enter(call)) return fail(failure);
        work();
        return rqs::hresult::ok;
    } catch (const hox::exception::COMError& error) {
        return fail(error.code());
    } catch (const std::exception&) {
        return fail(rqs::hresult::failure);
    }
}

/// Whether the control hides the interface.
bool isWithheld(const hox::Guid& iid);

/// Something that a session hands out. It is born with its receiver's reference, and counts as live until the last.
template <class... Interfaces>
class ComObject : public Interfaces..., public rqs::IErrorInfoSupport, hox::Noncopyable {
public:
    explicit ComObject(std::shared_ptr<Session> session) : session_(std::move(session)) { ++control().live; }
    virtual ~ComObject() { --control().live; }

    rqs::HResult queryInterface(const hox::Guid& iid, void** out) noexcept override {
        constexpr auto noInterface = static_cast<rqs::HResult>(0x80004002);
        *out = nullptr;
        if (isWithheld(iid) || !(offer<rqs::IErrorInfoSupport>(iid, out) || ... || offer<Interfaces>(iid, out)))
            return noInterface;
        AddRef();
        return rqs::hresult::ok;
    }

    std::uint32_t AddRef() noexcept override { return ++references_; }

    std::uint32_t Release() noexcept override {
        const std::uint32_t remaining = --references_;
        if (remaining == 0) delete this;
        return remaining;
    }

    rqs::HResult interfaceSupportsErrorInfo(const hox::Guid& iid) noexcept override {
        constexpr rqs::HResult no = 1;
        return ((iid == Interfaces::iid) || ...) ? rqs::hresult::ok : no;
    }

protected:
    /// As the free `serve`, with the session to itself.
    rqs::HResult serve(Call call, auto work) noexcept {
        const std::scoped_lock lock(session_->mutex);
        return store::serve(call, work);
    }

    const std::shared_ptr<Session> session_;

private:
    template <class I>
    bool offer(const hox::Guid& iid, void** out) noexcept {
        if (iid == I::iid) *out = static_cast<I*>(this);
        return iid == I::iid;
    }

    std::atomic<std::uint32_t> references_ = 1;
};

} // namespace zu::standins::store
