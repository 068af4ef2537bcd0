#include "bench/Bench.h"
#include "standins/host/Fifo.h"
#include "standins/stack/bxrealt/Control.h"
#include "tests/support/LibraryAllocations.h"
#include "zu_vantor_qd.h"

#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zu::bench {
namespace {

namespace engine = standins::engine;
namespace host = standins::host;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t float64Samples = 0x0402;
constexpr std::uint32_t recordHeadSize = 24;
// The library's share of an idle tick takes about half as long as the stack and host calls that it makes, and of a
// tick twice as slow, 1.8 times as long.
constexpr double idleTickTarget = 1.2;

std::wstring streamPath(const std::wstring& name) {
    return LR"(\\bench\streams\)" + name;
}

/// A streaming variable of doubles or, with `samples`, of waveforms.
class Stream {
public:
    Stream(const std::wstring& name, bool isRead, std::size_t capacity, std::uint32_t samples = 0,
           QdFifoRead read = host::Fifo::read)
        : fifo(capacity) {
        QdVariant* const value = samples ? nullptr : host::Variant(0.0).release();
        const std::int32_t code = netvar_subscribe3(streamPath(name).c_str(), fifo.reference(), value, 0, samples,
                                                    samples ? float64Samples : 0, isRead, false, false, 0, 0, nullptr,
                                                    0, read, host::Fifo::write, nullptr, &handle_);
        if (code != 0) throw std::runtime_error("subscribing gave " + std::to_string(code));
    }
    ~Stream() { netvar_unsubscribe(handle_); }

    host::Fifo fifo;

private:
    std::uint64_t handle_ = 0;
};

struct Run {
    double seconds;
    int misplaced;
    double allocationsPerElement;
};

/// Sends `count` elements, each of which ends in its number. They go in batches, so that the reader always has room.
Run stream(const std::wstring& name, int count, int batch, std::uint32_t samples) {
    Stream reader(name, true, 2 * batch, samples);
    Stream writer(name, false, 2 * batch, samples);
    host::Bytes element(samples ? recordHeadSize + samples * sizeof(double) : sizeof(double));
    const auto numbered = [&](double number) -> const host::Bytes& {
        std::memcpy(element.data() + element.size() - sizeof number, &number, sizeof number);
        return element;
    };

    const test::LibraryAllocations allocations;
    const auto start = Clock::now();
    int misplaced = 0;
    for (int sent = 0, received = 0; received < count;) {
        while (sent < std::min(count, received + 2 * batch)) writer.fifo.push(numbered(sent++));
        for (int taken = 0; taken < batch; ++taken) misplaced += reader.fifo.pop().bytes != numbered(received++);
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return {elapsed.count(), misplaced, static_cast<double>(allocations.count()) / count};
}

void measureDoubles(Table& table) {
    constexpr int count = 1'000'000;
    const Run run = stream(L"doubles", count, 50'000, 0);
    table.figure("1,000,000 doubles from FIFO to FIFO", count / run.seconds / 1e6, "million/s");
    table.figure("those out of place", run.misplaced, "", 0);
    table.figure("for each of them", run.allocationsPerElement, "allocations", 0);
}

void measureWaveforms(Table& table) {
    constexpr int count = 50'000;
    constexpr std::uint32_t samples = 1000;
    const Run run = stream(L"waveforms", count, 1000, samples);
    table.figure("waveforms of 1,000 doubles from FIFO to FIFO", 1e-6 * count * samples * sizeof(double) / run.seconds,
                 "MB/s");
    table.figure("those out of place", run.misplaced, "", 0);
    table.figure("for each of them", run.allocationsPerElement, "allocations", 1);
}

/// The calls of the stack and of the host that a tick makes for an idle write variable: it asks whether the stack has
/// room, and finds the FIFO empty.
class IdlePoll {
public:
    IdlePoll(Stream& stream, const std::wstring& name) : item_(engine::newestItem(streamPath(name))), stream_(stream) {}

    void operator()() {
        orlix::BufferStatistics statistics;
        item_->getBufferStatistics(orlix::BufferSide::Write, statistics);
        keep(statistics);
        double data;
        std::uint32_t size = sizeof data;
        std::uint32_t isEmpty = 0;
        void* unused = nullptr;
        QdFifoContext context{0, [] { return std::int32_t{0}; }, 0, 0};
        keep(host::Fifo::read(stream_.fifo.reference(), &data, &size, 0, &isEmpty, &unused, &context));
    }

private:
    orlix::IOrlixItem* item_;
    Stream& stream_;
};

/// The variables of a tick are polled in order, so the first and the last can time it. Every other tick, the first
/// makes the calls of the stack and the host in the tick's stead, and so meets the machine as a tick does: after the
/// poller's sleep, with the caches as the rest of the machine left them.
struct TickClock {
    static std::int32_t start(std::uint64_t, void*, std::uint32_t*, std::uint32_t, std::uint32_t*, void**,
                              QdFifoContext*) {
        timed = false;
        if (const std::lock_guard guard(lock); !measuring || turns.measured.size() == rounds) return 1;
        referenceTurn = !referenceTurn;
        if (referenceTurn) {
            reference = nanosecondsOf(1, [] {
                for (IdlePoll& poll : idle) poll();
            });
            return 1;
        }
        timed = true;
        started = Clock::now();
        return 1;
    }

    static std::int32_t stop(std::uint64_t, void*, std::uint32_t*, std::uint32_t, std::uint32_t*, void**,
                             QdFifoContext*) {
        const std::chrono::duration<double, std::nano> elapsed = Clock::now() - started;
        if (!timed) return 1;
        const std::lock_guard guard(lock);
        if (turns.measured.size() == rounds) return 1;
        turns.measured.push_back(elapsed.count());
        turns.reference.push_back(reference);
        return 1;
    }

    /// Starts with the next tick, and returns once the rounds are in. Then the variables may go.
    static Turns collect() {
        measuring = true;
        for (const auto deadline = Clock::now() + std::chrono::seconds(30);;) {
            {
                const std::lock_guard guard(lock);
                if (turns.measured.size() == rounds) return turns;
            }
            if (Clock::now() > deadline) throw std::runtime_error("the poller does not tick");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static constexpr std::size_t rounds = 50;
    static inline std::vector<IdlePoll> idle;
    static inline std::atomic<bool> measuring;
    static inline std::mutex lock;
    // Closing a variable polls it once more, on the closing thread.
    static inline std::atomic<bool> timed;
    // These belong to the poller's thread.
    static inline bool referenceTurn = false;
    static inline double reference;
    static inline Clock::time_point started;
    static inline Turns turns;
};

void measureIdleTick(Table& table) {
    std::deque<Stream> streams;
    streams.emplace_back(L"first", false, 1, 0, TickClock::start);
    for (int index = 0; index < 1000; ++index) {
        const std::wstring name = L"idle" + std::to_wstring(index);
        TickClock::idle.emplace_back(streams.emplace_back(name, false, 1), name);
    }
    streams.emplace_back(L"last", false, 1, 0, TickClock::stop);
    const Turns turns = TickClock::collect();
    streams.clear();
    TickClock::idle.clear();
    table.figure("a tick over 1,000 idle write variables", turns.measuredNanoseconds() / 1e6, "ms");
    table.figure("the stack and host calls that it makes", turns.referenceNanoseconds() / 1e6, "ms");
    table.figure("the library's share, against its stack and host calls", turns.ratio() - 1, "x", idleTickTarget);
}

const Group streaming("FIFO streaming", [](Table& table) {
    SetQDRTModule(host::module());
    zu_vantor_qd_Startup();
    measureDoubles(table);
    measureWaveforms(table);
    measureIdleTick(table);
    zu_vantor_qd_Cleanup();
});

} // namespace
} // namespace zu::bench
