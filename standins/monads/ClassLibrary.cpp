#include "standins/monads/ClassLibrary.h"

#include "zu/hox/exception/Exception.h"

namespace zu::standins::monads {
namespace {

using hox::Vector;
using hox::WString;

const ModuleState<State> state(definition.name);

struct FoundationFailure : hox::exception::Exception {
    const char* what() const noexcept override { return failureText; }
    std::uint32_t code() const noexcept override { return failureCode; }
};

struct StandardFailure : std::exception {
    const char* what() const noexcept override { return failureText; }
};

struct ForeignFailure {
    virtual ~ForeignFailure() = default;
};

void enter(Call call) {
    if (state->failingCall != call) return;
    switch (state->failure) {
    case Failure::Foundation: raise(FoundationFailure());
    case Failure::Standard: throw StandardFailure();
    case Failure::OutOfMemory: throw std::bad_alloc();
    case Failure::Foreign: throw ForeignFailure();
    }
}

Vector<WString> classNames() {
    Vector<WString> names{definition.name};
    if (state->alias[0]) names.emplace_back(state->alias);
    return names;
}

class Class final : public IMonadClass {
public:
    bool validate(const VarData& attributes, Refusal& refusal) override {
        ++state->validations;
        enter(Call::Validate);
        if (!state->refusesEverything) return definition.validate(attributes, refusal);
        refusal.path = {L"Any", L"Thing"};
        refusal.reason = L"refused";
        return false;
    }

    ClassInfo* constructClassInfo(void* place) override {
        enter(Call::ClassInfo);
        ClassInfo info;
        info.firstText = definition.name;
        info.categories = Vector<WString>(definition.categories.begin(), definition.categories.end());
        info.allowsInstances = !state->forbidsInstances;
        return new (place) ClassInfo(std::move(info));
    }

    void release() noexcept override { delete this; }

private:
    ScopedCount counted_{state->liveObjects};
};

class Library final : public IMonadLibrary {
public:
    IMonadClass* findClass(const WString& name) override {
        enter(Call::FindClass);
        return !state->hasNoClass && std::ranges::count(classNames(), name) > 0 ? new Class : nullptr;
    }

    void getClassNames(Vector<WString>* names) override {
        enter(Call::GetClassNames);
        *names = classNames();
    }

    void release() noexcept override { delete this; }

private:
    ScopedCount counted_{state->liveObjects};
};

} // namespace

IMonadLibrary* newLibrary() {
    enter(Call::Entry);
    return state->hasNoLibrary ? nullptr : new Library;
}

} // namespace zu::standins::monads
