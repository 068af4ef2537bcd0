#include "standins/host/Memory.h"
#include "standins/host/Value.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

using namespace zu::standins::host;

struct QdVariant {
    Value value;
    std::map<std::string, std::uint32_t> attributes;
    /// What `QdVariantGetDataPtrAsQdVariant` last lent out.
    std::unique_ptr<QdVariant> inner;
};

namespace zu::standins::host {
namespace {

std::mutex mutex;
std::unordered_set<QdVariant*> variants;

std::string attributeName(const char* counted) {
    return {counted + 1, static_cast<std::uint8_t>(*counted)};
}

template <Scalar T>
void set(QdVariant* variant, T value) {
    variant->value.setScalar(typeCodeOf<T>(), &value);
}

} // namespace

QdVariant* newVariant() {
    const std::scoped_lock lock(mutex);
    return *variants.insert(new QdVariant).first;
}

std::int64_t liveVariants() {
    const std::scoped_lock lock(mutex);
    return std::ssize(variants);
}

QdTypeCode typeOf(const QdVariant* variant) {
    const TypeInfo& type = variant->value.type();
    return type.isArray ? QdTypeCode::Array : type.code;
}

std::span<const std::uint8_t> contentsOf(const QdVariant* variant, QdTypeCode type, QdTypeCode elementType) {
    const QdTypeCode held = variant->value.type().code;
    if (typeOf(variant) != type || (type == QdTypeCode::Array && held != elementType)) {
        throw std::logic_error("the variant holds " + std::string(variant->value.type().isArray ? "an array of " : "") +
                               "type " + std::to_string(static_cast<int>(held)));
    }
    return variant->value.contents();
}

void setScalar(QdVariant* variant, QdTypeCode type, const void* value) {
    variant->value.setScalar(type, value);
}

void setArray(QdVariant* variant, QdTypeCode elementType, const void* elements, std::size_t count) {
    variant->value.setArray(elementType, elements, count);
}

Bytes flexOf(const QdVariant* variant) {
    return variant->value.flex();
}

void setFlex(QdVariant* variant, std::span<const std::uint8_t> flex) {
    if (!variant->value.setFlex(flex)) throw std::logic_error("the bytes are not a FlexData");
}

} // namespace zu::standins::host

QdError QdVariantAllocateIfNeeded(QdVariant** variant) {
    if (*variant) return noError;
    if (!mayAllocate()) return outOfMemory;
    *variant = newVariant();
    return noError;
}

void QdVariantDestroy(QdVariant* variant) {
    const std::scoped_lock lock(mutex);
    if (variants.erase(variant) == 0) return noteMisuse();
    delete variant;
}

void QdVariantCopy(QdVariant* source, QdVariant* destination) {
    destination->value = source->value;
    destination->attributes = source->attributes;
}

QdTypeWord QdVariantGetType(QdVariant* variant) {
    return static_cast<QdTypeWord>(typeOf(variant));
}

// It serves the one use that the library makes of it: emptying a variant.
QdError QdVariantSetContents(QdVariant** variant, const void* data, QdTypeWord type) {
    if (!*variant || data || type != QdVariantGetType(*variant)) return argumentError;
    if (!mayAllocate()) return outOfMemory;
    (*variant)->value.reset();
    return noError;
}

void* QdVariantGetDataPtr(QdVariant* variant) {
    return variant->value.native();
}

// A variant that holds a plain value stands for the one inside it.
void QdVariantGetDataPtrAsQdVariant(QdVariant* variant, QdVariant** inner) {
    *inner = variant;
    if (variant->value.flexCode() != TypeCode::Nested) return;
    variant->inner = std::make_unique<QdVariant>();
    variant->inner->value.setFlex(variant->value.contents());
    *inner = variant->inner.get();
}

void zu_variable_GetDataTypeInfo(QdVariant** variant, QdTypeCode* type, std::uint32_t* isArray,
                                 std::uint32_t* elementSize, std::uint32_t* bytesPerPoint) {
    const TypeInfo info = *variant ? (*variant)->value.type() : TypeInfo();
    *type = info.code;
    *isArray = info.isArray;
    *elementSize = info.elementSize;
    *bytesPerPoint = info.bytesPerPoint;
}

// clang-format off
void QdVariantSetDBL(QdVariant* variant, double value) { set(variant, value); }
void QdVariantSetSGL(QdVariant* variant, float value) { set(variant, value); }
void QdVariantSetI8(QdVariant* variant, std::int8_t value) { set(variant, value); }
void QdVariantSetI16(QdVariant* variant, std::int16_t value) { set(variant, value); }
void QdVariantSetI32(QdVariant* variant, std::int32_t value) { set(variant, value); }
void QdVariantSetUI8(QdVariant* variant, std::uint8_t value) { set(variant, value); }
void QdVariantSetUI16(QdVariant* variant, std::uint16_t value) { set(variant, value); }
void QdVariantSetUI32(QdVariant* variant, std::uint32_t value) { set(variant, value); }
void QdVariantSetBool(QdVariant* variant, std::uint8_t value) { set(variant, value != 0); }
void QdVariantSetLStr(QdVariant* variant, LStrHandle text) { variant->value.setString(text); }
// clang-format on

QdError QdVariantPStrGetUI32Attr(QdVariant** variant, const char* name, std::uint32_t* value) {
    const auto found = (*variant)->attributes.find(attributeName(name));
    if (found == (*variant)->attributes.end()) return argumentError;
    *value = found->second;
    return noError;
}

void QdVariantPStrSetUI32Attr(QdVariant* variant, const char* name, std::uint32_t value) {
    variant->attributes[attributeName(name)] = value;
}

QdError QdVarToHOXFlex(QdVariant* variant, std::uint8_t** bytes, std::uint32_t* size) {
    if (!variant) return argumentError;
    if (!mayAllocate()) return outOfMemory;
    const Bytes flex = variant->value.flex();
    *bytes = newPointer(flex);
    *size = static_cast<std::uint32_t>(flex.size());
    return noError;
}

QdError HOXFlexToQdVar(const std::uint8_t* bytes, std::uint32_t size, QdVariant** variant) {
    if (!mayAllocate()) return outOfMemory;
    if (*variant) return (*variant)->value.setFlex({bytes, size}) ? noError : argumentError;
    Variant made;
    if (!made.get()->value.setFlex({bytes, size})) return argumentError;
    *variant = made.release();
    return noError;
}

void* VarilinkRTSharedGetDataPtr(QdVariant* variant, std::uint32_t* size, std::uint32_t* elementSize,
                                 std::uint32_t** dimensionSize) {
    if (!variant || typeOf(variant) == QdTypeCode::Void) return nullptr;
    const Value& value = variant->value;
    *size = static_cast<std::uint32_t>(value.contents().size());
    *elementSize = value.type().elementSize;
    *dimensionSize = value.length();
    return value.contents().data();
}

QdError VarilinkRTSharedConvertAndGetDataPtr(QdVariant* target, QdVariant* source, void** data, std::uint32_t* size) {
    if (!target || !source || !target->value.convertFrom(source->value)) return argumentError;
    *data = target->value.contents().data();
    *size = static_cast<std::uint32_t>(target->value.contents().size());
    return noError;
}
