#include "zu/hox/osdep/LocalHost.h"

#include "tests/support/Expect.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/osdep/HostInfo.h"
#include "zu/hox/osdep/HostLookup.h"
#include "zu/hox/osdep/NameResolution.h"

#include <windows.h>

namespace zu::hox::osdep {
namespace {

using namespace test;

constexpr auto ip = IPAddress::parse;
constexpr const wchar_t* orlixKey = LR"(Software\Kestrova\Orlix)";
constexpr const wchar_t* tcpipKey = LR"(SYSTEM\CurrentControlSet\Services\Tcpip\Parameters)";
const std::vector<std::uint8_t> hardware = {0x00, 0x1A, 0x2B, 0xFF, 0x04, 0xE5};

TEST(LocalHost, KnowsThisMachineOnTheRealNetwork) {
    if (ranInAFreshProcess()) return;
    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = std::size(computer);
    ASSERT_TRUE(GetComputerNameW(computer, &size));
    for (const wchar_t* name : {L"LocalHost", L"127.0.0.1", L"127.8.9.10", L"::1", GetLocalHostName().c_str(),
                                const_cast<const wchar_t*>(CharLowerW(computer))}) {
        EXPECT_TRUE(IsLocalMachine(name)) << name;
    }
    for (const AdapterAddress& own : HostInfo(true).adapterAddresses()) EXPECT_TRUE(IsLocalHost(own.address));
    EXPECT_TRUE(HostLookup(String("localhost")).firstAddress().isLoopback());

    EXPECT_FALSE(IsLocalHost({}));
    EXPECT_FALSE(IsLocalMachine(L""));
    EXPECT_FALSE(IsLocalMachine(L"198.51.100.1"));
    EXPECT_FALSE(IsLocalMachine(WString(L"localhost\0x", 11)));
    EXPECT_TRUE(IsLocalMachine(L"127.0.0." + WString(504, L'0')));
    EXPECT_FALSE(IsLocalMachine(L"127.0.0." + WString(505, L'0')));
}

TEST(LocalHost, TakesItsNameAndDomainFromTheRegistry) {
    PrivateRegistry registry;
    const WString first = GetLocalHostName();
    registry.set(orlixKey, L"MachineName", L"Plant");
    EXPECT_EQ(LookupLocalHostName(true).view(), L"Plant");
    for (const auto& [domain, full] : {std::pair(L"lan", L"Plant.lan"), {L".lan", L"Plant.lan"}, {L"", L"Plant."}}) {
        registry.set(tcpipKey, L"Domain", domain);
        EXPECT_EQ(LookupLocalHostName(true).view(), full);
    }
    EXPECT_EQ(LookupLocalHostName(false).view(), L"Plant");
    EXPECT_EQ(GetFullyQualifiedName(L"a.b").view(), L"a.b");
    EXPECT_EQ(GetLocalHostName(), first);
}

/// A machine named "plant" with the address 192.0.2.1, in a folder of its own.
class OnFakeNetwork : public testing::Test {
protected:
    OnFakeNetwork() {
        std::filesystem::current_path(folder.path());
        registry.set(orlixKey, L"MachineName", L"plant");
        network.adapters = {{6, hardware, {"192.0.2.1"}}};
        network.hosts = {{"plant", {"2001:db8::1", "192.0.2.1"}}, {"far", {"2001:db8::9", "192.0.2.9"}}};
    }
    ~OnFakeNetwork() override { std::filesystem::current_path(previousFolder); }

    const std::filesystem::path previousFolder = std::filesystem::current_path();
    TemporaryFolder folder;
    PrivateRegistry registry;
    FakeNetwork network;
};

using HostInfoCache = OnFakeNetwork;
using NameResolution = OnFakeNetwork;

TEST_F(HostInfoCache, ListsTheRealAddressesOfEthernetAndWirelessAdapters) {
    network.adapters = {{6, hardware, {"0.0.0.0", "255.255.255.255", "::", "no address"}},
                        {23, hardware, {"192.0.2.2"}},
                        {6, {1, 2, 3, 4, 5, 6, 7, 8}, {"192.0.2.3"}},
                        {71, hardware, {"192.0.2.4", "fe80::4"}}};
    EXPECT_EQ(HostInfo(true).adapterAddresses(), (std::vector<AdapterAddress>{{ip("192.0.2.4"), L"00:1A:2B:FF:04:E5"},
                                                                              {ip("fe80::4"), L"00:1A:2B:FF:04:E5"},
                                                                              {ip("127.0.0.1"), L"00:00:00:00:00:00"},
                                                                              {ip("::1"), L"00:00:00:00:00:00"}}));
}

TEST_F(HostInfoCache, AsksForAdaptersOncePerTimeOutAndKeepsThemThroughAFailure) {
    HostInfo patient(true);
    folder.write("orlix.ini", "[Shared]\nLocalAdapterCacheTimeoutSeconds=0");
    HostInfo eager(true);
    for (HostInfo* info : {&patient, &eager}) EXPECT_TRUE(info->isLocalAddress(ip("192.0.2.1")));

    network.adapters.push_back({6, hardware, {"192.0.2.2"}});
    EXPECT_FALSE(patient.isLocalAddress(ip("192.0.2.2")));
    EXPECT_TRUE(eager.isLocalAddress(ip("192.0.2.2")));

    network.adapters.clear();
    EXPECT_TRUE(eager.isLocalAddress(ip("192.0.2.2")));
    EXPECT_FALSE(eager.isLocalAddress(ip("2001:db8::1")));
    EXPECT_TRUE(HostInfo(true).isLocalAddress(ip("2001:db8::1"))) << "without adapters, its name's addresses serve";
}

TEST_F(HostInfoCache, ClassifiesANameOnceAndRemembersFiftyStrangers) {
    folder.write("orlix.ini", "[Shared]\nLocalAdapterCacheTimeoutSeconds=0");
    network.hosts["alias"] = {"192.0.2.9", "192.0.2.1"};
    network.hosts["loop"] = {"127.0.0.2"};
    HostInfo info(true);
    const auto classify = [&] {
        for (const wchar_t* name : {L"PLANT", L"plant.example", L"alias", L"loop"}) EXPECT_TRUE(info.isLocalName(name));
        for (const wchar_t* name : {L"far", L"unknown"}) EXPECT_FALSE(info.isLocalName(name));
    };
    classify();
    for (int i = 0; i < 48; ++i) info.isLocalName(std::to_wstring(i).c_str());
    network.lookups = network.adapterQueries = 0;
    classify();
    EXPECT_EQ(network.lookups + network.adapterQueries, 0);

    for (const wchar_t* name : {L"one too many", L"unknown", L"far"}) info.isLocalName(name);
    EXPECT_EQ(network.lookups, 2);
}

TEST_F(HostInfoCache, AsksNothingWithoutTheNetwork) {
    HostInfo info(false);
    EXPECT_TRUE(info.isLocalName(L"plant"));
    EXPECT_FALSE(info.isLocalName(L"plant.example"));
    EXPECT_TRUE(info.isLocalAddress(ip("::1")));
    EXPECT_FALSE(info.isLocalAddress(ip("192.0.2.1")));
    EXPECT_EQ(network.lookups + network.adapterQueries, 0);
}

TEST_F(NameResolution, PrefersIPv4AndMapsThisMachineToLoopback) {
    if (ranInAFreshProcess()) return;
    network.hosts["odd"] = {"no address", "2001:db8::7"};
    const struct {
        const wchar_t* name;
        bool localToLoopback, preferIPv4;
        const char* address;
    } cases[] = {
        {L"far", true, true, "192.0.2.9"},
        {L"far", true, false, "2001:db8::9"},
        {L"odd", true, true, "2001:db8::7"},
        {L"plant", true, false, "127.0.0.1"},
        {L"localhost", false, false, "192.0.2.1"},
        {L"192.0.2.1", false, true, "192.0.2.1"},
        {L"192.0.2.1", true, false, "127.0.0.1"},
        {L"::1", true, true, "127.0.0.1"},
        {L"::1", true, false, "::1"},
    };
    for (const auto& [name, localToLoopback, preferIPv4, address] : cases) {
        EXPECT_EQ(GetRemoteHostAddress(name, localToLoopback, preferIPv4), ip(address)) << name;
    }
    EXPECT_THROW(GetRemoteHostAddress(L"odd", true, false), NotResolvedException);
    EXPECT_EQ(HostLookup(String("far"), 0x2).addresses(), std::vector{ip("192.0.2.9")});

    EXPECT_EQ(GetRemoteHostAddress(L"::ffff:10.0.0.1"), 0x0100000Au);
    for (const wchar_t* name : {L"", L"unknown", L"odd", L"255.255.255.255"}) {
        EXPECT_THROW(GetRemoteHostAddress(name), NotResolvedException) << name;
    }
}

TEST_F(NameResolution, NamesTheHostOfAnAddress) {
    registry.set(tcpipKey, L"Domain", L"lan");
    EXPECT_EQ(GetRemoteHostName("127.0.0.1", false).view(), "plant");
    EXPECT_EQ(GetRemoteHostName("192.0.2.9", false).view(), "far");
    EXPECT_EQ(GetRemoteHostName("::ffff:192.0.2.9", true).view(), "far.lan");
    for (const String& text :
         std::vector<String>{"", "far", "192.0.2.8", "2001:db8::9", "127.0.0." + String(505, '0')}) {
        EXPECT_THROW(GetRemoteHostName(text, false), NotResolvedException) << text.c_str();
    }
}

} // namespace
} // namespace zu::hox::osdep
