/*
 * Resizes, fills and reads the host's arrays of strings and attribute pairs. `resize` does the
 * common work: it disposes of the elements that are cut off, makes or resizes the block, stores
 * the count and returns what was added. The string functions build on it and give each new element
 * a string of its own.
 */
#include "zu/hox/qd/HostArray.h"

#include "hostbind/HostFunctions.h"
#include "zu/hox/qd/LStr.h"
#include "zu/hox/qd/QDErrorException.h"

namespace zu::hox::qd {
namespace {

// The host shares these layouts, so the build stops if packing moves an element. An array of one
// string handle takes 16 bytes: the handle lies at byte 8 and is 8 bytes wide.
static_assert(blockSize<LStrArray>(0) == 8 && blockSize<LStrArray>(1) == 16);
static_assert(blockSize<AttributePairArray>(0) == 8 && blockSize<AttributePairArray>(1) == 24);
static_assert(blockSize<NodeArray>(0) == 8 && blockSize<NodeArray>(1) == 24 && offsetof(NodeEntry, name) == 8);
static_assert(blockSize<TypeDescriptor>(0) == 4 && blockSize<TypeDescriptor>(1) == 6);

// The handle is nulled once it is disposed of, so that an array whose resizing fails later holds
// no dangling one.
void drop(LStrHandle& text) {
    if (text) throwIfQDError(hostbind::DSDisposeHandle(text));
    text = nullptr;
}

void drop(AttributePair& pair) {
    drop(pair.name);
    drop(pair.value);
}

/// Returns the elements that it added, which are null.
template <class Block>
auto resize(std::int32_t newSize, Block*** array) {
    if (newSize < 0) raise(QDErrorException("Invalid new_size for array."));
    const auto count = static_cast<std::size_t>(newSize);
    const auto old = elementsOf(*array);
    const std::size_t kept = std::min(old.size(), count);
    // This must precede the shrinking, which would lose the handles. From 5 elements to 3, those
    // at 3 and 4 are dropped and nothing is added; from 3 to 5, nothing is dropped and two are
    // added.
    for (auto& element : old.subspan(kept)) drop(element);

    if (!*array) {
        *array = static_cast<Block**>(hostbind::DSNewHClr(blockSize<Block>(count)));
        if (!*array) raise(QDErrorException(errorCode::outOfMemory));
    } else if (count != old.size()) {
        // The block may move, so `old` must not be read for elements after this. A refusal leaves
        // the old count in place, with nulls where elements were dropped.
        throwIfQDError(hostbind::DSSetHSzClr(*array, blockSize<Block>(count)));
    }
    (**array)->count = newSize;
    // The host clears only what it adds to the block, which may have had room to spare.
    const auto added = elementsOf(*array).subspan(kept);
    for (auto& element : added) element = {};
    return added;
}

template <class C>
void setTexts(const Vector<StringBase<C>>& texts, LStrArrayHandle* array) {
    const auto count = NumericCast<std::int32_t>(texts.size());
    // Kept elements keep their handles, and the copying below resizes those strings in place.
    resizeLStrArray(count, array);
    for (std::int32_t index = 0; index < count; ++index)
        copyToLStrHandle(texts[index], lstrArrayElement(*array, index));
}

} // namespace

void resizeLStrArray(std::int32_t newSize, LStrArrayHandle* array) {
    // Copying no bytes makes the host create a string with a count of 0. If it refuses midway, the
    // remaining elements are still null.
    for (LStrHandle& added : resize(newSize, array)) copyToLStrHandle(ByteView(), &added);
}

void resizeAttributePairArray(std::int32_t newSize, AttributePairArrayHandle* array) {
    resize(newSize, array);
}

LStrHandle* lstrArrayElement(LStrArrayHandle array, std::int32_t index) {
    const auto elements = elementsOf(array);
    if (index < 0 || index >= std::ssize(elements)) raise(QDErrorException("Array index out of bounds."));
    return &elements[index];
}

void setLStrArray(const Vector<String>& texts, LStrArrayHandle* array) {
    setTexts(texts, array);
}

void setLStrArray(const Vector<WString>& texts, LStrArrayHandle* array) {
    setTexts(texts, array);
}

void getLStrArray(LStrArrayHandle array, Vector<String>& texts) {
    const auto elements = elementsOf(array);
    texts.reserve(NumericCast<std::uint32_t>(texts.size() + elements.size()));
    for (const LStrHandle element : elements) texts.push_back(lstrToString(element));
}

} // namespace zu::hox::qd
