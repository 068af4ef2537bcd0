/*
 * Drives the library's streaming subscriptions from end to end. Constructing a Stream subscribes
 * one variable with a FIFO and a status word, and destroying or closing it unsubscribes. What a
 * test pushes into a writer's FIFO travels through the variable to the FIFO of a reader on the
 * same path, while the engine functions publish values, change status or make calls fail behind
 * the library's back. Updates arrive asynchronously, so status() and received() first wait for
 * pending events. Closing a writer before reading is what makes a count of its elements final.
 */
#include "standins/host/Fifo.h"
#include "orlix/bxstatic/VarData.h"
#include "tests/support/Bytes.h"
#include "tests/support/ConnectionTest.h"
#include "tests/support/Expect.h"
#include "tests/support/FlexSamples.h"
#include "tests/support/HostOfThisThread.h"
#include "tests/support/ProcessResources.h"
#include "tests/support/RedirectedImports.h"
#include "tests/support/TaskAllocations.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/ScopedPtr.h"

#include <cstdio>
#include <future>

namespace zu::test {
namespace {

using namespace std::chrono_literals;
using engine::Call;
using host::Fifo;

// A sample of this type takes one byte in the records below: a record of two values ends in A1A2.
constexpr std::uint32_t byteSamples = 0x0101;

/// The arguments of a subscription. Without a sample type or a host value, its elements are doubles.
struct Arguments {
    bool isRead;
    QdVariant* hostValue = nullptr;
    std::uint32_t sampleType = 0;
    std::uint32_t depth = 0;
    std::uint32_t valuesPerRecord = 0;
    bool ignoreOverflow = false;
    bool timestamps = false;
    std::uint32_t valueLimit = 0;
    std::uint32_t byteLimit = 0;
    std::uint32_t occurrence = 0;
    // More than the 5000 elements that the longest tests push at once, so a FIFO overflows only
    // where a test sets a smaller capacity.
    std::size_t capacity = 10'000;
    // These two are replaced by tests that need a FIFO to misreport its state or a callback to be
    // absent.
    QdFifoRead fifoRead = Fifo::read;
    QdFifoWrite fifoWrite = Fifo::write;
};

constexpr Arguments reading{.isRead = true};
constexpr Arguments writing{.isRead = false};

/// A streaming variable with its FIFO and its status word.
struct Stream {
    // The subscription receives the addresses of statusWord and handle, so a Stream must stay
    // where it was built until it is closed.
    Stream(const std::wstring& path, const Arguments& with) : fifo(with.capacity) {
        // With a sample type alone, a null host value is passed on, because the sample type then
        // describes the elements. With neither, a double is made up. The Stream keeps no pointer
        // to the variant and never frees it.
        QdVariant* const value = with.hostValue || with.sampleType ? with.hostValue : host::Variant(0.0).release();
        result =
            netvar_subscribe3(path.c_str(), fifo.reference(), value, with.depth, with.valuesPerRecord, with.sampleType,
                              with.isRead, with.ignoreOverflow, with.timestamps, with.valueLimit, with.byteLimit,
                              &statusWord, with.occurrence, with.fifoRead, with.fifoWrite, Fifo::notify, &handle);
    }
    ~Stream() { close(); }

    // The handle is zeroed as it is handed over, so the destructor does nothing after an explicit
    // close. A failed subscription leaves the handle at 0 and is skipped in the same way.
    void close() {
        if (handle == 0) return;
        EXPECT_EQ(netvar_unsubscribe(std::exchange(handle, 0)), 0);
    }

    // The library holds the address of this word and may write it from another thread, hence the
    // atomic read once pending events are through.
    std::uint32_t status() {
        engine::awaitEvents();
        return std::atomic_ref(statusWord);
    }

    /// All that has arrived by now.
    std::vector<Bytes> received() {
        engine::awaitEvents();
        std::vector<Bytes> elements;
        while (fifo.size() != 0) elements.push_back(fifo.pop().bytes);
        return elements;
    }

    /// Returns when a whole tick has passed over this write variable, whose FIFO is empty.
    void awaitTick() const {
        // The first new poll may belong to a tick that was already under way when the count was
        // taken. The second one can only come from a later tick. This holds for an empty FIFO,
        // which is not polled again within the same tick.
        const std::int64_t before = fifo.polls();
        EXPECT_TRUE(eventually([&] { return fifo.polls() >= before + 2; }));
    }

    // The destructor's body unsubscribes before any member is destroyed, so the FIFO and the
    // status word outlive their use by the library.
    Fifo fifo;
    std::uint32_t statusWord = 0;
    std::uint64_t handle = 0;
    std::uint32_t result;
};

// An empty text gives an element of no bytes, which is still an element and not a gap.
std::vector<Bytes> elements(std::initializer_list<std::string> hexTexts) {
    std::vector<Bytes> result;
    for (const std::string& hex : hexTexts) result.push_back(fromHex(hex));
    return result;
}

VarData flexValue(const std::string& hex) {
    return VarData(hox::FlexData(fromHex(hex)));
}

class Streaming : public ConnectionTest {
protected:
    /// The flags, the two limits and the option byte that the variable's newest connection has.
    auto newestOptions() const {
        orlix::OrlixItemOptions options{.validMask = 0x71};
        // Looks up the newest item of the path, so it has to be called before the next Stream on
        // that path is opened.
        engine::newestItem(path)->getOptions(options);
        return std::array<std::uint32_t, 4>{options.flags, options.valueLimit, options.byteLimit, options.optionByte};
    }

    const std::string head = flex::head;
    // 48 hex digits are 24 zero bytes, the head of a waveform that was padded into an array.
    const std::string zeroHead = std::string(48, '0');
};

TEST_F(Streaming, NumberedElementsArriveCompleteAndInOrder) {
    Stream reader(path, reading);
    Stream writer(path, writing);
    for (int number = 0; number < 5000; ++number) writer.fifo.push<double>(number);
    // ASSERT stops at the first wrong number, since one lost element would make each later
    // comparison fail too.
    for (int number = 0; number < 5000; ++number) ASSERT_EQ(reader.fifo.pop<double>(), number);
    EXPECT_EQ(reader.status(), 0u);
}

TEST_F(Streaming, ValuesAreConvertedByTheModuleOfTheThreadThatSubscribed) {
    // Declared before the streams, so that it is in place when they subscribe and is removed only
    // after both have closed.
    const HostOfThisThread onlyHere;
    Stream reader(path, reading);
    Stream writer(path, writing);
    writer.fifo.push(1.5);
    EXPECT_EQ(reader.fifo.pop<double>(), 1.5);
}

// Both kinds get the same limits of 3 and 4, but they reach only the writer's connection. The
// reader's connection shows 0 for both, and the flags differ as well: 0x07 against 0x0C.
TEST_F(Streaming, EachKindConnectsWithItsOwnOptions) {
    Stream reader(path, {.isRead = true, .timestamps = true, .valueLimit = 3, .byteLimit = 4});
    EXPECT_EQ(newestOptions(), (std::array{0x07u, 0u, 0u, 0u}));
    Stream writer(path, {.isRead = false, .timestamps = true, .valueLimit = 3, .byteLimit = 4});
    EXPECT_EQ(newestOptions(), (std::array{0x0Cu, 3u, 4u, 0u}));
}

// The host value is an Int16. 258.0 becomes 0x0102 and so the bytes 02 01 in little-endian order,
// and true becomes 1. The text and the empty value cannot be converted and leave no element.
TEST_F(Streaming, AnUpdateTakesTheTypeOfTheHostsValueOrIsDropped) {
    Stream reader(path, {.isRead = true, .hostValue = host::Variant(std::int16_t{0}).release()});
    for (const VarData& value : {VarData(258.0), VarData("text"), VarData(), VarData(true)}) {
        engine::publish(path, value);
    }
    EXPECT_EQ(reader.received(), elements({"0201", "0100"}));
}

// Both host values allow four bytes: the text "four" and two Int16 elements. The element of six
// bytes is dropped rather than cut, while the empty one passes as an element of length zero.
TEST_F(Streaming, StringsAndArraysKeepTheLengthOfEachElement) {
    const auto streamAs = [&](const std::wstring& variable, const auto& longest) {
        Stream reader(variable, {.isRead = true, .hostValue = host::Variant(longest).release()});
        Stream writer(variable, {.isRead = false, .hostValue = host::Variant(longest).release()});
        for (const Bytes& element : elements({"4142", "414243444546", "", "45464748"})) writer.fifo.push(element);
        // Closing sends what is still queued. Without it, received() could look before the last
        // element has been written.
        writer.close();
        return reader.received();
    };
    EXPECT_EQ(streamAs(path + L"text", "four"), elements({"4142", "", "45464748"}));
    EXPECT_EQ(streamAs(path, std::vector<std::int16_t>(2)), elements({"4142", "", "45464748"}));
}

// The published 1.0 reaches none of the four, as it is no waveform. The single waveform reaches
// only readers without a depth and with its sample type, cut from A1A2A3 to A1A2 where a record
// holds two values. The array goes only to the reader with a depth, whose depth of 1 keeps the
// first waveform.
TEST_F(Streaming, AnIncomingWaveformIsCutToTheRecordAndMustBeOfItsTypeAndShape) {
    Stream roomy(path, {.isRead = true, .sampleType = byteSamples, .valuesPerRecord = 100});
    Stream tight(path, {.isRead = true, .sampleType = byteSamples, .valuesPerRecord = 2});
    Stream ofDoubles(path, {.isRead = true, .sampleType = 0x0402, .valuesPerRecord = 100});
    Stream ofArrays(path, {.isRead = true, .sampleType = byteSamples, .depth = 1, .valuesPerRecord = 2});
    engine::publish(path, 1.0);
    engine::publish(path, flexValue(flex::waveform));
    engine::publish(path, flexValue(flex::waveformArray));

    EXPECT_EQ(roomy.received(), elements({head + "A1A2A3"}));
    EXPECT_EQ(tight.received(), elements({head + "A1A2"}));
    EXPECT_EQ(ofDoubles.received(), elements({}));
    EXPECT_EQ(ofArrays.received(), elements({head + "A1A2"}));
}

TEST_F(Streaming, AnOutgoingRecordMustHaveAHeadAndFitTheBuffer) {
    Stream reader(path, {.isRead = true, .sampleType = byteSamples, .valuesPerRecord = 100});
    Stream writer(path, {.isRead = false, .sampleType = byteSamples, .valuesPerRecord = 3});
    // In order: a head without samples, which is valid; a head that lacks its first byte; four
    // samples where a record holds three; and a record that fits exactly. The second and third are
    // dropped and the stream goes on.
    for (const Bytes& element : elements({head, head.substr(2), head + "B1B2B3B4", head + "A1A2A3"})) {
        writer.fifo.push(element);
    }
    writer.close();
    EXPECT_EQ(reader.received(), elements({head, head + "A1A2A3"}));
    EXPECT_EQ(toHex(engine::valueOf(path).getFlexData().bytes()), toHex(fromHex(flex::waveform)));
}

// With byte samples a bare head is accepted, as the test above shows, so here the sample type
// alone keeps the record from being written.
TEST_F(Streaming, SamplesThatAreNoNumbersAreNeverWritten) {
    Stream writer(path, {.isRead = false, .sampleType = 0x0800, .valuesPerRecord = 3});
    writer.fifo.push(fromHex(head));
    writer.close();
    EXPECT_TRUE(engine::valueOf(path).isNull());
}

// A record is three waveforms of 24 + 4 bytes. The short element fills only one head and one
// sample, so E1 is followed by three zero bytes and two waveforms of zeros. The published array
// has two waveforms of three samples: each gets one zero byte, and the third is all zeros.
TEST_F(Streaming, AShortArrayOfWaveformsHoldsNothingOfTheOneBefore) {
    const std::string whole = head + "B1B2B3B4" + head + "C1C2C3C4" + head + "D1D2D3D4";
    Arguments arrays{.isRead = true, .sampleType = byteSamples, .depth = 3, .valuesPerRecord = 4};
    Stream reader(path, arrays);
    arrays.isRead = false;
    Stream writer(path, arrays);
    // A full record goes before each short one, so that leftovers would show, for instance as
    // B2B3B4 behind E1.
    for (const Bytes& element : elements({whole, head + "E1", whole})) writer.fifo.push(element);
    writer.close();
    engine::publish(path, flexValue(flex::waveformArray));

    const std::string none = zeroHead + "00000000";
    EXPECT_EQ(reader.received(),
              elements({whole, head + "E1000000" + none + none, whole, head + "A1A2A300" + head + "A1A2A300" + none}));
}

TEST_F(Streaming, ANewTimeStampAloneRepeatsTheLatestValue) {
    Stream stamped(path, {.isRead = true, .timestamps = true});
    Stream plain(path, reading);
    engine::publish(path, 1.5);
    const Fifo::Element first = stamped.fifo.pop();
    EXPECT_GT(first.timestamp.value().seconds, 0);
    EXPECT_FALSE(plain.fifo.pop().timestamp);

    engine::touch(path);
    const Fifo::Element second = stamped.fifo.pop();
    EXPECT_EQ(second.bytes, first.bytes);
    // Both stamps may fall into the same second, so equality is allowed.
    EXPECT_GE(second.timestamp.value().seconds, first.timestamp->seconds);
}

// As signed numbers, the codes from 0x7444 are positive warnings and 0x8BBB0005 is a negative
// error. The first quality warns the reader only; the next two show in both words. The last row
// proves that a word returns to 0.
TEST_F(Streaming, TheStatusWordHasWarningsPositiveAndAWriterIgnoresThoseOfTheValue) {
    Stream reader(path, reading);
    Stream writer(path, writing);
    const std::array<std::uint64_t, 3> cases[] = {
        {0x200000000, 0x7444FFC5, 0}, {0x20000, 0x7444FFF3, 0x7444FFF3}, {0x20, 0x8BBB0005, 0x8BBB0005}, {0, 0, 0}};
    for (const auto& [quality, forReader, forWriter] : cases) {
        engine::setQuality(path, quality);
        EXPECT_EQ(reader.status(), forReader) << std::hex << quality;
        EXPECT_EQ(writer.status(), forWriter) << std::hex << quality;
    }
}

// Room for one element means that 1.0 fills the FIFO and 2.0 finds no place. The overflow then
// replaces the weaker warning of the quality, unless the subscription ignores overflows, while an
// error of the quality replaces the overflow.
TEST_F(Streaming, AnOverflowShowsWhileItLastsAndNeverHidesAnError) {
    Stream reader(path, {.isRead = true, .capacity = 1});
    Stream careless(path, {.isRead = true, .ignoreOverflow = true, .capacity = 1});
    engine::setQuality(path, 0x20000);
    engine::publish(path, 1.0);
    engine::publish(path, 2.0);
    EXPECT_EQ(reader.status(), 0x7444FFC5u);
    EXPECT_EQ(careless.status(), 0x7444FFF3u);

    engine::setQuality(path, 0x20);
    EXPECT_EQ(reader.status(), 0x8BBB0005);
    // The overflow was hidden by the error, not forgotten: it shows again once the error is gone.
    engine::setQuality(path, 0x20000);
    EXPECT_EQ(reader.status(), 0x7444FFC5u);

    // The pop makes room, and 3.0 can be pushed. That ends the overflow, so the warning of the
    // quality comes back.
    EXPECT_EQ(reader.fifo.pop<double>(), 1.0);
    engine::publish(path, 3.0);
    EXPECT_EQ(reader.status(), 0x7444FFF3u);
}

// Reader and writer share one occurrence. A count of 1 at the end therefore rules out both an
// announcement by the reader and a second one for the repeated status.
TEST_F(Streaming, OnlyAWriterAnnouncesItsConnectionAndOnlyOnce) {
    const std::uint32_t occurrence = host::newOccurrence();
    engine::setStatus(path, orlix::ItemStatus::Connecting);
    engine::publish(path, 1.0);
    Stream reader(path, {.isRead = true, .occurrence = occurrence});
    Stream writer(path, {.isRead = false, .occurrence = occurrence});
    engine::awaitEvents();
    EXPECT_EQ(host::timesFired(occurrence), 0);

    engine::setStatus(path, orlix::ItemStatus::Connected);
    engine::setStatus(path, orlix::ItemStatus::Connected);
    engine::awaitEvents();
    EXPECT_EQ(host::timesFired(occurrence), 1);
}

TEST_F(Streaming, AValueThatComesBeforeSubscribingHasReturnedIsPushed) {
    engine::publish(path, 1.5);
    // Set before the subscription, so that the update can arrive while netvar_subscribe3 is still
    // running and has not yet given out a handle.
    engine::deliverEventsEarly(true);
    EXPECT_EQ(Stream(path, reading).fifo.pop<double>(), 1.5);
}

// With sending paused, the limit of 3 values lets three of five numbers leave the FIFO and keeps
// 2. A double counts as 16 bytes, so 32 bytes let two leave and keep 3.
TEST_F(Streaming, AWriterWaitsWhileTheStacksBufferIsFullAndLosesNothing) {
    Stream reader(path, reading);
    Stream byValues(path, {.isRead = false, .valueLimit = 3});
    Stream byBytes(path + L"other", {.isRead = false, .byteLimit = 32});
    Stream idle(path + L"idle", writing);
    engine::pauseSending(true);
    for (int number = 0; number < 5; ++number) {
        byValues.fifo.push<double>(number);
        byBytes.fifo.push<double>(number);
    }
    // The other two FIFOs do not run empty, so their poll counts say nothing about ticks. The idle
    // variable shows that the polling has come round.
    idle.awaitTick();
    EXPECT_EQ(byValues.fifo.size(), 2u);
    EXPECT_EQ(byBytes.fifo.size(), 3u);

    engine::pauseSending(false);
    for (int number = 0; number < 5; ++number) EXPECT_EQ(reader.fifo.pop<double>(), number);
}

// The FIFO claims to be empty on any thread but this one. The poller thus takes nothing, and
// whatever arrives must have been sent by the closing call itself.
TEST_F(Streaming, ClosingAWriterSendsAllThatIsLeftInItsFifo) {
    // Static, because the lambda must capture nothing to convert to a plain function pointer.
    static const DWORD closingThread = GetCurrentThreadId();
    const QdFifoRead emptyForThePoller = [](auto... arguments) {
        return GetCurrentThreadId() == closingThread ? Fifo::read(arguments...) : 1;
    };
    Stream reader(path, reading);
    Stream writer(path, {.isRead = false, .fifoRead = emptyForThePoller});
    for (int number = 0; number < 5000; ++number) writer.fifo.push<double>(number);
    writer.close();
    ASSERT_EQ(writer.fifo.size(), 0u);
    for (int number = 0; number < 5000; ++number) ASSERT_EQ(reader.fifo.pop<double>(), number);
}

TEST_F(Streaming, FailuresOfTheStackCostOnlyTheElementsConcerned) {
    Stream reader(path, reading);
    Stream writer(path, writing);
    // This failure stays set to the end, so 2.0 also proves that a write goes ahead without
    // statistics.
    engine::fail(Call::Statistics, code(0x80001234));
    engine::fail(Call::Write, code(0x80001234));
    writer.fifo.push(1.0);
    // Gives the polling thread time to take 1.0 while writes still fail. That element is lost, and
    // 2.0 is the first to arrive.
    writer.awaitTick();
    engine::fail(Call::Write, 0);
    writer.fifo.push(2.0);
    EXPECT_EQ(reader.fifo.pop<double>(), 2.0);
}

TEST_F(Streaming, AFifoThatNeverRunsDryHoldsUpNeitherOthersNorTheLastCleanup) {
    // A result of 0 means that an element was read, so this FIFO appears to have another one at
    // each call.
    const QdFifoRead endless = [](auto, void*, auto*, auto, auto*, void**, auto*) { return 0; };
    Stream flood(path + L"flood", {.isRead = false, .fifoRead = endless});
    Stream reader(path, reading);
    Stream writer(path, writing);
    writer.fifo.push(1.0);
    EXPECT_EQ(reader.fifo.pop<double>(), 1.0);
    writer.close();
    // The flooding variable is still open here, so the call returns only if the endless FIFO
    // cannot hold the polling thread.
    zu_vantor_qd_Cleanup();
}

TEST_F(Streaming, AVariableThatOutlivesItsSessionTouchesNothingOfTheNext) {
    Stream reader(path, reading);
    Stream writer(path, writing);
    zu_vantor_qd_Cleanup();
    // The cleanup has already removed the items of both variables, although their handles are
    // still open and must close without an error later.
    EXPECT_EQ(engine::liveItems(), 0);
    writer.fifo.push(1.0);

    // The new session gets as many connections as the old one had variables. If closing an old
    // variable hit one of them, its disconnect below would fail.
    const std::array refnums{connect(), connect()};
    Stream(path + L"other", writing).awaitTick();
    reader.close();
    writer.close();
    // The element stays in the FIFO: neither a tick of the new session nor the close may send it.
    EXPECT_EQ(writer.fifo.size(), 1u);
    EXPECT_TRUE(engine::valueOf(path).isNull());
    for (const std::uint32_t refnum : refnums) EXPECT_EQ(zu_vantor_qd_Disconnect2(refnum), 0);
}

// Elements are not compared, because a cleanup may fall between any two steps and cost some of
// them. What counts is that each subscription succeeds, each close returns 0 and nothing hangs.
TEST_F(Streaming, VariablesOpenAndCloseBesideTrafficAndCleanups) {
    const auto churn = [&] {
        for (int round = 0; round < 40; ++round) {
            Stream reader(path, reading);
            Stream writer(path, writing);
            EXPECT_EQ(reader.result | writer.result, 0u);
            for (int number = 0; number < 200; ++number) writer.fifo.push<double>(number);
        }
    };
    std::array workers{std::async(std::launch::async, churn), std::async(std::launch::async, churn),
                       std::async(std::launch::async, churn)};
    for (auto& worker : workers) {
        // Each Cleanup is followed by a Startup before the next check, so the session is open
        // again when the loop ends.
        while (worker.wait_for(3ms) != std::future_status::ready) {
            zu_vantor_qd_Cleanup();
            zu_vantor_qd_Startup();
        }
    }
}

TEST_F(Streaming, ThePollingThreadLastsFromTheFirstWriterToTheLastVariable) {
    // Opens the session first, so that threads it may start are already part of the count.
    connect();
    const int before = threadCount();
    for (int round = 0; round < 2; ++round) {
        Stream reader(path, reading);
        EXPECT_EQ(threadCount(), before);
        // The temporary writer is closed at the end of this statement. The polling thread stays
        // nevertheless, as the reader is still open, and ends with it. The second round shows that
        // it can start again.
        Stream(path, writing).awaitTick();
        EXPECT_EQ(threadCount(), before + 1);
        reader.close();
        EXPECT_TRUE(eventually([&] { return threadCount() == before; }));
    }
}

TEST_F(Streaming, ThePeriodComesFromTheRealTimeSettings) {
    static std::string settings;
    const auto openSettings = [](const char* name, const char* mode) {
        return std::fopen(name == std::string_view(R"(c:\zu-rt.ini)") ? settings.c_str() : name, mode);
    };
    // Only the imports of the library are redirected, so the test writes its own settings file
    // unhindered.
    const RedirectedImports redirected(L"zu_vantor_qd.dll", {{"fopen", +openSettings}});
    const TemporaryFolder folder;

    for (const auto& [setting, period] : {std::pair("50", 50ms), std::pair("0", 10ms)}) {
        settings = folder.write("settings.ini", std::string("[QDRT]\nnetvar.pollrate=") + setting).string();
        const auto start = std::chrono::steady_clock::now();
        Stream writer(path, writing);
        ASSERT_EQ(writer.result, 0u);
        EXPECT_TRUE(eventually([&] { return writer.fifo.polls() >= 6; }));
        // Six polls span five periods. Asking for four leaves room for a first interval that is
        // cut short. A setting of 0 must still keep 10 ms between polls.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 4 * period);
    }
}

// The big record would need 0x20000000 times 8 bytes, which is 0x100000000 and no longer fits 32
// bits. A reader needs the function that writes its FIFO and a writer the one that reads it.
TEST_F(Streaming, AFailedSubscriptionLeavesNothingBehind) {
    const auto variant = [](auto... value) { return host::Variant(value...).release(); };
    const std::tuple<std::wstring, Arguments, std::uint32_t> cases[] = {
        {LR"(\\plant\tanks)", reading, 0x8ABC700F},
        {LR"(\\plant\tanks)", writing, 0x8ABC700F},
        {path, {.isRead = false, .hostValue = variant()}, 2},
        {path, {.isRead = false, .hostValue = variant(std::vector<double>())}, 2},
        {path, {.isRead = true, .hostValue = variant(), .sampleType = 0x0402, .valuesPerRecord = 0x20000000}, 42},
        {path, {.isRead = true, .fifoWrite = nullptr}, 42},
        {path, {.isRead = false, .fifoRead = nullptr}, 42},
    };
    for (const auto& [variable, arguments, result] : cases) {
        const Stream stream(variable, arguments);
        EXPECT_EQ(stream.result, result);
        EXPECT_EQ(stream.handle, 0u);
        EXPECT_EQ(stream.fifo.polls(), 0);
        EXPECT_EQ(engine::liveItems(), 0);
    }
    host::failNthAllocation(1);
    EXPECT_EQ(Stream(path, reading).result, 2u);
    // The last argument, where the handle should go, is null. The result is 1 and not the 42 of a
    // missing callback, although that is null as well, so the handle pointer is judged first.
    EXPECT_EQ(netvar_subscribe3(path.c_str(), 0, nullptr, 0, 0, 0, 1, 0, 0, 0, 0, nullptr, 0, nullptr, nullptr, nullptr,
                                nullptr),
              1);
}

TEST_F(Streaming, SubscribingSurvivesEveryFailedTaskAllocation) {
    // A complete run beforehand makes the allocations that happen only once, so they are not
    // counted as left behind.
    Stream(path, writing).close();
    TaskAllocations allocations;
    // Fails the first allocation, then the second and so on, until a run ends without reaching the
    // one chosen to fail. The test for 1 is needed because nothing has failed before the first
    // run.
    for (int nth = 1; nth == 1 || allocations.hasFailed(); ++nth) {
        allocations.failNth(nth);
        const std::uint32_t result = Stream(path, writing).result;
        EXPECT_TRUE(result == 0 || result == 2 || result == 42) << nth << ": " << result;
        EXPECT_EQ(allocations.live(), 0) << nth;
    }
}

TEST_F(Streaming, AHandleThatIsNotOpenIsRefused) {
    EXPECT_EQ(netvar_unsubscribe(1), 42);
    Stream kept(path, reading);
    // The handle is copied before the temporary closes at the end of the statement, so it names a
    // subscription that existed and is gone.
    const std::uint64_t closed = Stream(path, reading).handle;
    // The kept stream must survive these refusals, since its own close expects 0.
    for (const std::uint64_t handle : {closed, kept.handle + 8, std::uint64_t{0}}) {
        EXPECT_EQ(netvar_unsubscribe(handle), 42);
    }
}

} // namespace
} // namespace zu::test
