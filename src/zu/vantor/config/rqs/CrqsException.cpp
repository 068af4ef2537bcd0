#include "zu/vantor/config/rqs/CrqsException.h"

#include "zu/hox/ScopedPtr.h"
#include "zu/vantor/config/rqs/RQSAccess.h"

#include <bit>

#include <ole2.h>

namespace {

using namespace zu;
using namespace zu::vantor::config;

using OwnedText = hox::Owned<BSTR, SysFreeString>;

hox::RefPtr<IErrorInfo> takeErrorInfo(rqs::IComObject& callee, const hox::Guid& iid) {
    hox::RefPtr<rqs::IErrorInfoSupport> support;
    queryInterface(callee, support);
    if (!support || support->interfaceSupportsErrorInfo(iid) != S_OK) return nullptr;

    hox::RefPtr<IErrorInfo> info;
    return GetErrorInfo(0, info.receive()) == S_OK ? info : nullptr;
}

bool readText(IErrorInfo& info, HRESULT (IErrorInfo::*get)(BSTR*), OwnedText& text) {
    BSTR received = nullptr;
    if (FAILED((info.*get)(&received))) return false;
    text.reset(received);
    return true;
}

} // namespace

CrqsException::CrqsException(const char* method, rqs::IComObject& callee, const hox::Guid& iid, std::uint32_t failure)
    : runtime_error(method), result(failure) {
    const auto info = takeErrorInfo(callee, iid);
    if (!info) return;

    OwnedText descriptionText, helpFileText, sourceText;
    GUID guid{};
    DWORD context = 0;
    if (!readText(*info, &IErrorInfo::GetDescription, descriptionText) || FAILED(info->GetGUID(&guid))) return;
    errorGuid = std::bit_cast<hox::Guid>(guid);
    if (FAILED(info->GetHelpContext(&context))) return;
    helpContext = context;
    if (!readText(*info, &IErrorInfo::GetHelpFile, helpFileText) ||
        !readText(*info, &IErrorInfo::GetSource, sourceText))
        return;

    description = descriptionText.get();
    helpFile = helpFileText.get();
    source = sourceText.get();
}

void CrqsException::dropErrorInfo(rqs::IComObject& callee, const hox::Guid& iid) noexcept {
    takeErrorInfo(callee, iid);
}
