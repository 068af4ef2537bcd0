/*
 * Turns a failure code into a result, leaving COM error information on the thread, and tells from
 * the control's switches which interfaces `queryInterface` denies.
 */
#include "standins/store/ComObject.h"

#include "zu/hox/RefPtr.h"

#include <ole2.h>

namespace zu::standins::store {

rqs::HResult fail(std::uint32_t failure) noexcept {
    wchar_t source[] = L"rqs";
    wchar_t description[] = L"The store could not do that.";
    hox::RefPtr<ICreateErrorInfo> draft;
    hox::RefPtr<IErrorInfo> info;
    if (!control().withholdErrorInfo && SUCCEEDED(CreateErrorInfo(draft.receive()))) {
        draft->SetSource(source);
        draft->SetDescription(description);
        draft->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(info.receive()));
    }
    // When the information is withheld or could not be made, `info` is null. Passing that clears
    // what an earlier failure left on this thread, so no caller reads a stale text.
    SetErrorInfo(0, info.get());
    return static_cast<rqs::HResult>(failure);
}

bool isWithheld(const hox::Guid& iid) {
    return (iid == rqs::IrqsFastObject::iid && control().withholdFastObject) ||
           (iid == rqs::IErrorInfoSupport::iid && control().withholdErrorInfo) ||
           (iid == rqs::IrqsSynchronizedConfiguration::iid && control().withholdSynchronization);
}

} // namespace zu::standins::store
