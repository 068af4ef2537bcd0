#include "bench/Bench.h"
#include "standins/monads/Monads.h"
#include "tests/support/InstalledStandIns.h"
#include "zu/vantor/tagcfg/Config.h"

#include <string>

namespace zu::bench {
namespace {

using standins::store::control;

/// Variables and a few I/O servers, for an empty process in a fresh store.
class Batch {
public:
    explicit Batch(std::uint32_t size) {
        config_->newProcess(L"Plant", false, false, {}, false, {}, {}, 0, false);
        for (std::uint32_t i = 0; i < size; ++i) {
            classNames_.push_back(i % 100 == 0 ? standins::monads::ioServerClass : standins::monads::tagClass);
            names_.push_back((L"Sensor" + std::to_wstring(i)).c_str());
            attributeSets_.emplace_back(VarData::makeDictionary()).setEntry(100.0, static_cast<double>(i));
            acls_.push_back(security::ACL::defaultList());
        }
    }

    /// Leaves the store's counts at those of this one call.
    double nanosecondsToMerge() {
        control().resetCounts();
        const hox::OrlixURL process(LR"(\\.\Plant)");
        return nanosecondsOf(1, [&] { config_->mergeMonads(classNames_, names_, process, attributeSets_, acls_); });
    }

private:
    test::InstalledStandIns installed_;
    hox::RefPtr<vantor::tagcfg::IConfig2> config_ = vantor::tagcfg::Config::create();
    hox::Vector<hox::WString> classNames_;
    hox::Vector<hox::WString> names_;
    hox::Vector<VarData> attributeSets_;
    hox::Vector<security::ACL> acls_;
};

void run(Table& table) {
    // Each batch merges into a store of its own. A merge that stays linear in its batch scores 10: the 9,000 monads
    // beyond 1,000 against the 900 beyond 100.
    const auto merge = [](std::uint32_t size) { return [size] { return Batch(size).nanosecondsToMerge(); }; };
    const Steps merging = stepsInTurns(7, 10, merge(10'000), merge(1'000), merge(100));
    table.time("per monad of 10,000, the store included", median(merging.large) / 10'000);
    table.figure("monads 1,000 to 10,000 against 100 to 1,000", merging.growth().ratio(), "x", 17);

    const standins::monads::Control tag(standins::monads::tagClass);
    const standins::monads::Control ioServer(standins::monads::ioServerClass);
    Batch batch(10'000);
    batch.nanosecondsToMerge();
    table.figure("loads of any one class library", std::max(tag->loads, ioServer->loads), "", 1);
    table.figure("writes of the child list", control().count(standins::store::Call::SetReferenceArray), "", 1);

    table.time("per monad, the same batch again", batch.nanosecondsToMerge() / 10'000);
    table.figure("store writes, the same batch again", control().writes(), "", 0);
}

const Group group("Merging monads", run);

} // namespace
} // namespace zu::bench
