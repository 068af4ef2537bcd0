#include "orlix/bxstatic/VarData.h"
#include "tests/support/ConnectionTest.h"
#include "tests/support/HostOfThisThread.h"
#include "zu/hox/osdep/LocalHost.h"

#include <tuple>

#include <windows.h>

namespace zu::test {
namespace {

using orlix::ItemStatus;

class Connect : public ConnectionTest {
protected:
    /// The flags, the byte limit, the value limit and the option byte of the newest connection.
    using Options = std::tuple<int, std::uint32_t, std::uint32_t, int>;

    Options options() const {
        orlix::OrlixItemOptions options{.validMask = 0x71};
        engine::newestItem(path)->getOptions(options);
        return {options.flags, options.byteLimit, options.valueLimit, options.optionByte};
    }

    /// By the form that registers a clean-up procedure.
    static std::uint32_t connectTo(const char* url, host::Error& error) {
        return zu_vantor_qd_Connect(url, &no, &no, &noOccurrence, &error);
    }

    static std::int64_t timesFired(std::uint32_t occurrence) {
        engine::awaitEvents();
        return host::timesFired(occurrence);
    }

    static constexpr std::uint8_t no = 0;
    static constexpr std::uint8_t yes = 9;
    static constexpr std::uint32_t noOccurrence = 0;
    const std::uint32_t occurrence = host::newOccurrence();
};

TEST_F(Connect, EachFormAsksTheStackForItsOwnOptions) {
    host::Error error(0, 5);
    std::uint32_t refnum = 0;
    std::uint32_t isError = 0;

    EXPECT_EQ(zu_vantor_qd_Connect(url.c_str(), &yes, &no, &noOccurrence, &error), 1u);
    EXPECT_EQ(options(), Options(0x47, 0xFFFFFFFF, 1, 1));
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(zu_vantor_qd_ConnectBuffered(url.c_str(), &no, &yes, 500, 20, &yes, &noOccurrence, &error), 2u);
    EXPECT_EQ(options(), Options(0x0C, 500, 20, 1));
    EXPECT_EQ(zu_vantor_qd_Connect2(url.c_str(), yes, yes, 600, 30, 9, 0, &refnum, &isError), 0);
    EXPECT_EQ(options(), Options(0x0E, 600, 30, 9));
    EXPECT_EQ(zu_vantor_qd_ConnectForBlockingRead(url.c_str(), no, no, 700, 40, 0, 0, &refnum, &isError), 0);
    EXPECT_EQ(options(), Options(0x45, 700, 40, 0));
    EXPECT_EQ(zu_vantor_qd_Connect3(url.c_str(), no, 3, 800, 50, 2, 0, 0, no, &refnum, &isError), 0);
    EXPECT_EQ(options(), Options(0x4D, 800, 50, 2));
    EXPECT_EQ(refnum, 5u);

    // Only the two cluster forms end with the program.
    host::stopProgram();
    EXPECT_EQ(engine::liveItems(), 3);
    EXPECT_EQ(zu_vantor_qd_Disconnect2(2), code(0x8ABC701C));
    EXPECT_EQ(zu_vantor_qd_Disconnect2(3), 0);
}

TEST_F(Connect, CompletesTheUrl) {
    const std::wstring here = L"\\\\" + std::wstring(hox::osdep::GetLocalHostName().view());
    const std::pair<const char*, std::wstring> cases[] = {
        {R"(\\far\proc\a.b)", LR"(\\far\proc\a.b)"},
        {R"(\\.\proc\var)", here + LR"(\proc\var)"},
        {"var", here + LR"(\System\var)"},
        {R"(\folder\'x.y')", here + LR"(\System\folder\'x.y')"},
        {R"(..\..\..\var)", here + LR"(\System\var)"},
        {R"(\..\var)", here + LR"(\System\var)"},
        {"caf\xE9", here + L"\\System\\caf\u00E9"},
    };
    for (const auto& [given, completed] : cases) {
        host::Error error;
        EXPECT_NE(connectTo(given, error), 0u) << given;
        EXPECT_EQ(engine::lastPath(), completed);
    }
}

TEST_F(Connect, AFailureGivesItsCodeAndLeavesNothingBehind) {
    const auto expectFailure = [&](const char* given, std::uint32_t expected) {
        host::Error error;
        EXPECT_EQ(connectTo(given, error), 0u);
        EXPECT_EQ(error.status, 1);
        EXPECT_EQ(error.code, code(expected)) << (given ? given : "null");
        EXPECT_EQ(engine::liveItems(), 0);
        EXPECT_EQ(host::cleanupProcedures(), 0u);
    };
    for (const char* tooShort : {R"(\\far\proc)", R"(\\.\proc)", R"(\)", R"(..\)", ""}) {
        expectFailure(tooShort, 0x8ABC700F);
    }
    expectFailure(nullptr, 0x8ABC700F);
    expectFailure(R"(\\\x)", 0x8ABC7004);
    for (const engine::Call call : {engine::Call::AddItem, engine::Call::QueryItem}) {
        engine::fail(call, code(0x80070005));
        expectFailure(url.c_str(), 0x80070005);
        engine::fail(call, 0);
    }

    std::uint32_t refnum = untouched;
    std::uint32_t isError = 0;
    EXPECT_EQ(zu_vantor_qd_Connect3(url.c_str(), no, 0, 0, 0, 0, 0, 0, no, &refnum, &isError), 1);
    EXPECT_EQ(refnum, 0u);
    EXPECT_EQ(isError, 1u);
    EXPECT_EQ(connect(), 1u);
}

TEST_F(Connect, ClusterFormsDoNothingAfterAnError) {
    const std::uint32_t refnum = connect();
    host::Error error(2, 1234);
    host::Variant value(1.5);
    std::uint64_t quality = untouched;
    QdTimestamp timestamp{};

    EXPECT_EQ(connectTo(url.c_str(), error), 0u);
    zu_vantor_qd_Write(refnum, value.address(), &error);
    zu_vantor_qd_Read(refnum, value.address(), &quality, &timestamp, &error);
    EXPECT_FALSE(zu_vantor_qd_IsSubscriptionGood(refnum, &error));
    zu_vantor_qd_Disconnect(refnum, &error);

    EXPECT_EQ(error.status, 2);
    EXPECT_EQ(error.code, 1234);
    EXPECT_EQ(quality, untouched);
    EXPECT_TRUE(engine::valueOf(path).isNull());
    EXPECT_EQ(engine::liveItems(), 1);
}

TEST_F(Connect, DisconnectingWithdrawsTheCleanupProcedureAndFreesTheRefnum) {
    host::Error error;
    const std::uint32_t refnum = connectTo(url.c_str(), error);
    EXPECT_EQ(host::cleanupProcedures(), 1u);

    zu_vantor_qd_Disconnect(refnum, &error);
    EXPECT_EQ(error.status, 0);
    EXPECT_EQ(host::cleanupProcedures(), 0u);
    EXPECT_EQ(engine::liveItems(), 0);

    zu_vantor_qd_Disconnect(refnum, &error);
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.code, code(0x8ABC701C));
    EXPECT_EQ(zu_vantor_qd_Disconnect2(0), code(0x8ABC701D));
    EXPECT_EQ(connect(), refnum);
}

TEST_F(Connect, AReadOccurrenceFiresOnceWithTheFirstValue) {
    engine::setQuality(path, 0x60);
    connect({.access = forReading, .timestamps = true, .readOccurrence = occurrence});
    engine::setQuality(path, 0);
    EXPECT_EQ(timesFired(occurrence), 0);

    engine::publish(path, 1.0);
    EXPECT_EQ(timesFired(occurrence), 1);
    engine::publish(path, 2.0);
    engine::setQuality(path, 0x40);
    EXPECT_EQ(timesFired(occurrence), 1);
}

TEST_F(Connect, BothOccurrencesFireForAVariableWithoutAValueEvenBeforeTheStackHasReturned) {
    engine::deliverEventsEarly(true);
    const std::uint32_t writable = host::newOccurrence();
    const std::uint32_t refnum = startConnecting({.readOccurrence = occurrence, .writeOccurrence = writable});

    EXPECT_EQ(host::timesFired(occurrence), 1);
    EXPECT_EQ(host::timesFired(writable), 1);
    std::uint8_t successful = 0;
    EXPECT_EQ(zu_vantor_qd_IsConnectionSuccessful(refnum, &successful), 0);
    EXPECT_EQ(successful, 1);
}

TEST_F(Connect, AWriteOccurrenceFiresOnceWhenStatusAndQualityAreGoodTogether) {
    for (const bool statusComesLast : {false, true}) {
        const std::uint32_t writable = host::newOccurrence();
        std::uint32_t refnum = 0;
        std::uint32_t isError = 0;
        engine::setQuality(path, 0x20);
        zu_vantor_qd_Connect2(url.c_str(), no, yes, 0, 0, 0, writable, &refnum, &isError);
        engine::setStatus(path, statusComesLast ? ItemStatus::Disconnected : ItemStatus::Connecting);
        engine::setQuality(path, 0);
        engine::setQuality(path, 0, -1);

        // A status that the library does not know changes nothing.
        statusComesLast ? engine::setQuality(path, 0) : engine::setStatus(path, ItemStatus::Connected);
        engine::setStatus(path, ItemStatus{3});
        EXPECT_EQ(timesFired(writable), 0);
        statusComesLast ? engine::setStatus(path, ItemStatus::Connected) : engine::setQuality(path, 0);
        EXPECT_EQ(timesFired(writable), 1);

        engine::setStatus(path, ItemStatus::Disconnected);
        engine::setStatus(path, ItemStatus::Connected);
        EXPECT_EQ(timesFired(writable), 1);
    }
}

TEST_F(Connect, ABlockingReadIsWokenByEveryValueAndEveryBadQualityAfterAGoodOne) {
    std::uint32_t refnum = 0;
    std::uint32_t isError = 0;
    engine::setQuality(path, 0x20);
    zu_vantor_qd_ConnectForBlockingRead(url.c_str(), yes, no, 0, 0, 0, occurrence, &refnum, &isError);
    EXPECT_EQ(timesFired(occurrence), 0);

    engine::setQuality(path, 0x40);
    engine::setQuality(path, 0x40);
    EXPECT_EQ(timesFired(occurrence), 1);
    engine::publish(path, 1.0);
    engine::publish(path, 2.0);
    engine::touch(path);
    EXPECT_EQ(timesFired(occurrence), 3);
    engine::setQuality(path, 0x20);
    engine::setQuality(path, 0, -1);
    engine::setQuality(path, 0);
    EXPECT_EQ(timesFired(occurrence), 5);
}

TEST_F(Connect, AnOccurrenceGoesToTheModuleOfTheThreadThatConnected) {
    const HostOfThisThread onlyHere;
    connect({.readOccurrence = occurrence});
    EXPECT_EQ(host::timesFired(occurrence), 1);
}

TEST_F(Connect, TheReceiverAnswersToItsOwnInterfaces) {
    connect();
    orlix::IOrlixRealTimeReceiver* const receiver = engine::lastReceiver();
    const std::uint32_t references = receiver->AddRef();
    void* result = nullptr;
    for (const wchar_t* id : {L"{00000000-0000-0000-C000-000000000046}", L"{75D367BA-8890-4169-BA8B-ACFC7E82A0E6}",
                              L"{090FF7B4-FFA4-11D0-AA93-00A0249EA99A}"}) {
        EXPECT_EQ(receiver->QueryInterface(hox::Guid(id), &result), 0);
        EXPECT_EQ(result, receiver);
        EXPECT_EQ(receiver->Release(), references);
    }
    EXPECT_EQ(receiver->QueryInterface(hox::Guid(), &result), code(0x80004002));
    EXPECT_EQ(result, nullptr);
    receiver->Release();
}

} // namespace
} // namespace zu::test
