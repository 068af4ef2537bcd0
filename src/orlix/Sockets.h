#pragma once

// The networking stack's socket layer, BXSOCK.dll. It exports by ordinal, so these names are the library's own.

namespace orlix {

extern "C" {
void BxStartSockets();
void BxStopSockets();
}

} // namespace orlix
