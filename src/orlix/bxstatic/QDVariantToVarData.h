#pragma once

#include "orlix/bxstatic/VarData.h"

#include <cstdint>
#include <span>

/// Which of the host's composite types, besides arrays, a place admits. Both read as dictionaries.
enum class QDVariantContext : std::uint32_t {
    Plain = 0,
    /// Clusters, whose elements must have names.
    Cluster = 1,
    /// Variants that hold only attributes.
    Variant = 2,
};

/// Reads one value in the host's flattened form (see QDVariantFormat.h); neither range need be used up. Texts and keys
/// are wide if `wideText`. An empty array is the null value. `name` receives the name of the outermost record, if any.
///
/// Any input is safe. What is cut short, malformed or nested too deeply raises `SyntaxError`, as do thousands more
/// values without data (voids, empty arrays) than the value's other data has bytes; a type that has no `VarData`, or
/// that `context` does not admit, `UnableToConvert`. A record's type is judged before its length, as far as the
/// descriptor reaches.
VarData QDVariantToVarData(std::span<const std::uint16_t> descriptor, zu::hox::ByteView data,
                           QDVariantContext context = QDVariantContext::Plain, bool wideText = false,
                           zu::hox::String* name = nullptr);
