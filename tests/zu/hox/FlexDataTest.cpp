#include "zu/hox/FlexData.h"

#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "tests/support/FlexSamples.h"
#include "tests/support/TaskAllocations.h"

namespace zu::hox {
namespace {

using namespace test;
using namespace exception;
using fd::TypeCode;

FlexData parse(const std::string& hex) {
    return FlexData(fromHex(hex));
}

std::string tidy(const std::string& hex) {
    return toHex(fromHex(hex));
}

std::string serialized(const FlexData& value) {
    Bytes bytes(value.serializedSize());
    ByteWriter out(bytes);
    value.serialize(out);
    return toHex(bytes);
}

TEST(FlexData, EmptyIsWrittenAsATotalOfZeroAndHoldsNoKindOfValue) {
    FlexData value(std::int64_t{1});
    value.deserialize(fromHex("00000000"));
    EXPECT_EQ(value.size(), 0u);
    EXPECT_EQ(value.typeCode(), TypeCode{0});
    EXPECT_EQ(serialized(FlexData(value)), "00 00 00 00");
    EXPECT_FALSE(value.isWaveform() || value.isWaveformArray());
    EXPECT_THROW(value.toInt64(), InvalidArgument);
    EXPECT_THROW(value.dimensionCount(), InvalidArgument);
    EXPECT_THROW(value.waveformElementType(), InvalidArgument);
    EXPECT_THROW(value.waveformLength(), InvalidArgument);
}

TEST(FlexData, PadsAnOddTotalAndReadsOnBehindThePadding) {
    const Bytes stream = fromHex("0B000000 0009 01000000 61 EE  00000000  07000000 0101 2A");
    ByteReader in(stream);
    FlexData value;
    value.readFrom(in);
    EXPECT_EQ(serialized(value), tidy("0C000000 0009 01000000 61 00"));
    value.readFrom(in);
    EXPECT_TRUE(value.empty());
    value.readFrom(in);
    EXPECT_EQ(value.toInt64(), 42);
    EXPECT_TRUE(in.atEnd());

    Bytes room(7);
    ByteWriter out(room);
    EXPECT_THROW(value.serialize(out), BufferOverflow);
}

TEST(FlexData, RefusesATotalThatIsTooLargeForTheRangeOrTooSmallForTheDescriptor) {
    for (const char* hex : {"060000", "08000000 0101 2A", "02000000 0101 2A00", "04000000 0101", "05000000 0101",
                            "06000000 0080 0101", "0C000000 0008 0100 06000000 0101"}) {
        const Bytes bytes = fromHex(hex);
        FlexData value(std::int64_t{7});
        EXPECT_THROW(value.deserialize(bytes), DeserializationError) << hex;
        EXPECT_EQ(value.toInt64(), 7);

        ByteReader in(bytes);
        EXPECT_THROW(value.readFrom(in), DeserializationError) << hex;
        EXPECT_TRUE(value.empty());
        EXPECT_EQ(in.remaining(), bytes.size());
    }
    EXPECT_THROW(parse("08000000 0020 0101"), SyntaxError);
}

TEST(FlexData, SetsIntegersInPlaceOrBehindTheOldPrefixes) {
    FlexData value(std::int64_t{-2});
    EXPECT_EQ(serialized(value), tidy("0E000000 0004 FEFFFFFFFFFFFFFF"));
    {
        const TaskAllocations allocations;
        value.setInt64(3);
        EXPECT_EQ(allocations.count(), 0);
    }
    value.deserialize(fromHex("14000000 0080 0008 0100 06000000 0101 00000000"));
    EXPECT_EQ(value.dimensionCount(), 1u);
    value.setUInt64(5);
    EXPECT_EQ(serialized(value), tidy("10000000 0080 0104 0500000000000000"));

    FlexData cutShort = parse("08000000 0004 0100");
    EXPECT_THROW(cutShort.toInt64(), SyntaxError);
    cutShort.setInt64(9);
    EXPECT_EQ(cutShort.toInt64(), 9);
}

TEST(FlexData, ReadsNumbersButNotBooleansAsIntegers) {
    EXPECT_EQ(parse("07000000 0001 FF").toInt64(), -1);
    EXPECT_EQ(parse("08000000 0102 FFFF").toInt64(), 65535);
    EXPECT_EQ(parse("0A000000 0203 9A997940").toUInt64(), 3u);
    EXPECT_EQ(parse("0E000000 0204 000000000000E843").toUInt64(), 0xC000000000000000);
    EXPECT_EQ(parse("0E000000 0204 000000000000E843").toInt64(), INT64_MIN);
    EXPECT_THROW(parse("07000000 0201 01").toUInt64(), InvalidArgument);
}

TEST(FlexData, NestsAValueEvenItsOwnOrAPlaceholder) {
    FlexData value;
    value.makeNested({});
    EXPECT_EQ(serialized(value), tidy("10000000 0209" + flex::placeholder));
    value.makeNested(value.bytes());
    EXPECT_EQ(serialized(value), tidy("16000000 0209 10000000 0209" + flex::placeholder));
    value.deserialize(value.data());
    value.makeNested(fromHex("00000000"));
    EXPECT_EQ(serialized(value), tidy("10000000 0209" + flex::placeholder));
}

TEST(FlexDataWaveform, IsBuiltByteForByteInOneAllocation) {
    const Bytes records = fromHex(flex::head + "A1A2A3" + flex::head + "A1A2A3");
    FlexData single, array;
    const TaskAllocations allocations;
    single.setWaveform(TypeCode::UInt8, 3, records);
    array.setWaveformArray(2, TypeCode::UInt8, 3, records);
    EXPECT_EQ(allocations.count(), 2);

    EXPECT_EQ(serialized(single), tidy(flex::waveform));
    EXPECT_TRUE(single.isWaveform() && !single.isWaveformArray());
    EXPECT_EQ(single.waveformLength(), 3u);
    EXPECT_EQ(serialized(array), tidy(flex::waveformArray));
    EXPECT_TRUE(array.isWaveformArray() && !array.isWaveform());
    EXPECT_EQ(array.waveformElementType(), TypeCode{0x0101});
}

TEST(FlexDataWaveform, GivesAsManySamplesAsFitAndStillFindsTheAttributes) {
    const FlexData given(std::int64_t{77});
    FlexData value;
    value.setWaveform(TypeCode::Int16, 3, fromHex(flex::head + "0100 0200 0300"), &given);

    Bytes record(24 + 6, 0xEE);
    FlexData attributes;
    EXPECT_EQ(value.getWaveform(2, record, &attributes), 2u);
    EXPECT_EQ(toHex(record), tidy(flex::head + "0100 0200 EEEE"));
    EXPECT_EQ(attributes.toInt64(), 77);
    EXPECT_THROW(value.getWaveformArray(1, 2, record), InvalidArgument);
}

TEST(FlexDataWaveform, ReadsAnArrayIntoRecordsOfTheGivenCapacity) {
    const std::string withError = flex::head + "01000000 B100 0100 07000000 03000000 61626300 00000000";
    const FlexData value = parse("E6000000 0008 0100 76000000" + flex::measurementAttribute + "0B00" +
                                 flex::waveformEntry("0101") + "02000000" + withError + flex::threeByteWaveform);
    Bytes records(2 * (24 + 4), 0xEE);
    EXPECT_EQ(value.getWaveformArray(1, 4, records), 1u);
    EXPECT_EQ(records[24 + 4], 0xEE);
    EXPECT_EQ(value.getWaveformArray(9, 4, records), 2u);
    EXPECT_EQ(toHex(records), tidy(flex::head + "B1EEEEEE" + flex::head + "A1A2A3EE"));
    EXPECT_THROW(value.getWaveform(4, records), InvalidArgument);
}

TEST(FlexDataWaveform, ChecksCountsAgainstTheRecordAndTheBuffer) {
    FlexData value = parse(flex::waveform);
    Bytes record(24 + 2);
    EXPECT_THROW(value.setWaveform(TypeCode::Boolean, 1, record), InvalidArgument);
    EXPECT_THROW(value.setWaveform(TypeCode::Placeholder, 0, record), InvalidArgument);
    EXPECT_THROW(value.setWaveform(TypeCode::Float64, 0x20000000, record), OutOfRange);
    EXPECT_THROW(value.setWaveform(TypeCode::UInt8, 3, record), SyntaxError);
    EXPECT_THROW(value.setWaveformArray(0x10000000, TypeCode::UInt8, 2, record), OutOfRange);
    EXPECT_THROW(value.setWaveformArray(2, TypeCode::UInt8, 2, record), SyntaxError);
    EXPECT_EQ(serialized(value), tidy(flex::waveform));

    EXPECT_THROW(value.getWaveform(3, record), SyntaxError);
    EXPECT_EQ(record, Bytes(24 + 2));
    EXPECT_THROW(parse(flex::waveformArray).getWaveformArray(2, 2, record), SyntaxError);

    Bytes overstated = fromHex(flex::waveform);
    overstated[4 + 114 + 24] = 200;
    EXPECT_THROW(FlexData(overstated).getWaveform(2, record), SyntaxError);
}

} // namespace
} // namespace zu::hox
