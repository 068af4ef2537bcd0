/*
 * Checks a map that hands out numbers for the values stored in it. The values are move-only, so
 * add and remove have to move them. The tests follow the growth of the capacity, the order in
 * which freed numbers return, and the state left by an allocation that fails.
 */
#include "zu/hox/RefnumMap.h"

#include "tests/support/Expect.h"
#include "tests/support/TaskAllocations.h"

#include <memory>
#include <vector>

namespace zu::hox {
namespace {

using namespace test;

using Map = RefnumMap<std::unique_ptr<int>>;

TEST(RefnumMap, CountsFromOneAndGrowsOnlyWhenFull) {
    Map map;
    for (int expected = 1; const std::uint32_t capacity : {1, 3, 3, 7, 7}) {
        EXPECT_EQ(map.add(std::make_unique<int>(expected * 10)), std::uint32_t(expected));
        EXPECT_EQ(map.capacity(), capacity);
        ++expected;
    }
    EXPECT_EQ(*map.at(1), 10);
    EXPECT_EQ(Map::growCapacity(0x7FFFFFFF), 0xFFFFFFFF);
    // Twice 0x80000000 does not fit in 32 bits, so the result is held at the maximum instead of
    // wrapping.
    EXPECT_EQ(Map::growCapacity(0x80000000), 0xFFFFFFFF);
    EXPECT_EQ(messageOf<exception::OutOfRange2>([] { Map::growCapacity(0xFFFFFFFF); }),
              "Out of range: No more refnums are available");
}

TEST(RefnumMap, ReusesTheNumberFreedLastAndKnowsNoneThatIsFree) {
    Map map(6);
    for (int value = 1; value <= 5; ++value) map.add(std::make_unique<int>(value));
    EXPECT_EQ(*map.remove(map.lookup(5)), 5);
    EXPECT_EQ(*map.remove(map.lookup(3)), 3);

    EXPECT_THROW(map.lookup(0), exception::NullRefnum);
    for (const std::uint32_t refnum : {3u, 5u, 6u, 7u, 0xFFFFFFFF}) {
        EXPECT_EQ(messageOf<exception::InvalidRefnum>([&] { map.lookup(refnum); }), "The provided refnum is invalid");
    }
    std::vector<int> visited;
    map.forEach([&](const auto& value) { visited.push_back(*value); });
    EXPECT_EQ(visited, (std::vector{1, 2, 4}));

    // Refnum 3 was freed after 5 and so returns first; 6 was never used, and 7 needs the map to
    // grow.
    for (const std::uint32_t refnum : {3, 5, 6, 7}) EXPECT_EQ(map.add(nullptr), refnum);
}

TEST(RefnumMap, AFailedGrowthLeavesTheMapAndTheValue) {
    Map map;
    map.add(std::make_unique<int>(1));
    auto value = std::make_unique<int>(2);
    TaskAllocations allocations;
    allocations.failNth(1);
    EXPECT_THROW(map.add(std::move(value)), std::bad_alloc);
    EXPECT_EQ(*map.at(1), 1);
    // The value can be given again because the failed add must not have moved from it.
    EXPECT_EQ(map.add(std::move(value)), 2u);
    EXPECT_NE(map.at(2), nullptr);
}

} // namespace
} // namespace zu::hox
