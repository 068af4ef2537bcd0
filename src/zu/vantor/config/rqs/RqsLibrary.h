#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/RefPtr.h"
#include "zu/vantor/config/rqs/Interfaces.h"

namespace zu::vantor::config::rqs {

/// The store's two libraries, loaded from the directory that the registry names for as long as they have users.
/// Any thread may call.
class RqsLibrary {
public:
    /// Counts as one user while it lives.
    class User : hox::Noncopyable {
    public:
        User() { initialize(); }
        ~User() { finalize(); }
    };

    RqsLibrary() = delete;

    /// Counts a user, whatever the result. The first loads and initialises the store; one that cannot be loaded shows
    /// only in `getConfiguration`, and the next first user tries again. A million users at once keep it for good.
    static HResult initialize();

    /// Counts a user off. The last finalises the store and unloads it.
    static HResult finalize() noexcept;

    /// Opens a session, for a caller who is a user. A null answer comes with a failure in `result`, which is optional.
    static hox::RefPtr<IrqsStorage> getConfiguration(const ConfigurationRequest* request, HResult* result);

    /// Gives back what the store handed out, for a caller who is still a user.
    static void free(void* memory) noexcept;
};

} // namespace zu::vantor::config::rqs
