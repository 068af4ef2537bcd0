#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/osdep/IPAddress.h"
#include "zu/hox/osdep/SharedLibrary.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zu::hox::osdep {

struct AdapterAddress {
    IPAddress address;
    /// The adapter's hardware address; zeros for an address that has no adapter.
    WString hardware = L"00:00:00:00:00:00";

    bool operator==(const AdapterAddress&) const = default;
};

/// Asks the system's IP helper, which is loaded on first use. One thread at a time.
class AdapterQuery {
public:
    /// The unicast addresses of the Ethernet and wireless adapters; nothing when the system gives no list.
    std::optional<std::vector<AdapterAddress>> fetch();

private:
    bool fillBuffer();

    SharedLibrary ipHelper_;
    /// Kept, so that one call is usually enough.
    std::vector<std::byte> buffer_;
};

} // namespace zu::hox::osdep
