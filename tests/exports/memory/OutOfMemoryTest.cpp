/*
 * Repeats each call of the two tables while one allocator refuses its nth request, with n rising
 * until the call no longer gets that far. SetUp fills the store and records the outcome with
 * enough memory. Each attempt then runs in a fresh `Life` of the library and must end either in an
 * honest error or in that same outcome, with the store wholly changed or not at all. The call is
 * then repeated with enough memory on another thread, and once the library is unloaded nothing may
 * remain in use.
 */
#include "orlix/bxstatic/VarData.h"
#include "standins/install/Install.h"
#include "standins/monads/Monads.h"
#include "standins/security/SecurityClient.h"
#include "standins/stack/bxbrow/Control.h"
#include "standins/stack/bxsec/SecurityDatabase.h"
#include "standins/stack/bxsock/Control.h"
#include "standins/stack/varuved/Control.h"
#include "tests/exports/memory/Calls.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/InstalledStandIns.h"
#include "tests/support/LibraryAllocations.h"
#include "tests/support/TaskAllocations.h"

#include <future>
#include <set>

namespace zu::test {
namespace {

namespace store = standins::store;
using namespace std::chrono_literals;

// `populated_` holds one database for each of these, in this order, and make walks both in step.
constexpr const wchar_t* machines[] = {L"", L"far"};

/// The codes by which the library, the host, the stack and the store say that memory ran out, or have nothing better to
/// say. Any other would mislead, as "not found" does.
const std::set<std::uint32_t> honestErrors{2, 42, 0x8007000E, 0x80004005, 0x8ABC7017};

enum class Allocator { None, Task, Host, Heap };

/// Which requests fail. The stand-ins share the task allocator; the heap is the library's alone.
struct Refusal {
    Allocator allocator = Allocator::None;
    std::int64_t first = 0;
    std::int64_t length = 0;
};

void settleEvents() {
    // Events must run again before they can be awaited.
    engine::pauseEvents(false);
    engine::awaitEvents();
}

/// One life of the library, so that whatever it makes on first use is made, and must be freed, each time.
class Life final : public Shortage {
public:
    explicit Life(Refusal refusal = {}) : refusal_(refusal) { EXPORT(SetQDRTModule)(host::module()); }

    ~Life() {
        // Starting and cleaning up once more gives the library the chance to free what a refused
        // call left behind.
        EXPORT(zu_vantor_qd_Startup)();
        EXPORT(zu_vantor_qd_Cleanup)();
        // The engine would otherwise still hold the last value when the task allocator is counted.
        engine::publish(variablePath, VarData(0.0));
        module_.reset();
        EXPECT_EQ(GetModuleHandleW(libraryName), nullptr) << "the library holds on to itself";
        // Both counts are taken after unloading, when the library's own static objects are gone
        // too.
        EXPECT_EQ(task_.live(), 0);
        EXPECT_EQ(heap_.liveOnHeap(), 0);
    }

    void during(const std::function<void()>& call) override {
        engine::pauseEvents(true);
        refuse(refusal_.length);
        call();
        // This is read before the refusal ends and before events run, so it covers the call alone.
        hasStruck_ = task_.hasFailed() || host::allocationHasFailed() || heap_.heapHasFailed();
        refuse(0);
        settleEvents();
    }

    bool hasStruck() const { return hasStruck_; }

private:
    void refuse(std::int64_t length) {
        if (refusal_.allocator == Allocator::Task) task_.failNth(refusal_.first, length);
        if (refusal_.allocator == Allocator::Host) host::failNthAllocation(refusal_.first, length);
        if (refusal_.allocator == Allocator::Heap) heap_.failNthOnHeap(refusal_.first, length);
    }

    const Refusal refusal_;
    bool hasStruck_ = false;
    // The library is loaded before the constructor's body calls an export, and before the members
    // below that work on it.
    Module module_{LoadLibraryW(libraryName)};
    FakeNetwork network_{libraryName};
    LibraryAllocations heap_;
    TaskAllocations task_;
};

class OutOfMemory : public testing::TestWithParam<Call> {
protected:
    void SetUp() override {
        installed_.addMachine(L"far");
        {
            // Not watched, for the stand-ins keep what they make on first use.
            const Module library(LoadLibraryW(libraryName));
            const FakeNetwork network(libraryName);
            populateStore();
            // These copies and the description are taken before the first call, because make needs
            // them to tell whether the store changed and to restore it.
            for (const wchar_t* machine : machines) populated_.push_back(installed_.committed(machine));
            unchanged_ = stored();
            expected_ = make(plenty());
            EXPORT(zu_vantor_qd_Startup)();
            EXPORT(zu_vantor_qd_Cleanup)();
        }
        ASSERT_EQ(expected_.answer.error, 0);
        // A call that neither returns a result nor changes the store could fail unnoticed.
        ASSERT_TRUE(!expected_.answer.results.empty() || expected_.stored != unchanged_) << "the call shows nothing";
    }

    void TearDown() override {
        storeModule_.reset();
        EXPECT_EQ(GetModuleHandleW(L"rqs.dll"), nullptr);
    }

    /// False when the call did not come as far as the refused request.
    bool survives(const Refusal& refusal) {
        Life life(refusal);
        const Outcome outcome = make(life);
        if (outcome.answer.error) {
            // An error is acceptable only if a request was really refused.
            EXPECT_TRUE(life.hasStruck());
            // The code is converted to unsigned for the lookup, so -2147024882 matches 0x8007000E.
            EXPECT_TRUE(honestErrors.contains(outcome.answer.error)) << std::hex << outcome.answer.error;
            EXPECT_TRUE(outcome.stored == unchanged_ || outcome.stored == expected_.stored) << outcome.stored;
        } else {
            // The library may get by without the refused request, but then the outcome must be
            // complete.
            expectSuccess(outcome);
        }
        expectSuccess(makeOnAnotherThread());
        // This still speaks of the first call, as the repetition goes through `plenty()` and not
        // through `life`.
        return life.hasStruck();
    }

    void expectNothingInUse() const {
        EXPECT_EQ(host::liveHandles(), 0);
        EXPECT_EQ(host::liveVariants(), 0);
        EXPECT_EQ(host::misuses(), 0);
        EXPECT_EQ(host::sessionReferences(), 0);
        EXPECT_EQ(engine::liveSessions(), 0);
        EXPECT_EQ(standins::sockets::users(), 0);
        EXPECT_EQ(standins::browser::control().liveBrowsers, 0);
        EXPECT_EQ(standins::varuved::control().live, 0);
        EXPECT_EQ(store::control().live, 0);
        EXPECT_EQ(securityDatabase_->liveObjects, 0);
        for (const standins::ModuleCounts* module :
             std::array<standins::ModuleCounts*, 3>{&*tag_, &*ioServer_, &*securityClient_}) {
            EXPECT_EQ(module->loaded, 0);
            EXPECT_EQ(module->liveObjects, 0);
        }
    }

private:
    struct Outcome {
        // `Answer` has no default constructor, so `expected_` needs this value until SetUp fills
        // it.
        Answer answer{0};
        std::string stored;
    };

    /// Leaves the store as it found it.
    Outcome make(Shortage& shortage) {
        engine::publish(variablePath, VarData(0.0));
        // The braces make the call run before the store is described.
        const Outcome outcome{GetParam().make(shortage), stored()};
        EXPECT_EQ(engine::liveItems(), 0);
        EXPECT_EQ(host::cleanupProcedures(), 0u);
        for (auto populated = populated_.begin(); const wchar_t* machine : machines) {
            EXPECT_FALSE(installed_.isLocked(machine));
            // If either machine's store has changed, both are written back. The condition is the
            // same in each round, so the iterator stays in step with `machines`.
            if (outcome.stored != unchanged_) populated++->save(store::storeFile(installed_.storeFolder(), machine));
        }
        return outcome;
    }

    /// The locks are re-entrant, so only another thread can find one that is still held.
    Outcome makeOnAnotherThread() {
        auto outcome = std::async(std::launch::async, [this] { return make(plenty()); });
        if (outcome.wait_for(60s) == std::future_status::timeout) {
            ADD_FAILURE() << "a lock is still held";
            // The future's destructor would wait for the stuck thread forever, so the process has
            // to end here.
            std::abort();
        }
        return outcome.get();
    }

    void expectSuccess(const Outcome& outcome) const {
        EXPECT_EQ(outcome.answer.error, 0);
        EXPECT_EQ(outcome.answer.results, expected_.answer.results);
        EXPECT_EQ(outcome.stored, expected_.stored);
    }

    std::string stored() const {
        std::string description;
        for (const wchar_t* machine : machines) description += installed_.committed(machine).describe();
        return description;
    }

    const SystemLibraries system_;
    InstalledStandIns installed_;
    /// Loading it for each call would only cost time.
    Module storeModule_{LoadLibraryW(L"rqs.dll")};
    Module storeUtilities_{LoadLibraryW(L"rqsutils.dll")};
    const standins::monads::Control tag_{standins::monads::tagClass};
    const standins::monads::Control ioServer_{standins::monads::ioServerClass};
    const standins::securityClient::Control securityClient_;
    const standins::bxsec::Control securityDatabase_;

    std::vector<store::Database> populated_;
    std::string unchanged_;
    Outcome expected_;
};

TEST_P(OutOfMemory, IsSurvived) {
    // More requests than a call is expected to make, so that none succeeds after the first
    // refusal.
    constexpr std::int64_t forGood = 1'000'000;
    const std::pair<Allocator, const char*> allocators[] = {
        {Allocator::Task, "task"}, {Allocator::Host, "host"}, {Allocator::Heap, "heap"}};
    for (const auto& [allocator, name] : allocators) {
        for (const std::int64_t length : {std::int64_t{1}, forGood}) {
            bool more = true;
            // A call with five requests is refused at n = 1 to 5; at n = 6 nothing strikes and the
            // loop ends. The first failure ends it as well.
            for (std::int64_t n = 1; more && !HasFailure(); ++n) {
                SCOPED_TRACE(testing::Message() << length << " refused from " << name << " allocation " << n);
                more = survives({allocator, n, length});
                // By now survives has returned and its `Life` has unloaded the library.
                expectNothingInUse();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Connections, OutOfMemory, testing::ValuesIn(connectionCalls()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Configuration, OutOfMemory, testing::ValuesIn(configurationCalls()),
                         testing::PrintToStringParamName());

} // namespace

Shortage& plenty() {
    static struct : Shortage {
        // Nothing is refused or paused, but events are awaited as in `Life`, so both kinds of run
        // report the same state.
        void during(const std::function<void()>& call) override {
            call();
            settleEvents();
        }
    } none;
    return none;
}

} // namespace zu::test
