#include "hostbind/HostModule.h"

#include <gtest/gtest.h>

#include <windows.h>

// Makes this program a host, which is why the test has one to itself.
extern "C" [[gnu::dllexport]] void AZNewHandle() {}

namespace zu::hostbind {
namespace {

TEST(HostBinding, AnExecutableThatIsTheHostComesBeforeALoadedModule) {
    ASSERT_NE(LoadLibraryW(L"qdrt.dll"), nullptr);
    EXPECT_EQ(GetQDRTModule(), GetModuleHandleW(nullptr));
}

} // namespace
} // namespace zu::hostbind
