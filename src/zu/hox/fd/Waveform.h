#pragma once

#include "zu/hox/ByteCursor.h"
#include "zu/hox/fd/TypeCode.h"

#include <cstdint>

// A waveform is the cluster {t0, dt, array of samples, error cluster, attributes}. The writers here return how many
// bytes they wrote; give them an `fd::writer`.

namespace zu::hox::fd {

inline constexpr std::uint32_t measurementAttributeSize = 52;
inline constexpr std::uint32_t waveformDescriptorSize = 62;

/// The time stamp t0 and the 64-bit float dt, with which both a waveform's data and a raw waveform record begin.
inline constexpr std::uint32_t waveformHeadSize = 24;

bool isValidWaveformElement(TypeCode code) noexcept;
bool isWaveformDescriptor(ByteView entry) noexcept;

/// Raises `SyntaxError` when `entry` ends before the code.
TypeCode waveformElementCode(ByteView entry);

/// The number by which the host knows a waveform with such samples; 0 when it has none.
std::uint16_t measurementKind(TypeCode elementCode) noexcept;

/// The prefix entry that goes before every waveform type entry.
std::uint32_t writeMeasurementAttribute(TypeCode elementCode, ByteWriter& out);
std::uint32_t writeWaveformDescriptor(TypeCode elementCode, ByteWriter& out);

/// `attributes` are the `bytes()` of a `FlexData`, or none. Raises `OutOfRange`.
std::uint32_t waveformDataSize(std::uint32_t sampleBytes, ByteView attributes = {});

/// What follows the padded samples: an error cluster that says "no error", and the attributes.
std::uint32_t writeWaveformTail(ByteWriter& out, ByteView attributes = {});

/// Steps over an error cluster.
void skipErrorCluster(ByteReader& in);

/// The serialised `FlexData` that stands where one is needed and there is none.
ByteView placeholderValue() noexcept;

} // namespace zu::hox::fd
