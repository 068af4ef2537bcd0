#include "zu/hox/Base64.h"

#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

using namespace test;

TEST(Base64, PadsTheLastGroupAndReadsItBack) {
    for (const auto& [hex, text] :
         {std::pair{"", ""}, {"4D", "TQ=="}, {"4D 61", "TWE="}, {"FB FF 00 4D 61 6E 80", "+/8ATWFugA=="}}) {
        EXPECT_EQ(base64Encode(fromHex(hex)).view(), text);
        EXPECT_EQ(toHex(asBytes(base64Decode(text).view())), hex);
    }
}

TEST(Base64, RefusesMalformedText) {
    for (const char* text : {"TWE", "T=E=", "T===", "====", "TW=E", "TWE=TWE=", "TW E",
                             "TW\xE9"
                             "E"}) {
        EXPECT_THROW(base64Decode(text), exception::DeserializationError) << text;
    }
}

} // namespace
} // namespace zu::hox
