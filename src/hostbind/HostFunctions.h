#pragma once

#include "hostbind/HostInterface.h"
#include "hostbind/QDRTImportRecord.h"

// The one way to call the host, as in `hostbind::Occur(occurrence)`. HostInterface.h says what each function does.

namespace zu::hostbind {

template <class Signature>
class Thunk;

/// Calls the function of one name in the calling thread's host module. Any thread may call it at any time.
template <class Result, class... Arguments>
class Thunk<Result(Arguments...)> {
public:
    explicit constexpr Thunk(const char* name) noexcept : record_(name) {}

    Result operator()(Arguments... arguments) {
        return reinterpret_cast<Result (*)(Arguments...)>(ResolveQDRTFunction(record_))(arguments...);
    }

private:
    QDRTImportRecord record_;
};

inline constinit Thunk<decltype(::DSNewHandle)> DSNewHandle{"DSNewHandle"};
inline constinit Thunk<decltype(::DSNewHClr)> DSNewHClr{"DSNewHClr"};
inline constinit Thunk<decltype(::DSSetHandleSize)> DSSetHandleSize{"DSSetHandleSize"};
inline constinit Thunk<decltype(::DSSetHSzClr)> DSSetHSzClr{"DSSetHSzClr"};
inline constinit Thunk<decltype(::DSDisposeHandle)> DSDisposeHandle{"DSDisposeHandle"};
inline constinit Thunk<decltype(::DSDisposePtr)> DSDisposePtr{"DSDisposePtr"};
inline constinit Thunk<decltype(::NumericArrayResize)> NumericArrayResize{"NumericArrayResize"};
inline constinit Thunk<decltype(::Occur)> Occur{"Occur"};
inline constinit Thunk<decltype(::RTSetCleanupProc)> RTSetCleanupProc{"RTSetCleanupProc"};
inline constinit Thunk<decltype(::GetOrlixSession)> GetOrlixSession{"GetOrlixSession"};
inline constinit Thunk<decltype(::GGetOneErrorCode)> GGetOneErrorCode{"GGetOneErrorCode"};
inline constinit Thunk<decltype(::OnQMBDataUpdate)> OnQMBDataUpdate{"OnQMBDataUpdate"};
inline constinit Thunk<decltype(::OnQMBStatusUpdate)> OnQMBStatusUpdate{"OnQMBStatusUpdate"};
inline constinit Thunk<decltype(::OnQMBQualityUpdate)> OnQMBQualityUpdate{"OnQMBQualityUpdate"};
inline constinit Thunk<decltype(::QdVariantAllocateIfNeeded)> QdVariantAllocateIfNeeded{"QdVariantAllocateIfNeeded"};
inline constinit Thunk<decltype(::QdVariantDestroy)> QdVariantDestroy{"QdVariantDestroy"};
inline constinit Thunk<decltype(::QdVariantCopy)> QdVariantCopy{"QdVariantCopy"};
inline constinit Thunk<decltype(::QdVariantGetType)> QdVariantGetType{"QdVariantGetType"};
inline constinit Thunk<decltype(::QdVariantSetContents)> QdVariantSetContents{"QdVariantSetContents"};
inline constinit Thunk<decltype(::QdVariantGetDataPtr)> QdVariantGetDataPtr{"QdVariantGetDataPtr"};
inline constinit Thunk<decltype(::QdVariantGetDataPtrAsQdVariant)> QdVariantGetDataPtrAsQdVariant{
    "QdVariantGetDataPtrAsQdVariant"};
inline constinit Thunk<decltype(::zu_variable_GetDataTypeInfo)> zu_variable_GetDataTypeInfo{
    "zu_variable_GetDataTypeInfo"};
inline constinit Thunk<decltype(::QdVariantSetDBL)> QdVariantSetDBL{"QdVariantSetDBL"};
inline constinit Thunk<decltype(::QdVariantSetSGL)> QdVariantSetSGL{"QdVariantSetSGL"};
inline constinit Thunk<decltype(::QdVariantSetI8)> QdVariantSetI8{"QdVariantSetI8"};
inline constinit Thunk<decltype(::QdVariantSetI16)> QdVariantSetI16{"QdVariantSetI16"};
inline constinit Thunk<decltype(::QdVariantSetI32)> QdVariantSetI32{"QdVariantSetI32"};
inline constinit Thunk<decltype(::QdVariantSetUI8)> QdVariantSetUI8{"QdVariantSetUI8"};
inline constinit Thunk<decltype(::QdVariantSetUI16)> QdVariantSetUI16{"QdVariantSetUI16"};
inline constinit Thunk<decltype(::QdVariantSetUI32)> QdVariantSetUI32{"QdVariantSetUI32"};
inline constinit Thunk<decltype(::QdVariantSetBool)> QdVariantSetBool{"QdVariantSetBool"};
inline constinit Thunk<decltype(::QdVariantSetLStr)> QdVariantSetLStr{"QdVariantSetLStr"};
inline constinit Thunk<decltype(::QdVariantPStrGetUI32Attr)> QdVariantPStrGetUI32Attr{"QdVariantPStrGetUI32Attr"};
inline constinit Thunk<decltype(::QdVariantPStrSetUI32Attr)> QdVariantPStrSetUI32Attr{"QdVariantPStrSetUI32Attr"};
inline constinit Thunk<decltype(::QdVarToHOXFlex)> QdVarToHOXFlex{"QdVarToHOXFlex"};
inline constinit Thunk<decltype(::HOXFlexToQdVar)> HOXFlexToQdVar{"HOXFlexToQdVar"};
inline constinit Thunk<decltype(::VarilinkRTSharedGetDataPtr)> VarilinkRTSharedGetDataPtr{"VarilinkRTSharedGetDataPtr"};
inline constinit Thunk<decltype(::VarilinkRTSharedConvertAndGetDataPtr)> VarilinkRTSharedConvertAndGetDataPtr{
    "VarilinkRTSharedConvertAndGetDataPtr"};

} // namespace zu::hostbind
