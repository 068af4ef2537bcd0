#pragma once

#include "zu/hox/osdep/Mutex.h"

namespace zu::vantor::qd {

/// Guards the start-up count, and which client session and which configuration cache the process has.
///
/// It is taken after the locks of FIFO streaming and before the session's own. A call on a connection takes it when it
/// has to create the session, so whoever holds it never waits for a call or for an event.
hox::osdep::Mutex& globalLock();

} // namespace zu::vantor::qd
