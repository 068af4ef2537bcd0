#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

/// With Wine's heap checks on, as in the checked preset, this finds a test that wrote outside a block.
class HeapCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr)) << "the heap is corrupt";
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HeapCheck);
    zu::test::countTests();
    return RUN_ALL_TESTS();
}
