/*
 * Checks the growth, element access, copying and moving of Vector. Strings serve as elements where
 * it matters that each one owns memory. Failing allocations show that an operation either
 * completes or leaves its target as it was.
 */
#include "zu/hox/Vector.h"

#include "tests/support/Expect.h"
#include "tests/support/TaskAllocations.h"

#include <vector>

namespace zu::hox {
namespace {

TEST(Vector, GrowsToTwiceItsCapacityAndOne) {
    Vector<int> numbers;
    std::vector<std::uint32_t> capacities;
    for (int i = 0; i < 8; ++i) {
        numbers.push_back(i);
        capacities.push_back(numbers.capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::uint32_t>{1, 3, 3, 7, 7, 7, 7, 15}));
    // A copy gets just the room it needs, not the 15 of its source.
    EXPECT_EQ(Vector<int>(numbers).capacity(), 8u);
    // Doubling would overflow here, so the capacity grows by one instead.
    EXPECT_EQ(Vector<int>::growCapacity(0x80000000), 0x80000001u);
    EXPECT_THROW(Vector<int>::growCapacity(0xFFFFFFFF), exception::OutOfRange);
    // 0x40000000 elements of four bytes make 2^32 bytes, one more than 32 bits can count.
    EXPECT_THROW(numbers.reserve(0x40000000), exception::OutOfRange);
}

TEST(Vector, TakesOneOfItsOwnElementsWhileFull) {
    Vector<String> texts{"only"};
    // The argument lies in the buffer that is being replaced, so it must be copied before that
    // buffer goes.
    texts.push_back(texts.front());
    EXPECT_EQ(texts, (Vector<String>{"only", "only"}));
}

TEST(Vector, ChecksIndexesAndClosesGaps) {
    Vector<String> texts{"a", "b", "c", "d"};
    EXPECT_THROW(texts.at(4), exception::OutOfRange);
    texts.erase(texts.begin() + 1);
    texts.pop_back();
    EXPECT_EQ(texts, (Vector<String>{"a", "c"}));
    texts.clear();
    EXPECT_THROW(texts.back(), exception::OutOfRange);
}

TEST(Vector, IsUnchangedAndLeaksNothingWhenMemoryRunsOut) {
    const Vector<String> three{"a", "b", "c"};
    // The number is how many allocations each operation makes: the array and one string for
    // push_back, the array and three strings for the assignment.
    const std::pair<int, void (*)(Vector<String>&, const Vector<String>&)> operations[] = {
        {2, [](auto& target, const auto& source) { target.push_back(source.back()); }},
        {4, [](auto& target, const auto& source) { target = source; }},
    };
    for (const auto& [allocationCount, operation] : operations) {
        for (int n = 1; n <= allocationCount; ++n) {
            Vector<String> target{"kept"};
            test::TaskAllocations allocations;
            allocations.failNth(n);
            EXPECT_THROW(operation(target, three), std::bad_alloc);
            // Counting starts after target was built, so a block still live here would be left
            // over from the failed operation.
            EXPECT_EQ(allocations.live(), 0);
            EXPECT_EQ(target, Vector<String>{"kept"});
        }
    }
}

TEST(Vector, MovesWithoutAllocating) {
    Vector<String> source{"a", "b"};
    const test::TaskAllocations allocations;
    Vector<String> target;
    target = std::move(source);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(target.size(), 2u);
}

} // namespace
} // namespace zu::hox
