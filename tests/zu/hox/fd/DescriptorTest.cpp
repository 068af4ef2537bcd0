/*
 * Feeds type entries written in hex, and data laid out after them, to the functions that measure,
 * find, recognise and write descriptors. Codes and counts are little-endian, and a count of bytes
 * inside an entry includes its own four. The size of an entry and the size of its data are
 * measured separately. Most of the refused inputs have counts that run past the end or would
 * overflow 32 bits.
 */
#include "zu/hox/fd/Descriptor.h"

#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "tests/support/FlexSamples.h"
#include "zu/hox/fd/Waveform.h"

namespace zu::hox::fd {
namespace {

using namespace test;
using exception::SyntaxError;

TEST(FlexDescriptor, MeasuresEveryKindOfEntryAndItsData) {
    // Entry 0008 0100 06000000 0204 is an array of one dimension, with 6 bytes for the count and
    // the element's type. Its data starts with the number of elements, so 3 gives 4 + 3 * 8 = 28.
    // Strings inside an array are rounded up to an even size: 4 + 6 + 8 = 18. The last size is
    // what the type takes without any data, here just the counts.
    const struct {
        std::string entry;
        std::string data;
        std::uint32_t size;
        std::uint32_t fixedSize;
    } cases[] = {
        {"0100", "FF", 0, 0},
        {"0201", "01", 1, 1},
        {"0405", "00", 16, 16},
        {"7706", "00", 32, 32},
        {"000C", "00", 0, 0},
        {"0003", "", 0, 4},
        {"0009", "03000000 616263", 7, 4},
        {"010A", "03000000", 10, 4},
        {"000B", "03000000", 16, 4},
        {"0209", "0A000000", 10, 8},
        {"0309", "09000000", 9, 6},
        {"0509", "FFFF 0200 0161 026263", 9, 4},
        {"0008 0100 06000000 0204", "03000000", 28, 4},
        {"0008 0100 06000000 0204", "00000000", 4, 4},
        {"0008 0200 08000000 0080 0101", "03000000 05000000", 23, 8},
        {"0008 0100 06000000 0009", "02000000 01000000 6100 03000000 616263", 18, 4},
        {"0008 0100 0E000000 0108 0100 06000000 0201", "03000000 0100 0100 0100", 10, 4},
        {"0108 0200 06000000 0201 06000000 0003", "0100 00000000", 6, 6},
        {"0108 0000", "FF", 0, 0},
        {"0208 0001 1000 00000000", "00", 4, 4},
        {"0208 0000 0C00 00000000", "00", 2, 2},
        {"0308 0000 1800 00000000 0000 0100 00000000 0000 0000 1100 00000000 00000000 0000 0900 00000000 0000", "00", 4,
         4},
        {flex::waveformEntry("0101"), flex::threeByteWaveform, 52, 46},
        // Elements without data are not visited one by one.
        {"0008 0100 0A000000 0108 0000 FFFF", "FFFFFFFF 00", 4, 4},
    };
    for (const auto& [entry, data, size, fixedSize] : cases) {
        SCOPED_TRACE(entry + " / " + data);
        // The two extra bytes show that an entry finds its own end and does not take all it is
        // given.
        const Bytes followed = fromHex(entry + "EEEE");
        EXPECT_EQ(entrySize(followed), followed.size() - 2);
        EXPECT_EQ(dataSize(followed, fromHex(data)), size);
        EXPECT_EQ(dataSize(followed), fixedSize);
    }
}

TEST(FlexDescriptor, FindsTheTypeEntryBehindItsPrefixes) {
    const Bytes serialized = fromHex("12000000 0080 0140 06000000 AAAA 0003 2A000000");
    EXPECT_EQ(toHex(firstTypeDescriptor(serialized)), "00 03 2A 00 00 00");
    // The 12 bytes are 2 for 0080, 8 for 0140 with its counted part, and 2 for the type; 2A000000
    // behind it is not included.
    EXPECT_EQ(descriptorSize(ByteView(serialized).subspan(4)), 12u);
}

TEST(FlexDescriptor, RefusesEntriesWithoutADefinedLength) {
    // A count of 0 does not even cover its own four bytes, and 0xFFFFFFFE would wrap a 32-bit
    // position. Where 0108 0200 announces two members, only one follows.
    for (const char* descriptor : {"", "00", "0080", "0020 0003", "0060 0003", "00A0 0003", "0040 00000000 0003",
                                   "0040 FEFFFFFF 0003", "0008 0100 FCFFFFFF 0003", "0108 0200 00000000 0003",
                                   "0108 0200 06000000 0003", "0308 0000 0800 00000000 0000 0180 00000000"}) {
        EXPECT_EQ(messageOf<SyntaxError>([&] { descriptorSize(fromHex(descriptor)); }), "SyntaxError") << descriptor;
    }
}

TEST(FlexDescriptor, RefusesDataThatEndsEarlyOrIsTooLong) {
    // Several sizes would come out as 0 in 32 bits and so seem to fit: 0x40000000 * 4, 0x20000000
    // * 8, 0x10000 * 0x10000 and 4 + 0xFFFFFFFC.
    const std::pair<const char*, const char*> cases[] = {
        {"0009", "030000"},
        {"0009", "FCFFFFFF"},
        {"000A", "FCFFFF7F"},
        {"000B", "00000040"},
        {"0509", "0000 0200 0161"},
        {"0208 0000 0180 00000000", "00"},
        {"0008 0200 06000000 0101", "01000000"},
        {"0008 0200 06000000 0101", "00000100 00000100"},
        {"0008 0100 06000000 0204", "00000020"},
        {"0008 0100 06000000 0009", "02000000 09000000 61"},
        {"0108 0200 06000000 0003 06000000 0003", "0000"},
    };
    for (const auto& [entry, data] : cases) {
        EXPECT_THROW(dataSize(fromHex(entry), fromHex(data)), SyntaxError) << entry << " / " << data;
    }
    // Rounding up to the next even number would wrap to 0.
    EXPECT_THROW(even(0xFFFFFFFF), exception::OutOfRange);
}

TEST(FlexDescriptor, RefusesMoreThan256LevelsOfNesting) {
    // Builds the entry from the outside in with a loop, so its depth costs the test no stack. Each
    // level takes 8 bytes, and the Int32 in the middle takes 2.
    const auto nestedClusters = [](std::uint32_t levels) {
        Bytes entry(8 * levels + 2);
        ByteWriter out(entry);
        while (out.remaining() > 2) {
            serializeBytes(fromHex("0108 0100"), out);
            // The remaining room is read before the write, so the count includes its own four
            // bytes: 6 for the innermost level.
            out.write<std::uint32_t>(out.remaining());
        }
        writeCode(TypeCode::Int32, out);
        return entry;
    };
    EXPECT_EQ(dataSize(nestedClusters(256)), 4u);
    EXPECT_THROW(dataSize(nestedClusters(257)), SyntaxError);
    // This depth has to be refused by the limit, before recursion could use up the stack.
    EXPECT_THROW(dataSize(nestedClusters(100000), fromHex("00000000")), SyntaxError);
}

TEST(FlexDescriptor, RecognisesWaveformsOfNumbersOnly) {
    for (const char* code : {"0001", "0204", "0005"})
        EXPECT_TRUE(isWaveformDescriptor(fromHex(flex::waveformEntry(code))));
    for (const char* code : {"FF00", "0201", "0202", "0405", "0009"}) {
        EXPECT_FALSE(isWaveformDescriptor(fromHex(flex::waveformEntry(code)))) << code;
    }

    Bytes entry = fromHex(flex::waveformEntry("0204"));
    // An entry cut short is simply not recognised as a waveform, whereas reading its element code
    // from too few bytes throws.
    EXPECT_FALSE(isWaveformDescriptor(ByteView(entry).first(61)));
    EXPECT_THROW(waveformElementCode(ByteView(entry).first(27)), SyntaxError);
    // A change to the last byte alone is enough, so the whole entry is compared and not just its
    // start.
    entry.back() = 0x03;
    EXPECT_FALSE(isWaveformDescriptor(entry));

    ByteWriter tooShort = writer(std::span(entry).first(61));
    EXPECT_THROW(writeWaveformDescriptor(TypeCode::Float64, tooShort), SyntaxError);
}

TEST(FlexDescriptor, TellsTheHostTheMeasurementKindOfEachSampleType) {
    // The last two codes have no kind of their own and give 0.
    const std::pair<std::uint16_t, std::uint16_t> kinds[] = {
        {0x0100, 14}, {0x0101, 11}, {0x0200, 2},  {0x0201, 12}, {0x0300, 15}, {0x0301, 13},
        {0x0302, 5},  {0x0400, 19}, {0x0401, 20}, {0x0402, 3},  {0x0303, 0},  {0x0500, 0},
    };
    for (const auto& [code, kind] : kinds) EXPECT_EQ(measurementKind(TypeCode{code}), kind) << code;

    Bytes prefix(52);
    ByteWriter out = writer(prefix);
    EXPECT_EQ(writeMeasurementAttribute(TypeCode::Float64, out), 52u);
    // The attribute ends in the kind as two little-endian bytes, here the 3 that the table gives
    // for 0x0402.
    EXPECT_EQ(toHex(prefix), toHex(fromHex(flex::measurementAttribute + "0300")));
}

} // namespace
} // namespace zu::hox::fd
