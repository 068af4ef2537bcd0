#pragma once

#include "zu/hox/RefPtr.h"
#include "zu/hox/StringBase.h"
#include "zu/vantor/config/rqs/Interfaces.h"

namespace zu::vantor::config::rqs {

/// The two interfaces of one session.
struct SessionInterfaces {
    hox::RefPtr<IrqsStorage> storage;
    hox::RefPtr<IrqsSynchronizedConfiguration> synchronization;
};

/// Opens a session on the store of a machine, or of this one for an empty name. The caller is a user of `RqsLibrary`.
/// Raises `RQSVtrCfgInterfaceNotFound` or `RQSException`.
SessionInterfaces getConfiguration(const hox::WString& machineName);

/// Asks `object` for the interface `I`.
template <std::derived_from<IComObject> I>
HResult queryInterface(IComObject& object, hox::RefPtr<I>& answer) noexcept {
    void* pointer = nullptr;
    const HResult result = object.queryInterface(I::iid, &pointer);
    answer = hox::RefPtr<I>::adopt(failed(result) ? nullptr : static_cast<I*>(pointer));
    return result;
}

} // namespace zu::vantor::config::rqs
