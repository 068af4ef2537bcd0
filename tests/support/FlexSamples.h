#pragma once

#include <string>

// Serialised `FlexData` and pieces of it, as for `fromHex`.

namespace zu::test::flex {

/// All but the 16-bit kind at its end.
inline const std::string measurementAttribute = "0240 32000000 0340 12000000 0009 07000000 5F5A555F4D445400"
                                                "0108 0200 06000000 0009 06000000 0002 03000000 4D445400";

inline std::string waveformEntry(const std::string& elementCode) {
    return "0108 0500 06000000 0405 06000000 0204 0E000000 0008 0100 06000000" + elementCode +
           "1A000000 0108 0300 06000000 0201 06000000 0003 06000000 0009 06000000 0209";
}

/// t0, and a dt of 0.5.
inline const std::string head = "000102030405060708090A0B0C0D0E0F 000000000000E03F";
inline const std::string noError = "0000 00000000 00000000";
inline const std::string placeholder = "0A000000 0503 00000000";

/// The data of a waveform of the unsigned bytes A1, A2 and A3.
inline const std::string threeByteWaveform = head + "03000000 A1A2A3 00" + noError + placeholder;

/// That waveform, and an array that holds it twice.
inline const std::string waveform =
    "AA000000" + measurementAttribute + "0B00" + waveformEntry("0101") + threeByteWaveform;
inline const std::string waveformArray = "EA000000 0008 0100 76000000" + measurementAttribute + "0B00" +
                                         waveformEntry("0101") + "02000000" + threeByteWaveform + threeByteWaveform;

} // namespace zu::test::flex
