#pragma once

#include <cstdint>

/// How the host names a type, both in its variant functions and in flattened descriptors. It has more than these.
enum class QdTypeCode : std::uint16_t {
    Void = 0x00,
    I8 = 0x01,
    I16 = 0x02,
    I32 = 0x03,
    I64 = 0x04,
    U8 = 0x05,
    U16 = 0x06,
    U32 = 0x07,
    U64 = 0x08,
    F32 = 0x09,
    F64 = 0x0A,
    Boolean = 0x21,
    String = 0x30,
    Array = 0x40,
    Cluster = 0x50,
    Variant = 0x53,
    /// A waveform or a time stamp.
    Measurement = 0x54,
};
