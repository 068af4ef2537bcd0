#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"
#include "zu/hox/exception/Exception.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zu::vantor::monad {

/// One class of monads, served by a class library. The slot order is binding.
///
/// The object, and any exception that a call throws, is the library's code: neither may outlive its `MonadLibrary`.
class IMonadClass {
public:
    /// How a class describes itself. Only `categories` and `allowsInstances` are interpreted; the rest is carried.
    struct ClassInfo {
        hox::WString firstText;
        hox::Vector<hox::WString> categories;
        hox::Vector<std::uint32_t> numberLists[3];
        std::uint32_t numbers[2] = {};
        /// Non-zero when monads of the class may be created.
        std::uint8_t allowsInstances = 0;
        std::uint8_t secondFlag = 0;
        hox::WString secondText;
        VarData value;
    };

    /// Why an attribute set was refused.
    struct Refusal {
        /// The names that lead to the offending attribute, outermost first.
        hox::Vector<hox::WString> path;
        hox::WString reason;
    };

    virtual void unusedSlot0() {}
    /// True when the set is valid. Otherwise fills in `refusal`.
    virtual bool validate(const VarData& attributes, Refusal& refusal) = 0;
    virtual void unusedSlot2() {}
    virtual void unusedSlot3() {}
    virtual void unusedSlot4() {}
    virtual void unusedSlot5() {}
    virtual void unusedSlot6() {}
    /// Constructs the description in the raw storage at `place`, and returns it for the caller to destroy.
    virtual ClassInfo* constructClassInfo(void* place) = 0;
    virtual void unusedSlot8() {}
    virtual void unusedSlot9() {}
    virtual void release() noexcept = 0;

    ClassInfo classInfo() {
        alignas(ClassInfo) std::byte place[sizeof(ClassInfo)];
        const hox::Owned<ClassInfo*, std::destroy_at<ClassInfo>> info(constructClassInfo(place));
        if (!info) raise(hox::exception::UnexpectedError("A monad class gave no description"));
        return std::move(*info);
    }

protected:
    ~IMonadClass() = default;
};

static_assert(sizeof(IMonadClass::ClassInfo) == 176 && offsetof(IMonadClass::ClassInfo, categories) == 24 &&
              offsetof(IMonadClass::ClassInfo, allowsInstances) == 128 &&
              offsetof(IMonadClass::ClassInfo, secondText) == 136 && offsetof(IMonadClass::ClassInfo, value) == 160);
static_assert(sizeof(IMonadClass::Refusal) == 48 && offsetof(IMonadClass::Refusal, reason) == 24);

struct Release {
    void operator()(auto* object) const noexcept { object->release(); }
};

/// One reference to a class, or none.
using ClassPtr = std::unique_ptr<IMonadClass, Release>;

} // namespace zu::vantor::monad
