#include "standins/stack/bxsec/SecurityDatabase.h"

#include "orlix/SecureSession.h"
#include "zu/hox/RefCounted.h"

#include <span>

namespace zu::standins::bxsec {
namespace {

using hox::equalIgnoringCase;
using hox::Guid;

const Control state;

template <class I>
class Object : public hox::RefCountedImplementation<I> {
public:
    std::int32_t QueryInterface(const Guid&, void** result) noexcept override {
        *result = nullptr;
        return E_NOINTERFACE;
    }

private:
    ScopedCount counted_{state->liveObjects};
};

template <class T, class I>
std::int32_t handOut(I** result, const auto&... arguments) noexcept try {
    *result = hox::makeRef<T>(arguments...).detach();
    return S_OK;
} catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
}

class FoundPrincipal : public Object<orlix::IPrincipal> {
public:
    explicit FoundPrincipal(const Guid& id) : id_(id) {}
    void getId(Guid& id) noexcept override { id = id_; }

private:
    Guid id_;
};

std::int32_t find(std::span<const Principal> principals, const wchar_t* name, orlix::IPrincipal** result) noexcept {
    *result = nullptr;
    for (const Principal& principal : principals) {
        if (equalIgnoringCase(principal.name, name)) return handOut<FoundPrincipal>(result, principal.id);
    }
    return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
}

class Session : public Object<orlix::ISecureSession> {
public:
    std::int32_t findUser(const wchar_t* name, orlix::IPrincipal** user) noexcept override {
        return find(users, name, user);
    }

    std::int32_t findGroup(const wchar_t* name, orlix::IPrincipal** group) noexcept override {
        return find(groups, name, group);
    }
};

bool isSystemDirectory(const wchar_t* directory) {
    wchar_t system[MAX_PATH];
    return GetSystemDirectoryW(system, MAX_PATH) && equalIgnoringCase(system, directory);
}

} // namespace
} // namespace zu::standins::bxsec

std::int32_t orlix::NewSecureSession(const wchar_t* directory, const wchar_t* file, const wchar_t* domain,
                                     ISecureSession** session) noexcept {
    using namespace zu::standins::bxsec;
    *session = nullptr;
    const bool exists =
        isSystemDirectory(directory) && equalIgnoringCase(file, L"brelmar.sec") && equalIgnoringCase(domain, L"Local");
    return exists && !state->isUnavailable ? handOut<Session>(session) : HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
}
