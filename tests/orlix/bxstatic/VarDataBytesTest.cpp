#include "tests/orlix/bxstatic/Values.h"
#include "tests/support/Expect.h"
#include "tests/support/TaskAllocations.h"

namespace zu::test {
namespace {

using hox::exception::BufferOverflow;
using hox::exception::DeserializationError;
using Form = VarData::Form;
using Kind = VarData::Kind;
using VarDataBytes = ValueTest;

void expectBody(const VarData& value, Form form, std::string_view body) {
    SCOPED_TRACE(body);
    Bytes bytes = fromHex(body);
    const std::string spelt = toHex(bytes);
    EXPECT_EQ(bodyOf(value, form), spelt);
    EXPECT_EQ(value.payloadSize(form), bytes.size() - 4);
    EXPECT_EQ(value.serializedSize(form), bytes.size() + 4);

    bytes.push_back(0xEE);
    std::uint32_t consumed = 0;
    EXPECT_EQ(bodyOf(VarData::deserialize(bytes, form, &consumed), form), spelt);
    EXPECT_EQ(consumed, bytes.size() - 1);
}

TEST_F(VarDataBytes, MostKindsAreTheSameInBothForms) {
    const std::uint16_t descriptor[] = {4, 0x21};
    const std::pair<VarData, std::string_view> cases[] = {
        {true, "02000000 01"},
        {{2.0, VarData::Tag::Int16}, "03000200 0000000000000040"},
        {valueOf("04000000 0102030405060708"), "04000000 0102030405060708"},
        {"on", "05100000 02000000 6F6E"},
        {"", "05100000 00000000"},
        {vectorOf({true, L"a\u20AC"}), "07300000 02000000 0200000001 06100000 02000000 6100AC20"},
        {VarData::makeRaw(fromHex("00 FF")), "09100000 02000000 00FF"},
        {dictionaryOf({{10.0, true}, {30.0, false}}),
         "0C100000 02000000 030000000000000000002440 0200000001 030000000000000000003E40 0200000000"},
        {VarData(hox::AbsTime{0x0200000001, 0x0400000003}), "0F100000 01000000 02000000 03000000 04000000"},
        {VarData::makeHostVariant(descriptor, fromHex("01")), "12100000 02000000 04002100 01000000 01"},
        {VarData(hox::FlexData(std::int64_t{-2})), "13100000 0E000000 0004 FEFFFFFFFFFFFFFF"},
        {vectorOf({}), "07300000 00000000"},
    };
    for (const auto& [value, body] : cases) {
        for (const Form form : {Form::Full, Form::Compact}) expectBody(value, form, body);
    }
}

TEST_F(VarDataBytes, TheCompactFormDropsWhatMeansNothing) {
    const std::tuple<VarData, std::string_view, std::string_view> cases[] = {
        {{}, "01000000 0000000000000000", "01000000"},
        {valueOf("0B000500 0102030405060708"), "0B000500 0102030405060708", "0B000500"},
        {valueOf("0D000000 0102030405060708"), "0D000000 0102030405060708", "0D000000 01020304"},
        {valueOf("0A100000 0100 0200 010000000000000000000000"), "0A100000 0100 0200 010000000000000000000000",
         "0A100000 0100 0200 01000000"},
        {VarData::makeEmpty(Kind::Cell), "0A100000 0000 0000 010000000000000000000000", "0A100000 0000 0000 01000000"},
        {VarData::makeEmpty(Kind{5}), "01000000 0000000000000000", "01000000"},
        {VarData::makeEmpty(Kind{0x1007}), "01000000 0000000000000000", "01000000"},
    };
    for (const auto& [value, full, compact] : cases) {
        expectBody(value, Form::Full, full);
        expectBody(value, Form::Compact, compact);
    }
}

TEST_F(VarDataBytes, ReadingNormalisesWhatOthersMayWrite) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"02000000 7F", "02000000 01"},
        {"0510FFFF 01000000 61", "05100000 01000000 61"},
        {"1010FFFF 0100000000000000 0200000000000000", "1010FFFF 0100000000000000 0200000000000000"},
        {"0C100000 02000000 0200000001 0200000000 0200000001 0200000001", "0C100000 01000000 0200000001 0200000001"},
        // The skipped length, 0x80000001 * 2 * 1, wraps to 2.
        {"07300000 02000000 0E100000 01000080 02000000 01000000 AAAA 0200000001",
         "07300000 02000000 010000000000000000000000 0200000001"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(bodyOf(valueOf(read)), toHex(fromHex(written)));

    const VarData empties[] = {valueOf("06100000 00000000"), valueOf("09100000 00000000"), valueOf("07300000 00000000"),
                               valueOf("0A100000 0000 0000 010000000000000000000000")};
    EXPECT_EQ(payloads.live, 0);
}

TEST_F(VarDataBytes, RefusesUnknownKindsAndUnbackedLengths) {
    for (const auto body :
         {"010000", "05000000 0000000000000000", "07100000 00000000", "09100000 FFFFFFFF 0000", "06100000 00000080",
          "07300000 FFFFFFFF 05100000 01000000 61", "13100000 06000000 0020", "0E100000 01000000 01000000 01000000"}) {
        SCOPED_TRACE(body);
        const Bytes bytes = fromHex(body);
        std::uint32_t consumed = 99;
        EXPECT_EQ(messageOf<DeserializationErrorException>([&] { VarData::deserialize(bytes, Form::Full, &consumed); }),
                  "VarData deserialization error");
        EXPECT_EQ(consumed, 0u);

        hox::ByteReader in(bytes);
        EXPECT_THROW(VarData::deserializeBody(in, Form::Full), DeserializationError);
        EXPECT_EQ(in.remaining(), bytes.size());
    }
}

TEST_F(VarDataBytes, RefusesMoreThan256LevelsOfAnyContainer) {
    for (const std::string level : {"07300000 01000000", "0A100000 01000000", "0C100000 01000000 0200000001"}) {
        std::string body = "0200000001";
        for (int depth = 0; depth < 256; ++depth) body.insert(0, level);
        EXPECT_EQ(bodyOf(valueOf(body)), toHex(fromHex(body)));
        EXPECT_THROW(valueOf(level + body), DeserializationErrorException);
    }
}

TEST_F(VarDataBytes, TheSizedFormStepsOverItsDeclaredLength) {
    const Bytes longer = fromHex("07000000 0200000001 AAAA EE"), shorter = fromHex("01000000 0200000001"),
                unbacked = fromHex("06000000 0200000001");
    hox::ByteReader a(longer), b(shorter), c(unbacked);
    EXPECT_TRUE(VarData::deserializeSized(a, Form::Compact).toBool());
    EXPECT_EQ(a.remaining(), 1u);
    EXPECT_TRUE(VarData::deserializeSized(b, Form::Compact).toBool());
    EXPECT_EQ(b.remaining(), 4u);
    EXPECT_THROW(VarData::deserializeSized(c, Form::Compact), DeserializationError);
}

TEST_F(VarDataBytes, ABodyThatDoesNotFitIsNotBegun) {
    Bytes room(9);
    hox::ByteWriter out(room);
    EXPECT_THROW(VarData("on").serializeBody(out, Form::Full), BufferOverflow);
    VarData(true).serializeBody(out, Form::Full);
    EXPECT_EQ(toHex(room), "02 00 00 00 01 00 00 00 00");
}

TEST_F(VarDataBytes, AValueOf4GigabytesIsLeftOut) {
    const VarData megabyte = std::string_view(std::string(1 << 20, 'x'));
    VarData inner;
    for (std::uint32_t index = 0; index < 4096; ++index) inner.setElement(index, megabyte);
    const VarData huge = vectorOf({true, inner});

    hox::ByteBuffer buffer(fromHex("AA"));
    EXPECT_EQ(huge.serializedSize(Form::Full), 0u);
    EXPECT_FALSE(huge.serializeTo(buffer, Form::Full));
    EXPECT_EQ(toHex(buffer.view()), "AA");
}

TEST_F(VarDataBytes, RunningOutOfMemoryLeavesTheBufferAsItWas) {
    const VarData value = dictionaryOf({{true, VarData::makeDictionary()}});
    hox::ByteBuffer buffer(fromHex("AA"));
    for (std::int64_t n = 1; buffer.size() == 1; ++n) {
        TaskAllocations allocations;
        allocations.failNth(n);
        try {
            ASSERT_TRUE(value.serializeTo(buffer, Form::Full));
        } catch (const std::bad_alloc&) {
            ASSERT_EQ(buffer.size(), 1u);
        }
    }
    EXPECT_EQ(toHex(buffer.view()), toHex(fromHex("AA 0C100000 01000000 0200000001 0C100000 00000000")));
}

} // namespace
} // namespace zu::test
