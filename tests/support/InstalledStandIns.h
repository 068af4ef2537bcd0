#pragma once

#include "standins/store/Control.h"
#include "standins/store/Database.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/TemporaryFolder.h"

namespace zu::test {

/// While it lives, this process has a registry of its own in which the store, the monad classes and the security client
/// are installed. The store is fresh, and so is `standins::store::control()`. An empty machine name is this machine.
class InstalledStandIns {
public:
    InstalledStandIns();

    PrivateRegistry& registry() { return registry_; }
    const std::filesystem::path& storeFolder() const { return folder_.path(); }

    /// Gives a machine a fresh store, in place of any that it has.
    void addMachine(std::wstring_view machine) const;

    /// What has been committed. Compare two by their `describe()`.
    standins::store::Database committed(std::wstring_view machine = {}) const;

    /// Lets `edit(Database&)` change what is committed, as another program might.
    void change(auto edit, std::wstring_view machine = {}) const {
        auto database = committed(machine);
        edit(database);
        database.save(standins::store::storeFile(storeFolder(), machine));
    }

    /// Whether any client holds the transaction lock.
    bool isLocked(std::wstring_view machine = {}) const;

private:
    PrivateRegistry registry_;
    TemporaryFolder folder_;
};

} // namespace zu::test
