#pragma once

#include "tests/exports/ExportTest.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/InstalledStandIns.h"
#include "zu_vantor_qd_cpp.h"

namespace zu::test {

namespace store = standins::store;

/// This machine has a fresh store, and so has the machine "far". The DLL can resolve no name and no address until the
/// test gives `network` one. All that the store handed out must be back when the test ends.
class ConfigExportTest : public ExportTest {
protected:
    ConfigExportTest() { installed.addMachine(L"far"); }
    ~ConfigExportTest() override { EXPECT_EQ(store::control().live, 0) << "objects of the store leaked"; }

    static void addProcess(const char* name, const char* machine = "localhost") {
        EXPECT_EQ(zu_vantor_qd_NewProcessG(machine, name, 0, 0, "", "", "", 0, 0, "", "", "", 0), 0) << name;
    }

    /// What a machine's store has committed, for comparing with what it had before.
    std::string stored(std::wstring_view machine = {}) const { return installed.committed(machine).describe(); }

    InstalledStandIns installed;
    FakeNetwork network{L"zu_vantor_qd.dll"};
};

} // namespace zu::test
