#pragma once

#include "zu/hox/Guid.h"
#include "zu/hox/StringBase.h"
#include "zu/vantor/config/rqs/Interfaces.h"

#include <stdexcept>

/// A failed call of the store, with all that the store says about it. `what()` names the method.
/// It stays inside the adapter, whose users meet the `RQSException` that is made from it.
struct CrqsException : std::runtime_error {
    /// Takes the thread's COM error information, if `callee` provides it for the interface `iid`.
    CrqsException(const char* method, zu::vantor::config::rqs::IComObject& callee, const zu::hox::Guid& iid,
                  std::uint32_t failure);

    /// Takes that information and lets it go.
    static void dropErrorInfo(zu::vantor::config::rqs::IComObject& callee, const zu::hox::Guid& iid) noexcept;

    std::uint32_t result;
    zu::hox::WString description;
    zu::hox::Guid errorGuid;
    std::uint32_t helpContext = 0;
    zu::hox::WString helpFile;
    zu::hox::WString source;
};
