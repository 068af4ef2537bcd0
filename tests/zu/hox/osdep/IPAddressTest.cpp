#include "zu/hox/osdep/IPAddress.h"

#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"

#include <ws2tcpip.h>

namespace zu::hox::osdep {
namespace {

using namespace exception;
using namespace test;

constexpr auto ip = IPAddress::parse;

TEST(IPAddress, ParsesBothFamilies) {
    const char* const cases[][2] = {
        {"", ""},
        {"192.168.000.1", "C0A80001"},
        {"::", "00000000 00000000 00000000 00000000"},
        {"::1", "00000000 00000000 00000000 00000001"},
        {"Fe80::", "FE800000 00000000 00000000 00000000"},
        {"1:2::a:bcd%12", "00010002 00000000 00000000 000A0BCD"},
        {"1:2:3:4:5:6:7:8", "00010002 00030004 00050006 00070008"},
        {"::ffff:1.2.3.4", "00000000 00000000 0000FFFF 01020304"},
        {"1:2:3:4:5:6:1.2.3.4", "00010002 00030004 00050006 01020304"},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(toHex(ip(text).bytes()), toHex(fromHex(bytes))) << text;
    EXPECT_EQ(IPAddress::tryParse(WString(L"fe80::1%12"))->scopeId(), 12u);
}

TEST(IPAddress, RefusesMalformedAndOverlongTexts) {
    for (const char* text :
         {"host", "192.168.0", "1..2.3", "256.1.1.1", "1.2.3.4.5", "1.2.3.-1", "1.2.3.4 ", "1:2", ":::", "1::2::3",
          "1:2:3:4:5:6:7", "1:2:3:4:5:6:7:8:9", "::g", "::12345", "::1%", "::1%x", "1:2:3:4:5:6:7:1.2.3.4",
          "1:2:3::4:5:1.2.3.4:1.2.3.4", "1.1.1.1:2.2.2.2:3.3.3.3:4.4.4.4:5.5.5.5::6.6.6.6"}) {
        EXPECT_FALSE(IPAddress::tryParse(String(text))) << text;
    }
    EXPECT_THROW(ip("host"), InvalidArgument);
}

TEST(IPAddress, OrdersByFamilyThenBytesAndIgnoresTheScope) {
    const char* const ascending[] = {"", "0.0.0.0", "1.0.0.200", "200.0.0.1", "::", "::1", "ff02::1"};
    for (const auto& a : ascending) {
        for (const auto& b : ascending) EXPECT_EQ(IPAddress::compare(ip(a), ip(b)), (&a > &b) - (&a < &b)) << a << b;
    }
    EXPECT_EQ(ip("::1%5"), ip("::1"));
}

TEST(IPAddress, ClassifiesAndConvertsToIPv4) {
    const struct {
        const char* text;
        bool loopback, any, broadcast;
        const char* ipv4;
    } cases[] = {
        {"", false, false, false, nullptr},
        {"127.9.9.9", true, false, false, "127.9.9.9"},
        {"0.0.0.0", false, true, false, "0.0.0.0"},
        {"255.255.255.255", false, false, true, "255.255.255.255"},
        {"::1", true, false, false, "127.0.0.1"},
        {"::", false, true, false, "0.0.0.0"},
        {"ff02::1", false, false, true, "255.255.255.255"},
        {"::ffff:10.0.0.1", false, false, false, "10.0.0.1"},
        {"7f00::1", false, false, false, nullptr},
    };
    for (const auto& [text, loopback, any, broadcast, ipv4] : cases) {
        SCOPED_TRACE(text);
        IPAddress address = ip(text);
        EXPECT_EQ(std::tuple(address.isLoopback(), address.isAny(), address.isBroadcast()),
                  std::tuple(loopback, any, broadcast));
        EXPECT_EQ(address.toIPv4(), ipv4 != nullptr);
        EXPECT_EQ(address, ip(ipv4 ? ipv4 : text));
    }
    EXPECT_EQ(ip("1.2.3.4").asIPv4(), 0x04030201u);
    EXPECT_THROW(ip("::1").asIPv4(), InvalidOperation);
}

TEST(IPAddress, ChecksTheFamilyAndSizeOfRawInput) {
    EXPECT_THROW(IPAddress::fromBytes({}, IPAddress::Family::None), InvalidArgument);
    EXPECT_THROW(IPAddress::fromBytes(Bytes(16), IPAddress::Family::IPv4), InvalidArgument);

    sockaddr_in6 record{};
    record.sin6_flowinfo = 0x04030201;
    record.sin6_addr.s6_addr[15] = 9;
    record.sin6_scope_id = 5;
    const auto read = [&](short family, std::size_t length) {
        record.sin6_family = family;
        return IPAddress::fromSockaddr(reinterpret_cast<const sockaddr*>(&record), length);
    };
    EXPECT_TRUE(read(0, 2).empty());
    EXPECT_EQ(read(2, 16), ip("1.2.3.4"));
    EXPECT_EQ(read(23, 28), ip("::9"));
    EXPECT_EQ(read(23, 28).scopeId(), 5u);
    EXPECT_THROW(read(2, 15), InvalidArgument);
    EXPECT_THROW(read(23, 27), InvalidArgument);
    EXPECT_THROW(read(6, 28), InvalidArgument);
}

} // namespace
} // namespace zu::hox::osdep
