#pragma once

#include "security/AccessRights.h"
#include "security/Record.h"
#include "zu/hox/Guid.h"

namespace zu::security {

/// An access entry: the rights of one user or group.
class ACE {
public:
    /// The default `Guid` in every entry that this library makes.
    hox::Guid scopeId;
    hox::Guid principalId;
    AccessRights rights;

    ACE() noexcept = default;
    ACE(const hox::Guid& scope, const hox::Guid& principal, const AccessRights& principalRights)
    noexcept : scopeId(scope), principalId(principal), rights(principalRights) {}
    ACE(const ACE&) noexcept = default;
    ACE& operator=(const ACE&) noexcept = default;
    virtual ~ACE() = default;

    /// -1, 0 or 1: by scope, then by principal, then by rights.
    int compare(const ACE& other) const noexcept;
    bool operator==(const ACE&) const = default;

    static constexpr std::uint32_t serializedSize() noexcept {
        return record::headerSize + 2 * hox::Guid::serializedSize() + AccessRights::serializedSize();
    }
    void serialize(hox::ByteWriter& out) const;
    /// A field that the record leaves out keeps its value.
    void deserialize(hox::ByteReader& in);
};

} // namespace zu::security
