#pragma once

#include "zu/hox/QdTypeCode.h"
#include "zu_vantor_qd.h"

#include <cstdint>

// What the host's run-time module exports. The library is not linked against it and takes only the signatures from
// here: it calls through the thunks of the same names in HostFunctions.h.

struct IUnknown;

/// 0 for success, or else one of the host's error codes.
using QdError = std::int32_t;

/// A variant's whole type. It means something only to the host.
using QdTypeWord = std::uintptr_t;

using QdCleanupProc = std::int32_t (*)(std::uint32_t refnum);

enum class QdCleanupMode : std::int32_t { Remove = 0, Register = 2 };

extern "C" {

// Memory. A handle is passed as `void*`, whatever its block holds.

/// Null on failure.
void* DSNewHandle(std::uint64_t size);
/// As `DSNewHandle`, with the bytes cleared.
void* DSNewHClr(std::uint64_t size);
QdError DSSetHandleSize(void* handle, std::uint64_t size);
/// Clears the bytes that it adds.
QdError DSSetHSzClr(void* handle, std::uint64_t size);
QdError DSDisposeHandle(void* handle);
QdError DSDisposePtr(void* pointer);
/// Makes room for the dimension sizes and `count` elements, in a new handle if `*handle` is null.
QdError NumericArrayResize(std::int32_t elementType, std::int32_t dimensions, LStrHandle* handle, std::uint64_t count);

// Host programs.

/// Wakes whatever waits on the occurrence.
QdError Occur(std::uint32_t occurrence);
/// The host calls a registered `procedure(refnum)` when the program that registered it stops.
QdError RTSetCleanupProc(QdCleanupProc procedure, std::uint32_t refnum, QdCleanupMode mode);
/// One reference to the host's networking session, or null.
IUnknown* GetOrlixSession();
/// Nonzero when there is a text. Whatever the result, a handle left in `*text` is the caller's to dispose of.
std::uint8_t GGetOneErrorCode(std::int32_t code, LStrHandle* text);

// Front panels.

/// The range is a flattened FlexData.
void OnQMBDataUpdate(std::uint32_t bindingId, const std::uint8_t* first, const std::uint8_t* last);
void OnQMBStatusUpdate(std::uint32_t bindingId, std::uint32_t status, std::int32_t code);
void OnQMBQualityUpdate(std::uint32_t bindingId, std::uint32_t quality);

// Variants.

/// Makes a variant if `*variant` is null.
QdError QdVariantAllocateIfNeeded(QdVariant** variant);
void QdVariantDestroy(QdVariant* variant);
void QdVariantCopy(QdVariant* source, QdVariant* destination);
QdTypeWord QdVariantGetType(QdVariant* variant);
/// With null `data`, makes the variant an empty value of the type.
QdError QdVariantSetContents(QdVariant** variant, const void* data, QdTypeWord type);
/// Points to the value in the host's own layout; for a string, to its `LStrHandle`.
void* QdVariantGetDataPtr(QdVariant* variant);
/// `*inner` stays the property of `variant`.
void QdVariantGetDataPtrAsQdVariant(QdVariant* variant, QdVariant** inner);
/// For an array, the type and the sizes are those of its elements.
void zu_variable_GetDataTypeInfo(QdVariant** variant, QdTypeCode* type, std::uint32_t* isArray,
                                 std::uint32_t* elementSize, std::uint32_t* bytesPerPoint);
void QdVariantSetDBL(QdVariant* variant, double value);
void QdVariantSetSGL(QdVariant* variant, float value);
void QdVariantSetI8(QdVariant* variant, std::int8_t value);
void QdVariantSetI16(QdVariant* variant, std::int16_t value);
void QdVariantSetI32(QdVariant* variant, std::int32_t value);
void QdVariantSetUI8(QdVariant* variant, std::uint8_t value);
void QdVariantSetUI16(QdVariant* variant, std::uint16_t value);
void QdVariantSetUI32(QdVariant* variant, std::uint32_t value);
void QdVariantSetBool(QdVariant* variant, std::uint8_t value);
/// The variant takes the handle over.
void QdVariantSetLStr(QdVariant* variant, LStrHandle text);
/// The first byte of `name` is its length. Fails when there is no such attribute.
QdError QdVariantPStrGetUI32Attr(QdVariant** variant, const char* name, std::uint32_t* value);
void QdVariantPStrSetUI32Attr(QdVariant* variant, const char* name, std::uint32_t value);
/// Flattens to a FlexData, which the caller frees with `DSDisposePtr`.
QdError QdVarToHOXFlex(QdVariant* variant, std::uint8_t** bytes, std::uint32_t* size);
/// Fills `*variant` from a flattened FlexData, or makes it if it is null.
QdError HOXFlexToQdVar(const std::uint8_t* bytes, std::uint32_t size, QdVariant** variant);
/// The variant's data, to be written in place, or null. `*dimensionSize` is null unless the value has a length.
void* VarilinkRTSharedGetDataPtr(QdVariant* variant, std::uint32_t* size, std::uint32_t* elementSize,
                                 std::uint32_t** dimensionSize);
/// Converts `source` to the type of `target`, and yields the data of `target`.
QdError VarilinkRTSharedConvertAndGetDataPtr(QdVariant* target, QdVariant* source, void** data, std::uint32_t* size);

} // extern "C"
