/*
 * Takes one object through raw counting, copying, self-assignment and adoption, once for each
 * threading policy, while the live blocks of the task allocator are counted. The block must stay
 * until the last pointer lets go.
 */
#include "zu/hox/RefCounted.h"

#include "tests/support/TaskAllocations.h"
#include "zu/hox/RefPtr.h"

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

class IThing : public RefCountedInterface<IThing> {};

template <class Policy>
void expectLastReferenceFreesTheTaskBlock() {
    const test::TaskAllocations allocations;
    RefPtr<IThing> first = makeRef<RefCountedImplementation<IThing, Policy>>();
    EXPECT_EQ(first->AddRef(), 2u);
    EXPECT_EQ(first->Release(), 1u);

    RefPtr<IThing> second = first;
    second = *&second;
    *first.receive() = nullptr;
    // Neither detach nor adopt changes the count, so the one reference is carried over.
    second = RefPtr<IThing>::adopt(second.detach());
    EXPECT_EQ(allocations.live(), 1);
    second = nullptr;
    EXPECT_EQ(allocations.live(), 0);
}

TEST(RefCounted, TheLastReferenceFreesTheObjectToTheTaskAllocator) {
    expectLastReferenceFreesTheTaskBlock<RefCountedThreadSafePolicy>();
    expectLastReferenceFreesTheTaskBlock<RefCountedThreadUnsafePolicy>();
}

} // namespace
} // namespace zu::hox
