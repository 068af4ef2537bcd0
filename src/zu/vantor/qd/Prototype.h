#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu_vantor_qd.h"

#include <cstdint>

// What the type of a host variant means for a variable. The exports `GetPrototypeFromVariant` and
// `zu_vantor_qd_GetBufferingSizes` are these two functions without a way to report that memory ran out, so the library
// itself calls these.

namespace zu::vantor::qd {

/// A value that stands for the variant's type. A type that has no plain value, or that the host cannot flatten, gives
/// flex data.
VarData prototypeOf(QdVariant* variant);

struct BufferingSizes {
    std::uint32_t valueCount;
    std::uint32_t byteSize;
};

/// What a buffer for `bufferCount` values of the variant's type has to hold. `elementCount` matters only for strings
/// and arrays, and `pointsPerWaveform` only for waveforms. For a void variant `bufferCount` counts bytes.
BufferingSizes bufferingSizesOf(QdVariant* variant, std::uint32_t bufferCount, std::uint32_t elementCount,
                                std::int32_t pointsPerWaveform);

} // namespace zu::vantor::qd
