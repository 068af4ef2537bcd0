#pragma once

#include "standins/SharedState.h"

// The security client, zudm_client_thinauth.dll. Its default user is "(Nobody)", with no other field set.

namespace zu::standins::securityClient {

enum class Fault {
    None,
    /// "GetInterface" answers null for every version.
    WrongVersion,
    /// Asking for credentials or for a user answers null.
    NullAnswer,
    /// Asking for credentials or for a user raises `InvalidOperation` from inside the client.
    Throws,
};

struct State : ModuleCounts {
    Fault fault;
};

inline constexpr const wchar_t* stateName = L"security-client";

/// Steers and watches the client while it lives, whether that is loaded or not.
struct Control : SharedState<State> {
    Control() : SharedState(stateName) {}
};

} // namespace zu::standins::securityClient
