#pragma once

#include "zu/hox/NumericCast.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"
#include "zu_vantor_qd.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The host's one-dimensional arrays. A refusal of the host raises `QDErrorException`; the array may then be partly
// filled, but its count covers every handle that it owns.

namespace zu::hox::qd {

/// The elements where they lie, until the handle is next resized. A null handle is empty; a negative count raises
/// `OutOfRange`.
template <class Block>
auto elementsOf(Block** array) {
    using Elements = std::span<std::remove_extent_t<decltype(Block::elements)>>;
    return array && *array ? Elements((*array)->elements, NumericCast<std::size_t>((*array)->count)) : Elements();
}

/// The bytes of a block with `count` elements.
template <class Block>
constexpr std::size_t blockSize(std::size_t count) noexcept {
    return offsetof(Block, elements) + count * sizeof(Block::elements[0]);
}

/// Disposes of the strings that are dropped, adds empty ones, and creates the array if `*array` is null.
void resizeLStrArray(std::int32_t newSize, LStrArrayHandle* array);

/// The same for pairs, except that the new ones are null handles.
void resizeAttributePairArray(std::int32_t newSize, AttributePairArrayHandle* array);

/// The place of one element. Raises `QDErrorException` when there is no such element.
LStrHandle* lstrArrayElement(LStrArrayHandle array, std::int32_t index);

/// Makes the array hold exactly `texts`.
void setLStrArray(const Vector<String>& texts, LStrArrayHandle* array);
void setLStrArray(const Vector<WString>& texts, LStrArrayHandle* array);

/// Appends the array's strings to `texts`.
void getLStrArray(LStrArrayHandle array, Vector<String>& texts);

} // namespace zu::hox::qd
