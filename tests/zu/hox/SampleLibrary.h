#pragma once

#include "zu/hox/RefCounted.h"

// A module for the loader's tests, sample_library.dll. The version asked of it chooses what it does.

namespace zu::test {

struct ISample : hox::RefCountedInterface<ISample> {
    /// The object sets `flag` when it is destroyed.
    virtual void reportEndTo(bool& flag) = 0;
};

enum SampleVersion : std::uint32_t {
    GivesNothing,
    GivesAnotherInterface,
    GivesASample,
    ThrowsWrongVersion,
    ThrowsNotFound,
    ThrowsBadAlloc,
    ThrowsLogicError,
};

} // namespace zu::test
