#include "tests/support/TaskAllocations.h"

#include <mutex>
#include <stdexcept>
#include <unordered_set>

#include <objbase.h>

namespace zu::test {
namespace {

/// COM does not let go of a spy while a block that it saw is alive, so one spy stays for good and is switched on and
/// off. COM makes each pair of calls under a lock of its own.
class Spy final : public IMallocSpy {
public:
    struct Record {
        bool watching = false;
        std::int64_t count = 0;
        std::int64_t firstFailure = 0;
        std::int64_t failures = 0;
        std::size_t failingSize = SIZE_MAX;
        std::unordered_set<void*> blocks;
    };

    static Spy& instance() {
        static Spy* const spy = new Spy;
        return *spy;
    }

    auto withRecord(auto action) {
        const std::scoped_lock lock(mutex_);
        return action(record_);
    }

private:
    SIZE_T PreAlloc(SIZE_T size) override { return refuses(size) ? 0 : size; }
    void* PostAlloc(void* block) override { return replace(nullptr, block); }
    void* PreFree(void* block, BOOL) override {
        replace(block, nullptr);
        return block;
    }
    SIZE_T PreRealloc(void* block, SIZE_T size, void** actual, BOOL) override {
        *actual = moving_ = block;
        return refuses(size) ? 0 : size;
    }
    void* PostRealloc(void* block, BOOL) override { return block ? replace(moving_, block) : nullptr; }

    HRESULT QueryInterface(REFIID, void** result) override {
        *result = this;
        return S_OK;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    void PostFree(BOOL) override {}
    void* PreGetSize(void* block, BOOL) override { return block; }
    SIZE_T PostGetSize(SIZE_T size, BOOL) override { return size; }
    void* PreDidAlloc(void* block, BOOL) override { return block; }
    int PostDidAlloc(void*, BOOL, int answer) override { return answer; }
    void PreHeapMinimize() override {}
    void PostHeapMinimize() override {}

    bool refuses(std::size_t size) {
        return withRecord([&](Record& record) {
            const std::int64_t sinceFirstFailure = ++record.count - record.firstFailure;
            return size >= record.failingSize || (sinceFirstFailure >= 0 && sinceFirstFailure < record.failures);
        });
    }

    /// A block from before the watch stays unknown when it moves.
    void* replace(void* old, void* block) {
        withRecord([&](Record& record) {
            const bool known = !old || record.blocks.erase(old) != 0;
            if (record.watching && known && block) record.blocks.insert(block);
        });
        return block;
    }

    std::mutex mutex_;
    Record record_;
    void* moving_ = nullptr;
};

void restart(bool watching) {
    Spy::instance().withRecord([&](Spy::Record& record) {
        record = {};
        record.watching = watching;
    });
}

} // namespace

TaskAllocations::TaskAllocations() {
    const HRESULT result = CoRegisterMallocSpy(&Spy::instance());
    if (FAILED(result) && result != CO_E_OBJISREG) throw std::runtime_error("cannot spy on the task allocator");
    restart(true);
}

TaskAllocations::~TaskAllocations() {
    restart(false);
}

void TaskAllocations::withdraw() {
    CoRevokeMallocSpy();
}

std::int64_t TaskAllocations::count() const {
    return Spy::instance().withRecord([](Spy::Record& record) { return record.count; });
}

std::int64_t TaskAllocations::live() const {
    return Spy::instance().withRecord([](Spy::Record& record) { return std::ssize(record.blocks); });
}

void TaskAllocations::failNth(std::int64_t n, std::int64_t length) {
    Spy::instance().withRecord([&](Spy::Record& record) {
        record.firstFailure = record.count + n;
        record.failures = length;
    });
}

void TaskAllocations::failFromSize(std::size_t size) {
    Spy::instance().withRecord([&](Spy::Record& record) { record.failingSize = size; });
}

bool TaskAllocations::hasFailed() const {
    return Spy::instance().withRecord(
        [](Spy::Record& record) { return record.failures > 0 && record.count >= record.firstFailure; });
}

} // namespace zu::test
