#include "tests/decoders/Decoders.h"

#include "orlix/bxstatic/QDVariantToVarData.h"
#include "orlix/bxstatic/VarData.h"
#include "security/ACL.h"
#include "security/Credentials.h"
#include "tests/support/Bytes.h"
#include "tests/support/FlexSamples.h"
#include "zu/hox/Base64.h"
#include "zu/hox/ByteBuffer.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/RefPtr.h"
#include "zu/hox/fd/Descriptor.h"

namespace zu::test {
namespace {

using namespace hox;
using namespace hox::exception;

/// Descriptor and data in one range, as they lie in a `FlexData`.
void measureFlexValue(ByteView bytes) {
    const ByteView entry = fd::skipPrefixes(bytes);
    fd::dataSize(entry);
    fd::dataSize(entry, entry.subspan(fd::entrySize(entry)));
}

void readFlexData(ByteView bytes) {
    ByteReader in(bytes);
    FlexData value;
    value.readFrom(in);

    FlexData attributes;
    Bytes records(2 * (24 + 2 * 16));
    if (value.isWaveform()) value.getWaveform(2, records, &attributes);
    if (value.isWaveformArray()) value.getWaveformArray(2, 2, records);
    if (fd::isNumber(value.typeCode())) value.toInt64();
}

void readFullVarData(ByteView bytes) {
    VarData::deserialize(bytes, VarData::Form::Full).toWideString();
}

void readSizedVarData(ByteView bytes) {
    ByteReader in(bytes);
    VarData::deserializeSized(in, VarData::Form::Compact).serializedSize(VarData::Form::Full);
}

/// The bytes are the descriptor, and the data is a run of counts of 1.
void readHostDescriptor(ByteView bytes) {
    static const Bytes data = fromHex("00000001 00000001 00000001 00000001 00000001 00000001 00000001 00000001");
    const ByteView aligned = bytes.subspan(reinterpret_cast<std::uintptr_t>(bytes.data()) % 2);
    QDVariantToVarData({reinterpret_cast<const std::uint16_t*>(aligned.data()), aligned.size() / 2}, data,
                       QDVariantContext::Cluster);
}

void readHostVariant(ByteView bytes) {
    constexpr std::uint16_t variant[] = {4, 0x0053};
    QDVariantToVarData(variant, bytes, QDVariantContext::Variant, true);
}

} // namespace

std::vector<Decoder> decoders() {
    return {
        {"FlexDescriptor",
         measureFlexValue,
         anyOf<SyntaxError, OutOfRange>,
         {flex::measurementAttribute + "0B00" + flex::waveformEntry("0101") + flex::threeByteWaveform,
          "0080 0008 0200 14000000 0108 0200 06000000 000A 06000000 0509 01000000 01000000 01000000 4100 0000 0100 0141",
          "0008 0100 0E000000 0008 0100 06000000 0100 02000000 05000000 07000000",
          "0308 0001 1000 00000000 0000 0800 00000000 0100 0000 0800 00000000 0200 0000 0800 00000000 0300 01020304"}},
        {"FlexData",
         readFlexData,
         anyOf<DeserializationError, SyntaxError, InvalidArgument>,
         {"0E000000 0204 000000000000F03F", flex::waveform, flex::waveformArray}},
        {"FullVarData",
         readFullVarData,
         anyOf<DeserializationErrorException>,
         {"0C100000 02000000 06100000 01000000 6100 03000200 0000000000000040 0200000001"
          " 0F100000 0000000000000080 00000000 00000000",
          "12100000 07000000 0E00 4000 0100 FFFF FFFF 0400 0200 06000000 00000001 FFFE",
          "13100000 34000000 0108 0100 1C000000 0340 0C000000 0009 01000000 6100 0008 0100 06000000 0209"
          " 01000000 0C000000 0009 02000000 6263"}},
        {"SizedVarData",
         readSizedVarData,
         anyOf<DeserializationError>,
         {"3C000000 07300000 04000000 0A100000 0100 0200 01000000 09100000 02000000 00FF"
          " 0E100000 01000000 01000000 01000000 AA 0D000000 01020304 0200000001"}},
        {"HostDescriptor",
         readHostDescriptor,
         anyOf<SyntaxError, UnableToConvert>,
         {"2000 5000 0200 1400 4040 0100 FFFF FFFF 0800 3000 FFFF FFFF 6101 0600 5440 6201",
          "1800 4000 0100 FFFF FFFF 0E00 4000 0100 FFFF FFFF 0400 0000"}},
        {"HostVariant",
         readHostVariant,
         anyOf<SyntaxError, UnableToConvert>,
         {"0000005D 0004 0000 00000003 00000001 61 00000016 0008 0030 FFFF FFFF 00000002 6869 00000000"
          "00000001 62 00000020 0010 4040 0001 FFFF FFFF 0004 0002 0178 00000002 0001 0002 00000000"
          "00000001 63 0000000C 0004 0000 00000000"}},
        {"WideString",
         [](ByteView bytes) {
             ByteReader in(bytes);
             WString().deserialize(in);
         },
         anyOf<DeserializationError, InvalidSequence>,
         {"06000000 41 C3A9 E282AC"}},
        {"ACL",
         [](ByteView bytes) {
             ByteReader in(bytes);
             ByteBuffer written;
             SerializeToBuffer(security::ACL(in), written);
         },
         anyOf<DeserializationError, InvalidSequence>,
         {"67000000 0B000000 01000000 38000000 07000000 0102030405060708090A0B0C0D0E0F10"
          "10000000 03000000 09000000 02000000 1616CB5DDE8A96448D70895D84034A17"
          "01000000 1F000000 03000000 03000000 62C3A9 10000000 03000000 FFFFFFFF 00000000"}},
        {"Credentials",
         [](ByteView bytes) {
             ByteReader in(bytes);
             ByteBuffer written;
             SerializeToBuffer(*makeRef<security::Credentials>(in), written);
         },
         anyOf<DeserializationError, InvalidSequence>,
         {"39000000 7F000000 03000000 416E6E 01000000 78 02000000 D1D2 0A000000"
          "0102030405060708090A0B0C0D0E0F10 0C000000 03000000 62C3A9"}},
        {"Base64",
         [](ByteView bytes) { base64Decode(String(asText(bytes))); },
         anyOf<DeserializationError>,
         {"5A6D3976 596D453D"}},
    };
}

} // namespace zu::test
