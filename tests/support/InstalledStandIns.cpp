#include "tests/support/InstalledStandIns.h"

#include "standins/install/Install.h"

#include <memory>

namespace zu::test {

namespace store = standins::store;

InstalledStandIns::InstalledStandIns() {
    standins::install(storeFolder());
    std::construct_at(&store::control());
}

void InstalledStandIns::addMachine(std::wstring_view machine) const {
    standins::createStore(storeFolder(), machine);
}

store::Database InstalledStandIns::committed(std::wstring_view machine) const {
    return store::Database::load(store::storeFile(storeFolder(), machine));
}

bool InstalledStandIns::isLocked(std::wstring_view machine) const {
    return !store::tryLock(store::storeFile(storeFolder(), machine));
}

} // namespace zu::test
