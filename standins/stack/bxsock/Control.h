#pragma once

// BXSOCK.dll, the stand-in for the stack's socket layer. The engine is in-process, so there is nothing to start.

namespace zu::standins::sockets {

/// How many more starts than stops there have been.
[[gnu::dllexport]] int users();

} // namespace zu::standins::sockets
