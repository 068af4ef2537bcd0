/*
 * Loads the sample module through SharedLibrary and LoadSharedLibrary, and asks Windows itself
 * whether the module is still there. Its reference count belongs to the whole process, so a test
 * that left a reference behind would upset the later checks that the module is gone. The rules for
 * paths and the reporting of failures are covered too.
 */
#include "zu/hox/LoadSharedLibrary.h"

#include "tests/support/Expect.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/zu/hox/SampleLibrary.h"
#include "zu/hox/osdep/OSException.h"

#include <windows.h>

namespace zu::hox {
namespace {

using namespace test;
using osdep::SharedLibrary;

constexpr const wchar_t* sample = L"sample_library";

// GetModuleHandleW adds no reference, so asking does not keep the module loaded.
bool sampleIsLoaded() {
    return GetModuleHandleW(sample) != nullptr;
}

TEST(SharedLibrary, AddsTheExtensionToAFileNameWithoutADot) {
    // The dot in dir.x belongs to a folder and does not count as an extension.
    EXPECT_EQ(SharedLibrary(LR"(C:\dir.x\lib)").path().view(), LR"(C:\dir.x\lib.dll)");
    for (const wchar_t* unchanged : {L"lib.v2", LR"(C:\dir\)", L""}) {
        EXPECT_EQ(SharedLibrary(unchanged).path().view(), unchanged);
    }
}

TEST(SharedLibrary, HoldsOneReferenceForEachObject) {
    SharedLibrary first;
    first.setPath(sample);
    first.load();
    EXPECT_THROW(first.setPath(sample), exception::InvalidOperation);
    SharedLibrary second = first;
    first.unload();
    // A copy of an unloaded object is unloaded too; copying does not load the module anew.
    EXPECT_FALSE(SharedLibrary(first).isLoaded());
    EXPECT_TRUE(sampleIsLoaded());
    // Assigning the unloaded object drops the reference held by second, which is the last one.
    second = first;
    EXPECT_FALSE(sampleIsLoaded());

    // With false the temporary leaves the module loaded when it is destroyed, so the test has to
    // give that reference back itself.
    const auto kept = static_cast<HMODULE>(SharedLibrary(sample, false).handle());
    EXPECT_TRUE(sampleIsLoaded());
    FreeLibrary(kept);
}

TEST(SharedLibrary, LoadsFromAFolderThatTheCodePageCannotSpell) {
    wchar_t original[MAX_PATH];
    SearchPathW(nullptr, sample, L".dll", MAX_PATH, original, nullptr);
    const TemporaryFolder folder;
    // A Western code page has no such Cyrillic letter, so narrowing the path on its way to the
    // system would lose it.
    const auto copy = folder.path() / L"\u0416.dll";
    std::filesystem::copy_file(original, copy);
    EXPECT_TRUE(SharedLibrary(copy.c_str()).isLoaded());
    EXPECT_TRUE(SharedLibrary(copy.c_str(), true, true).isLoaded());
}

TEST(SharedLibrary, ReportsAMissingModuleOrSymbolOnlyAtTheLookUp) {
    // Constructing the object for a missing module does not throw; findSymbol then gives null, and
    // getSymbol throws.
    const SharedLibrary loaded(sample), missing(L"no such module");
    EXPECT_NE(loaded.getSymbol(L"GetInterface"), nullptr);
    EXPECT_EQ(loaded.findSymbol("Other"), nullptr);
    EXPECT_EQ(missing.findSymbol("GetInterface"), nullptr);
    EXPECT_THROW(loaded.getSymbol("Other"), osdep::WinError);
    try {
        missing.getSymbol("GetInterface");
        ADD_FAILURE();
    } catch (const osdep::WinError& error) {
        EXPECT_STREQ(error.what(), "library not loaded");
        EXPECT_EQ(error.osError(), 9999u);
    }
}

TEST(LoadSharedLibrary, ReleasesTheInterfaceAndThenTheModule) {
    bool ended = false;
    {
        const auto loaded = LoadSharedLibrary<ISample>(sample, GivesASample);
        loaded.instance->reportEndTo(ended);
        EXPECT_FALSE(ended);
    }
    // The destructor's code lies in the module, so the object has to be released while the module
    // is still loaded.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(sampleIsLoaded());
}

TEST(LoadSharedLibrary, FailsWithExceptionsThatOutliveTheModule) {
    // Null and an object of the wrong interface end in the same code as the module's own
    // WrongLibraryVersion.
    const std::pair<SampleVersion, std::uint32_t> cases[] = {{GivesNothing, 0x8ABC7001},
                                                             {GivesAnotherInterface, 0x8ABC7001},
                                                             {ThrowsWrongVersion, 0x8ABC7001},
                                                             {ThrowsNotFound, 0xFFFFFFFF},
                                                             {ThrowsBadAlloc, 2},
                                                             {ThrowsLogicError, 0x80004005}};
    for (const auto& [version, code] : cases) {
        try {
            LoadSharedLibrary<ISample>(sample, version);
            ADD_FAILURE() << version;
        } catch (const std::exception& error) {
            // The module is already unloaded here, so the code and text read next must not lie in
            // its memory.
            EXPECT_FALSE(sampleIsLoaded());
            EXPECT_EQ(exception::errorCodeOf(error), code) << error.what();
        }
    }
}

} // namespace
} // namespace zu::hox
