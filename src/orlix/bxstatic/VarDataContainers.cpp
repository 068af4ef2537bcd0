/*
 * Reads and changes the dictionary and vector payloads of a value. Readers take the payload as it
 * is and treat a null one as an empty container. Changes to an existing payload first go through
 * makeUnique, so that copies which share it keep their contents.
 */
#include "orlix/bxstatic/VarData.h"

// The operations that change a container take keys and values by value: one that lies in the container, or is the
// container, then holds a reference of its own and survives the change.

using namespace orlix;

void VarData::makeUnique() {
    // The pair serves only to learn the count: Release returns what is left, and 1 means that this
    // value is the sole owner. The payload must not be null.
    guts()->AddRef();
    if (guts()->Release() <= 1) return;
    IGuts* const clone = vectorGuts() ? static_cast<IGuts*>(vectorGuts()->clone()) : guts<IDictionaryGuts>()->clone();
    *this = adopt(kind(), clone);
}

IDictionaryGuts& VarData::writableDictionary() {
    if (gutsOf<IDictionaryGuts>(Kind::Dictionary)) {
        makeUnique();
    } else {
        *this = makeDictionary();
    }
    return *guts<IDictionaryGuts>();
}

bool VarData::hasEntry(const VarData& key) const {
    const auto* const dictionary = gutsOf<IDictionaryGuts>(Kind::Dictionary);
    return dictionary && dictionary->has(key);
}

const VarData* VarData::findEntry(const VarData& key) const {
    // Asking first keeps a missing key away from getEntry, which would throw.
    return hasEntry(key) ? &getEntry(key) : nullptr;
}

const VarData& VarData::getEntry(const VarData& key) const {
    const auto* const dictionary = gutsOf<IDictionaryGuts>(Kind::Dictionary);
    if (!dictionary) throw KeyErrorException();
    return *dictionary->get(key);
}

void VarData::setEntry(VarData key, VarData value) {
    // If `value` is a copy of this same dictionary, the count is at least 2, so a clone takes the
    // entry and the entry holds the former contents.
    writableDictionary().set(key, value);
}

VarData& VarData::operator[](VarData key) {
    return *writableDictionary().getOrCreate(key);
}

void VarData::removeEntry(VarData key) {
    writableDictionary().remove(key);
}

VarData::Iterator VarData::begin() const {
    auto* const dictionary = gutsOf<IDictionaryGuts>(Kind::Dictionary);
    return Iterator(dictionary ? dictionary->begin() : nullptr);
}

VarData::Iterator VarData::end() const {
    auto* const dictionary = gutsOf<IDictionaryGuts>(Kind::Dictionary);
    return Iterator(dictionary ? dictionary->end() : nullptr);
}

VarData::Iterator VarData::find(const VarData& key) const {
    auto* const dictionary = gutsOf<IDictionaryGuts>(Kind::Dictionary);
    return Iterator(dictionary ? dictionary->find(key) : nullptr);
}

IVectorGuts* VarData::vectorGuts() const noexcept {
    // Null for another kind and also for a vector without a payload; setElement tells the two
    // apart by the bit.
    return (typeWord_ & vectorBit) != 0 ? guts<IVectorGuts>() : nullptr;
}

VarData VarData::getElement(std::uint32_t index) const {
    VarData element;
    if (const auto vector = queryInterface<IVectorGuts>(vectorGuts())) vector->get(&element, index);
    return element;
}

void VarData::setElement(std::uint32_t index, VarData element) {
    if (vectorGuts()) {
        makeUnique();
        vectorGuts()->set(index, element);
        return;
    }
    VarData vector = adopt(Kind::Vector, NewVectorGuts());
    // A vector without a payload is the empty vector, not an element of the new one.
    if ((typeWord_ & vectorBit) == 0) vector.vectorGuts()->set(0, *this);
    // Comes after element 0, so index 0 overwrites the former value, while setElement(2, x) on the
    // number 5 gives 5 at 0 and x at 2. An exception up to here leaves this value untouched.
    vector.vectorGuts()->set(index, element);
    swap(vector);
}
