#pragma once

#include "security/AccessRights.h"
#include "zu/hox/StringBase.h"

#include <utility>

namespace zu::security {

/// The rights of one host, or with the name "*" of every host. Names are compared ignoring case.
class HostEntry {
public:
    hox::WString name;
    AccessRights rights;

    HostEntry() = default;
    HostEntry(hox::WString hostName, const AccessRights& hostRights) : name(std::move(hostName)), rights(hostRights) {}
    HostEntry(const HostEntry&) = default;
    HostEntry(HostEntry&&) noexcept = default;
    HostEntry& operator=(const HostEntry&) = default;
    HostEntry& operator=(HostEntry&&) noexcept = default;
    virtual ~HostEntry() = default;

    /// -1, 0 or 1: by name, then by rights.
    int compare(const HostEntry& other) const;
    bool operator==(const HostEntry&) const = default;

    std::uint32_t serializedSize() const noexcept;
    void serialize(hox::ByteWriter& out) const;
    /// A field that the record leaves out keeps its value.
    void deserialize(hox::ByteReader& in);
};

} // namespace zu::security
