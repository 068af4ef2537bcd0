#include "orlix/bxstatic/VarData.h"
#include "tests/support/ConnectionTest.h"
#include "zu/hox/TaskMemory.h"

#include <array>
#include <ctime>
#include <limits>
#include <vector>

namespace zu::test {
namespace {

using engine::Call;
using host::Variant;
using Tag = VarData::Tag;

class ReadWrite : public ConnectionTest {
protected:
    /// The variant that a reader gets for a written value, which must travel with the given type word.
    Variant roundTrip(const auto& value, std::uint32_t typeWord) {
        Variant received;
        EXPECT_EQ(write(connect({.access = forWriting}), Variant(value)), (Outcome{0, 0}));
        EXPECT_EQ(engine::valueOf(path).typeWord(), typeWord);
        EXPECT_EQ(read(connect({.access = forReading}), received).outcome, Outcome{0});
        return received;
    }

    template <class T>
    void expectExtremesSurvive(std::uint32_t typeWord) {
        for (const T value : {std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()}) {
            EXPECT_EQ(roundTrip(value, typeWord).template as<T>(), value);
        }
    }

    Variant received(const VarData& published) {
        engine::publish(path, published);
        Variant variant;
        EXPECT_EQ(read(connect(), variant).outcome, Outcome{0});
        return variant;
    }

    using Statistics = std::array<std::uint32_t, 4>;

    static Statistics statistics(std::uint32_t refnum, std::uint32_t selector) {
        Statistics words{};
        EXPECT_EQ(zu_vantor_qd_GetBufferStats(refnum, selector, &words[0], &words[1], &words[2], &words[3]), 0);
        return words;
    }

    int flags() const {
        orlix::OrlixItemOptions options{.validMask = 0x01};
        engine::newestItem(path)->getOptions(options);
        return options.flags;
    }

    Variant value{-1.0};
};

TEST_F(ReadWrite, EveryHostTypeArrivesAsItWasWritten) {
    expectExtremesSurvive<double>(0x00003);
    expectExtremesSurvive<std::int8_t>(0x10003);
    expectExtremesSurvive<std::int16_t>(0x20003);
    expectExtremesSurvive<std::int32_t>(0x30003);
    expectExtremesSurvive<std::uint8_t>(0x40003);
    expectExtremesSurvive<std::uint16_t>(0x50003);
    expectExtremesSurvive<std::uint32_t>(0x60003);
    expectExtremesSurvive<float>(0x70003);
    expectExtremesSurvive<bool>(2);
    expectExtremesSurvive<std::int64_t>(0x1013);
    expectExtremesSurvive<std::uint64_t>(0x1013);
    for (const std::string& text : {std::string(), std::string("a\0\xFF", 3)}) {
        EXPECT_EQ(roundTrip(text, 0x1005).text(), text);
    }
    const std::vector<double> samples{1.5, -2.5, 3.5};
    EXPECT_EQ(roundTrip(samples, 0x1013).elements<double>(), samples);
}

TEST_F(ReadWrite, OtherClientsNumbersAreCutToTheirType) {
    EXPECT_EQ(received({-2.9, Tag::Int32}).as<std::int32_t>(), -2);
    EXPECT_EQ(received({200.0, Tag::Int8}).as<std::int8_t>(), -56);
    EXPECT_EQ(received({3e9, Tag::Int16}).as<std::int16_t>(), 0);
    EXPECT_EQ(received({4294967297.0, Tag::UInt8}).as<std::uint8_t>(), 1);
    EXPECT_EQ(received({-1.0, Tag::UInt32}).as<std::uint32_t>(), 0xFFFFFFFF);
    EXPECT_EQ(received({std::numeric_limits<double>::quiet_NaN(), Tag::Int32}).as<std::int32_t>(), INT32_MIN);
    EXPECT_EQ(received({1e300, Tag::Float}).as<float>(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(received(VarData::makeBitField(0x80000001)).as<std::uint32_t>(), 0x80000001);
}

TEST_F(ReadWrite, ATimeStampComesOnlyWhileItIsAskedFor) {
    const std::uint32_t refnum = connect({.timestamps = true});
    write(refnum, value);
    const Reading stamped = read(refnum, value);
    EXPECT_NEAR(stamped.timestamp.seconds, std::time(nullptr) + 2'082'844'800, 60);
    EXPECT_EQ(stamped.readFlagClear, 0);

    EXPECT_EQ(zu_vantor_qd_ChangeConnectionTimestampMode(refnum, 0), 0);
    const Reading plain = read(refnum, value);
    EXPECT_EQ(plain.timestamp.seconds, INT64_MIN);
    EXPECT_EQ(plain.timestamp.fraction, 0u);
    EXPECT_EQ(plain.readFlagClear, 1);
}

TEST_F(ReadWrite, AWarningDeliversTheValueAndAnErrorDoesNot) {
    const std::uint32_t refnum = connect();
    EXPECT_EQ(read(refnum, value).outcome, (Outcome{0x8BBB0006, 0}));
    EXPECT_EQ(value.as<double>(), 0.0) << "a variable without a value empties the variant";

    engine::publish(path, 7.0);
    const struct {
        std::uint64_t quality;
        std::int32_t code;
        Outcome outcome;
        double value;
    } cases[] = {
        {0, 0, {0, untouched}, 7},    {0x1, 0, {0x8BBB0000, 0}, 7},   {0, 12, {12, 0}, 7},
        {0, -5, {0xFFFFFFFB, 1}, -1}, {0x21, 0, {0x8BBB0005, 1}, -1},
    };
    for (const auto& expected : cases) {
        value.set(-1.0);
        engine::setQuality(path, expected.quality, expected.code);
        const Reading reading = read(refnum, value);
        EXPECT_EQ(reading.outcome, expected.outcome);
        EXPECT_EQ(reading.quality, expected.quality);
        EXPECT_EQ(value.as<double>(), expected.value);
    }
}

TEST_F(ReadWrite, AFailingReadIsAWarningUntilTheFirstStatus) {
    engine::pauseEvents(true);
    const std::uint32_t refnum = startConnecting({});
    engine::fail(Call::Read, code(0x80004005));
    const Reading early = read(refnum, value);
    EXPECT_EQ(early.outcome, (Outcome{0x8BBB000D, 0}));
    EXPECT_EQ(early.quality, 0x20000u);

    engine::pauseEvents(false);
    engine::awaitEvents();
    const Reading late = read(refnum, value);
    EXPECT_EQ(late.outcome, (Outcome{0x8BBB0005, 1}));
    EXPECT_EQ(late.quality, 0x20u);
    EXPECT_EQ(late.readFlagClear, 1);
}

TEST_F(ReadWrite, ABufferGivesItsValuesInOrderAndReportsOverflowAndRunningDry) {
    const std::uint32_t refnum = connect({.byteLimit = 1000, .valueLimit = 3});
    for (const double number : {1, 2, 3, 4}) engine::publish(path, number);
    const Statistics full = statistics(refnum, 1);
    EXPECT_EQ(full, (Statistics{3, 3, full[2], 1000}));
    EXPECT_GT(full[2], 0u);
    EXPECT_EQ(statistics(refnum, 7), (Statistics{0, 3, 0, 1000}));

    const std::pair<Outcome, double> reads[] = {{{0x8BBB003B, 0}, 2}, {{0}, 3}, {{0}, 4}, {{0x0ABC7002, 0}, 4}};
    for (const auto& [outcome, number] : reads) {
        EXPECT_EQ(read(refnum, value).outcome, outcome);
        EXPECT_EQ(value.as<double>(), number);
    }
}

TEST_F(ReadWrite, OnlyABlockingBufferedReadSkipsEntriesWithoutANewValue) {
    const std::uint32_t plain = connect({.valueLimit = 10});
    const std::uint32_t blocking = connect({.valueLimit = 10, .blockingRead = true});
    const std::uint32_t unbuffered = connect({.blockingRead = true});
    engine::publish(path, 1.0);
    for (const std::uint32_t refnum : {plain, blocking, unbuffered}) read(refnum, value);
    EXPECT_EQ(read(unbuffered, value).readFlagClear, 1);

    engine::setQuality(path, 0);
    engine::publish(path, 2.0);
    EXPECT_EQ(read(plain, value).readFlagClear, 1);
    EXPECT_EQ(value.as<double>(), 1.0);
    EXPECT_EQ(read(blocking, value).readFlagClear, 0);
    EXPECT_EQ(value.as<double>(), 2.0);
    EXPECT_EQ(read(blocking, value).outcome, (Outcome{0x0ABC7002, 0}));
}

TEST_F(ReadWrite, AWriteReportsOnlyWhatConcernsTheWriter) {
    engine::setQuality(path, 0x4, -5);
    const std::uint32_t refnum = connect();
    EXPECT_EQ(write(refnum, value), (Outcome{0x8BBB0005, 1})) << "it has never been connected";

    const std::pair<std::uint64_t, Outcome> cases[] = {
        {0, {0, 0}}, {0x301000000, {0, 0}}, {0x1, {0x8BBB0000, 0}}, {0x4, {0x8BBB0002, 1}}};
    for (const auto& [quality, outcome] : cases) {
        engine::setQuality(path, quality);
        engine::awaitEvents();
        EXPECT_EQ(write(refnum, value), outcome);
    }
    engine::fail(Call::Write, code(0x80070005));
    EXPECT_EQ(write(refnum, value), (Outcome{0x80070005, 1}));
    EXPECT_EQ(write(refnum, Variant(INT64_MAX)), (Outcome{0x80070005, 1}));
}

TEST_F(ReadWrite, AnOverflowingWriteBufferIsAWarning) {
    const std::uint32_t fewValues = connect({.valueLimit = 1});
    const std::uint32_t fewBytes = connect({.byteLimit = 1, .valueLimit = 10});
    engine::pauseSending(true);
    EXPECT_EQ(write(fewValues, value), (Outcome{0, 0}));
    EXPECT_EQ(write(fewValues, value), (Outcome{0x0ABC7003, 0}));
    EXPECT_EQ(write(fewBytes, value), (Outcome{0, 0}));
    EXPECT_EQ(write(fewBytes, value), (Outcome{0x0ABC7004, 0}));
    EXPECT_EQ(statistics(fewValues, 2)[0], 1u);

    engine::setQuality(path, 0x1000000);
    EXPECT_EQ(write(fewValues, value), (Outcome{0x0ABC7003, 0})) << "an error that writers are not told of hid it";
}

TEST_F(ReadWrite, AHostWithoutMemoryFailsTheCall) {
    const std::uint32_t refnum = connect();
    const Variant array(std::vector{1.0, 2.0});
    host::failNthAllocation(1);
    EXPECT_EQ(write(refnum, array), (Outcome{2, 1}));

    for (const Variant& written : {Variant("text"), Variant(std::vector{1.0, 2.0})}) {
        write(refnum, written);
        host::failNthAllocation(1);
        EXPECT_EQ(read(refnum, value).outcome, (Outcome{2, 1}));
    }
}

TEST_F(ReadWrite, ClusterFormsStoreCodeAndFlag) {
    const std::uint32_t refnum = connect();
    host::Error error(0, 99);
    std::uint64_t quality = untouched;
    QdTimestamp timestamp{};
    Variant result;
    zu_vantor_qd_Write(refnum, value.address(), &error);
    EXPECT_EQ(std::pair(+error.status, error.code), std::pair(0, 0));
    zu_vantor_qd_Read(refnum, result.address(), &quality, &timestamp, &error);
    EXPECT_EQ(std::pair(+error.status, error.code), std::pair(0, 0));
    EXPECT_EQ(result.as<double>(), -1.0);

    engine::setQuality(path, 0x1);
    zu_vantor_qd_Read(refnum, result.address(), &quality, &timestamp, &error);
    EXPECT_EQ(std::pair(+error.status, error.code), std::pair(0, code(0x8BBB0000)));
    zu_vantor_qd_Write(refnum + 1, value.address(), &error);
    EXPECT_EQ(std::pair(+error.status, error.code), std::pair(1, code(0x8ABC701C)));
}

TEST_F(ReadWrite, StatusQueriesFollowTheStacksEvents) {
    engine::pauseEvents(true);
    const std::uint32_t refnum = startConnecting({});
    // Quality, code, ever connected, connected now, subscription good.
    using State = std::tuple<std::uint64_t, std::uint32_t, int, int, int>;
    const auto state = [&] {
        std::uint64_t quality = untouched;
        std::uint32_t status = untouched;
        std::uint8_t ever = untouched;
        std::uint8_t now = untouched;
        host::Error error;
        EXPECT_EQ(zu_vantor_qd_GetQuality(refnum, &quality, &status), 0);
        EXPECT_EQ(zu_vantor_qd_IsConnectionSuccessful(refnum, &ever), 0);
        EXPECT_EQ(zu_vantor_qd_CurrentlyConnected(refnum, &now), 0);
        return State(quality, status, ever, now, zu_vantor_qd_IsSubscriptionGood(refnum, &error));
    };
    EXPECT_EQ(state(), State(0x20000, 0, 0, 0, 0));
    engine::pauseEvents(false);
    engine::awaitEvents();
    EXPECT_EQ(state(), State(0x40, 0, 1, 1, 1));
    engine::setQuality(path, 0x200001, 12);
    engine::awaitEvents();
    EXPECT_EQ(state(), State(0x200001, 12, 1, 0, 1));

    QdErrorStatusVector statuses{};
    EXPECT_EQ(zu_vantor_qd_GetCurrentErrorStatus(refnum, &statuses), 0);
    std::vector<Outcome> found;
    for (const QdErrorStatus& status : std::span(statuses.begin, statuses.end)) {
        found.push_back({static_cast<std::uint32_t>(status.code), status.isError});
    }
    hox::taskMemFree(statuses.begin);
    EXPECT_EQ(found, (std::vector<Outcome>{{12, 0}, {0x8BBB0011, 1}, {0x8BBB0000, 0}}));

    Outcome summary{};
    zu_vantor_qd_GetErrorClusterFromQuality(0x200001, 12, &summary.code, &summary.isError);
    zu_vantor_qd_GetErrorClusterFromQuality(0, 0, nullptr, nullptr);
    EXPECT_EQ(summary, (Outcome{0x8BBB0011, 1}));
}

TEST_F(ReadWrite, ChangingAModeKeepsTheOtherFlags) {
    const std::uint32_t refnum = connect({.access = forReading});
    EXPECT_EQ(zu_vantor_qd_ChangeConnectionReadWriteMode(refnum, 2), 0);
    EXPECT_EQ(flags(), 0x4C);
    EXPECT_EQ(zu_vantor_qd_ChangeConnectionTimestampMode(refnum, 9), 0);
    EXPECT_EQ(zu_vantor_qd_ChangeConnectionReadWriteMode(refnum, 1), 0);
    EXPECT_EQ(flags(), 0x47);

    for (const Call call : {Call::GetOptions, Call::SetOptions}) {
        engine::fail(call, -7);
        EXPECT_EQ(zu_vantor_qd_ChangeConnectionReadWriteMode(refnum, 3), -7);
        EXPECT_EQ(zu_vantor_qd_ChangeConnectionTimestampMode(refnum, 0), -7);
        engine::fail(call, 0);
    }
    EXPECT_EQ(flags(), 0x47);
}

TEST_F(ReadWrite, BadRefnumsAndArgumentsGiveTheirCodes) {
    const std::uint32_t good = connect();
    std::uint64_t quality = 0;
    std::uint32_t word = 0;
    std::uint8_t flag = 0;
    host::Error error(0, 99);
    for (const auto& [refnum, expected] : {std::pair(0u, 0x8ABC701D), {good + 1, 0x8ABC701C}, {~0u, 0x8ABC701C}}) {
        EXPECT_EQ(read(refnum, value).outcome, (Outcome{expected, 1}));
        EXPECT_EQ(write(refnum, value), (Outcome{expected, 1}));
        for (const std::int32_t result : {
                 zu_vantor_qd_GetQuality(refnum, &quality, &word),
                 zu_vantor_qd_CurrentlyConnected(refnum, &flag),
                 zu_vantor_qd_IsConnectionSuccessful(refnum, &flag),
                 zu_vantor_qd_GetBufferStats(refnum, 1, &word, &word, &word, &word),
                 zu_vantor_qd_ChangeConnectionReadWriteMode(refnum, 1),
                 zu_vantor_qd_ChangeConnectionTimestampMode(refnum, 1),
                 zu_vantor_qd_GetCurrentErrorStatus(refnum, nullptr),
             }) {
            EXPECT_EQ(result, code(expected));
        }
        EXPECT_FALSE(zu_vantor_qd_IsSubscriptionGood(refnum, &error));
        EXPECT_EQ(std::pair(+error.status, error.code), std::pair(0, 99));
    }

    EXPECT_EQ(zu_vantor_qd_CurrentlyConnected(good, nullptr), 1);
    EXPECT_EQ(zu_vantor_qd_GetBufferStats(0, 0, &word, &word, &word, &word), 1);
    EXPECT_EQ(zu_vantor_qd_ChangeConnectionReadWriteMode(0, 0), 1);
    EXPECT_EQ(zu_vantor_qd_GetBufferStats(good, 1, nullptr, nullptr, nullptr, nullptr), 0);
    engine::fail(Call::Statistics, -7);
    EXPECT_EQ(zu_vantor_qd_GetBufferStats(good, 1, &word, &word, &word, &word), -7);
}

TEST_F(ReadWrite, ASerialisedValueBecomesAVariantWithoutASession) {
    const auto convert = [&](const VarData& source, std::uint32_t missingBytes = 0) {
        std::vector<std::uint8_t> bytes(source.serializedSize(VarData::Form::Compact));
        hox::ByteWriter out(bytes);
        out.write<std::uint32_t>(bytes.size() - sizeof(std::uint32_t));
        source.serializeBody(out, VarData::Form::Compact);
        return zu_vantor_qd_SerializedVarDataToQdVariant(value.get(), bytes.data(), bytes.size() - missingBytes);
    };
    EXPECT_EQ(convert({-3.0, Tag::Int16}), 0);
    EXPECT_EQ(convert("text", 1), code(0x8ABC7014));
    EXPECT_EQ(convert(VarData()), code(0x8BBB0006));
    EXPECT_EQ(value.as<std::int16_t>(), -3);
    EXPECT_EQ(engine::liveSessions(), 0);
}

} // namespace
} // namespace zu::test
