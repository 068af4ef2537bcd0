#include "bench/Bench.h"
#include "orlix/bxstatic/VarData.h"
#include "standins/host/Host.h"
#include "standins/stack/bxrealt/Control.h"
#include "tests/support/LibraryAllocations.h"
#include "zu/hox/AbsTime.h"
#include "zu_vantor_qd.h"

#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zu::bench {
namespace {

namespace engine = standins::engine;
namespace host = standins::host;

constexpr int manyConnections = 100'000;
// The library's share of a read takes about 1.5 times as long as the stack and host calls that it makes, and of a write
// a third to a half of their time, on a quiet machine and a busy one alike. A library twice as slow misses these.
constexpr double readShareTarget = 2.5;
constexpr double writeShareTarget = 0.8;
// The share barely changes with the crowd; a call twice as slow among the larger one makes this at least 2.4.
constexpr double crowdTarget = 1.6;

void expectSuccess(std::int32_t code) {
    if (code != 0) throw std::runtime_error("a connection's call gave " + std::to_string(code));
}

std::uint32_t connect(const std::string& url, std::uint32_t accessMode, std::uint32_t occurrence = 0) {
    std::uint32_t refnum = 0;
    std::uint32_t isError = 0;
    expectSuccess(zu_vantor_qd_Connect3(url.c_str(), true, accessMode, 0xFFFFFFFF, 1, 0, occurrence, occurrence, false,
                                        &refnum, &isError));
    return refnum;
}

/// A connection for reading and one for writing. Each has a variable to itself, so no write makes an event.
template <class T>
class Channel {
public:
    Channel(const std::string& name, T value)
        : value_(value), reader_(open(name + "In", ZU_QD_ACCESS_READ, value)),
          writer_(open(name + "Out", ZU_QD_ACCESS_WRITE, value)) {}

    void read() {
        std::uint64_t quality;
        QdTimestamp timestamp;
        std::uint32_t isError;
        std::uint8_t readFlagClear;
        expectSuccess(zu_vantor_qd_Read3(reader_.refnum, value_.get(), &quality, &timestamp, &isError, &readFlagClear));
    }

    void write() {
        std::uint32_t isError;
        expectSuccess(zu_vantor_qd_Write2(writer_.refnum, value_.get(), &isError));
    }

    // The calls of the stack and of the host that those two make.

    void readDirectly() {
        std::uint32_t supplied;
        VarData value;
        std::uint64_t quality;
        std::int32_t code;
        hox::AbsTime timestamp;
        std::uint8_t readFlag;
        reader_.item->read(supplied, value, quality, code, timestamp, readFlag);
        if constexpr (std::is_same_v<T, bool>) {
            QdVariantSetBool(value_.get(), value.toBool());
        } else {
            QdVariantSetDBL(value_.get(), *value.getDouble());
        }
    }

    void writeDirectly() {
        QdTypeCode type;
        std::uint32_t unused;
        zu_variable_GetDataTypeInfo(value_.address(), &type, &unused, &unused, &unused);
        T data;
        std::memcpy(&data, QdVariantGetDataPtr(value_.get()), sizeof data);
        std::uint64_t quality;
        std::int32_t code;
        writer_.item->write(data, quality, code);
    }

private:
    struct End {
        std::uint32_t refnum;
        orlix::IOrlixItem* item;
    };

    static End open(const std::string& name, std::uint32_t accessMode, const VarData& value) {
        const std::string url = R"(\\bench\channels\)" + name;
        const std::wstring path(url.begin(), url.end());
        engine::publish(path, value);
        const std::uint32_t refnum = connect(url, accessMode);
        engine::awaitEvents();
        return {refnum, engine::newestItem(path)};
    }

    host::Variant value_;
    End reader_;
    End writer_;
};

/// A call of the library against the calls of the stack and the host that it makes, which take turns with it.
struct Share {
    double wholeNanoseconds;
    double nanoseconds;
    /// The library's share against those calls: the median of the rounds.
    double ratio;
};

Share shareOf(auto whole, auto direct) {
    const Turns turns = inTurns(100, 5'000, whole, 5'000, direct);
    return {turns.measuredNanoseconds(), turns.measuredNanoseconds() - turns.referenceNanoseconds(), turns.ratio() - 1};
}

Share readShare(auto& channel) {
    return shareOf([&] { channel.read(); }, [&] { channel.readDirectly(); });
}

Share writeShare(auto& channel) {
    return shareOf([&] { channel.write(); }, [&] { channel.writeDirectly(); });
}

void shareRows(Table& table, const std::string& call, const Share& share, double target) {
    table.time(call + ", whole", share.wholeNanoseconds);
    table.time(call + ", the library's share", share.nanoseconds);
    table.figure("that against its stack and host calls", share.ratio, "x", target);
}

void measureCalls(Table& table) {
    Channel alone("alone", 1.5);
    shareRows(table, "Read3 of a double", readShare(alone), readShareTarget);
    shareRows(table, "Write2 of a double", writeShare(alone), writeShareTarget);
    Channel boolean("boolean", true);
    shareRows(table, "Read3 of a boolean", readShare(boolean), readShareTarget);
    shareRows(table, "Write2 of a boolean", writeShare(boolean), writeShareTarget);

    // One session holds every connection, so the two sizes of crowd take turns in rounds of their own: the crowd grows
    // and shrinks again. A channel opened after the crowd has grown meets it in full.
    std::vector<std::uint32_t> crowd;
    const auto crowdOf = [&](std::size_t count) {
        while (crowd.size() < count) crowd.push_back(connect(R"(\\bench\crowd\idle)", ZU_QD_ACCESS_READ));
        for (; crowd.size() > count; crowd.pop_back()) expectSuccess(zu_vantor_qd_Disconnect2(crowd.back()));
    };
    Turns crowdedReads, crowdedWrites;
    for (int round = 0; round < 3; ++round) {
        crowdOf(manyConnections / 10);
        Channel fewer("fewer" + std::to_string(round), 1.5);
        crowdedReads.reference.push_back(readShare(fewer).ratio);
        crowdedWrites.reference.push_back(writeShare(fewer).ratio);
        crowdOf(manyConnections);
        Channel crowded("crowded" + std::to_string(round), 1.5);
        crowdedReads.measured.push_back(readShare(crowded).ratio);
        crowdedWrites.measured.push_back(writeShare(crowded).ratio);
    }
    table.figure("that of Read3 among 100,000 connections / 10,000", crowdedReads.ratio(), "x", crowdTarget);
    table.figure("that of Write2 among 100,000 connections / 10,000", crowdedWrites.ratio(), "x", crowdTarget);
}

/// `pair(Channel&)` makes one read and one write.
double millionCallsPerSecond(int threadCount, auto pair) {
    constexpr int pairsPerThread = 100'000;
    std::deque<Channel<double>> channels;
    for (int thread = 0; thread < threadCount; ++thread) channels.emplace_back("thread" + std::to_string(thread), 1.5);
    const auto work = [&](Channel<double>* channel) {
        for (int round = 0; round < pairsPerThread; ++round) pair(*channel);
    };
    const auto workTogether = [&] {
        std::vector<std::jthread> threads;
        for (auto& channel : channels) threads.emplace_back(work, &channel);
    };
    return 2e3 * pairsPerThread * threadCount / nanosecondsPer(1, workTogether, 3);
}

void measureThreads(Table& table) {
    const auto whole = [](Channel<double>& channel) {
        channel.read();
        channel.write();
    };
    const auto direct = [](Channel<double>& channel) {
        channel.readDirectly();
        channel.writeDirectly();
    };
    table.figure("reads and writes by 1 thread", millionCallsPerSecond(1, whole), "million/s");
    table.figure("by 4 threads on their own connections, in all", millionCallsPerSecond(4, whole), "million/s");
    table.figure("the same stack and host calls by 1 thread", millionCallsPerSecond(1, direct), "million/s");
    table.figure("by 4 threads, in all", millionCallsPerSecond(4, direct), "million/s");
}

void measureMemory(Table& table) {
    Channel number("number", 1.5);
    Channel boolean("boolean", true);
    const test::LibraryAllocations allocations;
    number.read();
    number.write();
    boolean.read();
    boolean.write();
    table.figure("reading and writing a number and a boolean", allocations.count(), "allocations", 0);

    const std::uint32_t occurrence = host::newOccurrence();
    const auto connectAndDisconnect = [&] {
        expectSuccess(zu_vantor_qd_Disconnect2(connect("passing", ZU_QD_ACCESS_READ | ZU_QD_ACCESS_WRITE, occurrence)));
    };
    connectAndDisconnect();
    if (allocations.count() == 0) throw std::runtime_error("the library's allocations are not being seen");
    const std::int64_t afterFirst = allocations.balance();
    table.time("connect and disconnect", nanosecondsOf(manyConnections, connectAndDisconnect));
    table.figure("left by 100,000 of those", allocations.balance() - afterFirst, "allocations", 0);
}

const Group connections("Connections", [](Table& table) {
    SetQDRTModule(host::module());
    for (const auto measure : {measureCalls, measureThreads, measureMemory}) {
        zu_vantor_qd_Startup();
        measure(table);
        zu_vantor_qd_Cleanup();
    }
});

} // namespace
} // namespace zu::bench
