#include "tests/exports/ExportTest.h"

#include <set>
#include <span>

#include <windows.h>

namespace zu::test {
namespace {

/// Host programs bind to these names. One may be added, but none changed or taken away.
const std::set<std::string> promised{
    "BrowseNode",
    "DeleteConnection",
    "GetClassNames",
    "GetClassNamesByHost",
    "MakeConnection",
    "NewFolder",
    "NewProject",
    "SetQDRTModule",
    "SetQDRTModuleHook",
    "SetQDRTTLSIndex",
    "SetQDRTTLSIndexHook",
    "_ZN2zu6vantor2qd23GetPrototypeFromVariantEP9QdVariant",
    "netvar_subscribe3",
    "netvar_unsubscribe",
    "zu_vantor_qd_ChangeConnectionReadWriteMode",
    "zu_vantor_qd_ChangeConnectionTimestampMode",
    "zu_vantor_qd_Cleanup",
    "zu_vantor_qd_Connect",
    "zu_vantor_qd_Connect2",
    "zu_vantor_qd_Connect3",
    "zu_vantor_qd_ConnectBuffered",
    "zu_vantor_qd_ConnectForBlockingRead",
    "zu_vantor_qd_CurrentlyConnected",
    "zu_vantor_qd_DeleteNode",
    "zu_vantor_qd_Disconnect",
    "zu_vantor_qd_Disconnect2",
    "zu_vantor_qd_DynamicURLToOrlixURL",
    "zu_vantor_qd_EnumerateNodes",
    "zu_vantor_qd_FinishFlushAllConnections",
    "zu_vantor_qd_FlushAllConnections",
    "zu_vantor_qd_FlushAllConnectionsNoTimeout",
    "zu_vantor_qd_GetACL",
    "zu_vantor_qd_GetAlarmUser",
    "zu_vantor_qd_GetBufferStats",
    "zu_vantor_qd_GetBufferingSizes",
    "zu_vantor_qd_GetClassCategories",
    "zu_vantor_qd_GetClassCategoriesInHOXString",
    "zu_vantor_qd_GetClientUser",
    "zu_vantor_qd_GetCurrentErrorStatus",
    "zu_vantor_qd_GetErrorClusterFromQuality",
    "zu_vantor_qd_GetItemProperties",
    "zu_vantor_qd_GetLocalIConfig",
    "zu_vantor_qd_GetMonadAttribs",
    "zu_vantor_qd_GetMonadAttribsG",
    "zu_vantor_qd_GetMonadClass",
    "zu_vantor_qd_GetProcessList",
    "zu_vantor_qd_GetQuality",
    "zu_vantor_qd_GetRemoteIConfig",
    "zu_vantor_qd_IsConnectionSuccessful",
    "zu_vantor_qd_IsEmptyProcessOrFolder",
    "zu_vantor_qd_IsLocalServiceRunning",
    "zu_vantor_qd_IsSubscriptionGood",
    "zu_vantor_qd_NewMonad",
    "zu_vantor_qd_NewMonadG",
    "zu_vantor_qd_NewProcess",
    "zu_vantor_qd_NewProcess2",
    "zu_vantor_qd_NewProcessG",
    "zu_vantor_qd_NewRecursiveFolders",
    "zu_vantor_qd_NewReservedProcess",
    "zu_vantor_qd_OrlixURLToDynamicURL",
    "zu_vantor_qd_ParseMonadURL",
    "zu_vantor_qd_Read",
    "zu_vantor_qd_Read2",
    "zu_vantor_qd_Read3",
    "zu_vantor_qd_ReadVariableConfig2",
    "zu_vantor_qd_SerializedVarDataToQdVariant",
    "zu_vantor_qd_SetACL",
    "zu_vantor_qd_SetAlarmUser",
    "zu_vantor_qd_SetClientUser",
    "zu_vantor_qd_StartLocalService",
    "zu_vantor_qd_StartProcess",
    "zu_vantor_qd_Startup",
    "zu_vantor_qd_StopLocalService",
    "zu_vantor_qd_StopProcess",
    "zu_vantor_qd_VerifyClassAvailability",
    "zu_vantor_qd_Write",
    "zu_vantor_qd_Write2",
    "zu_vantor_qd_WriteMultipleMonadsConfig",
    "zu_vantor_qd_WriteMultipleVariableConfig",
    "zu_vantor_qd_WriteVariableConfigG",
    "zu_vantor_qd_fpb_Connect",
    "zu_vantor_qd_fpb_Disconnect",
    "zu_vantor_qd_fpb_Finalize",
    "zu_vantor_qd_fpb_Initialize",
    "zu_vantor_qd_fpb_Write",
};

template <class T>
const T* inLibrary(DWORD offset) {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(GetModuleHandleW(L"zu_vantor_qd.dll")) + offset);
}

TEST_F(ExportTest, TheLibraryExportsThePromisedNamesAndNothingElse) {
    const auto* const headers = inLibrary<IMAGE_NT_HEADERS>(inLibrary<IMAGE_DOS_HEADER>(0)->e_lfanew);
    const auto* const table = inLibrary<IMAGE_EXPORT_DIRECTORY>(
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    EXPECT_EQ(table->NumberOfFunctions, table->NumberOfNames) << "something is exported by ordinal alone";

    std::set<std::string> missing = promised;
    for (const DWORD offset : std::span(inLibrary<DWORD>(table->AddressOfNames), table->NumberOfNames)) {
        const std::string name = inLibrary<char>(offset);
        EXPECT_EQ(missing.erase(name), 1u) << name << " is not promised";
    }
    for (const std::string& name : missing) ADD_FAILURE() << name << " is not exported";
}

} // namespace
} // namespace zu::test
