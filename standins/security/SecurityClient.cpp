#include "standins/security/SecurityClient.h"

#include "security/Credentials.h"
#include "security/ILibraryA.h"

namespace zu::standins::securityClient {
namespace {

using namespace std::string_view_literals;
using namespace security::domain::client::thinauth;
using hox::ByteReader;
using hox::makeRef;
using hox::RefCountedImplementation;
using hox::RefPtr;
using security::ICredentials;

const ModuleState<State> state(stateName);

constexpr auto emptyRecord = "\x08\0\0\0\0\0\0\0"sv;
constexpr auto nobodyRecord = "\x14\0\0\0\x01\0\0\0\x08\0\0\0(Nobody)"sv;

class CountedCredentials : public security::Credentials {
public:
    using Credentials::Credentials;

private:
    ScopedCount counted_{state->liveObjects};
};

RefPtr<ICredentials> credentialsFrom(std::string_view record) {
    ByteReader in(hox::asBytes(record));
    return makeRef<CountedCredentials>(in);
}

class Nobody : public RefCountedImplementation<IUser> {
public:
    RefPtr<ICredentials> credentials() override { return credentialsFrom(nobodyRecord); }

private:
    ScopedCount counted_{state->liveObjects};
};

bool answers() {
    if (state->fault == Fault::Throws) raise(hox::exception::InvalidOperation());
    return state->fault != Fault::NullAnswer;
}

/// Lives as long as the module, and counts each reference as a live object.
class Library final : public ILibraryA {
public:
    std::uint32_t AddRef() noexcept override { return ++state->liveObjects; }
    std::uint32_t Release() noexcept override { return --state->liveObjects; }

    RefPtr<ICredentials> newCredentials() override { return answers() ? credentialsFrom(emptyRecord) : nullptr; }

    RefPtr<IUser> getUser(std::uint32_t which) override {
        return answers() && which == defaultUser ? makeRef<Nobody>() : nullptr;
    }
};

constinit Library library;

} // namespace

extern "C" __declspec(dllexport) hox::IRefCounted* GetInterface(std::uint32_t version) {
    return version == libraryVersion && state->fault != Fault::WrongVersion ? &library : nullptr;
}

} // namespace zu::standins::securityClient
