#pragma once

#include "security/ACE.h"
#include "security/HostEntry.h"
#include "zu/hox/Vector.h"

namespace zu::security {

/// An access-control list: what principals and hosts may do with a node or a project. It belongs to one thread.
class ACL {
public:
    /// Both in the order in which the entries were added, which counts for equality.
    hox::Vector<ACE> aces;
    hox::Vector<HostEntry> hosts;
    /// Carried for other programs: only a list that was read can have it set.
    bool flag = false;

    /// With `withDefaultHost`, every host ("*") is allowed everything.
    ACL(bool initialFlag, bool withDefaultHost);
    /// Reads one record, as `deserialize`.
    explicit ACL(hox::ByteReader& in) { deserialize(in); }
    ACL(const ACL&) = default;
    ACL(ACL&&) noexcept = default;
    ACL& operator=(const ACL&) = default;
    ACL& operator=(ACL&&) noexcept = default;
    virtual ~ACL() = default;

    /// The list of whatever has none stored.
    static ACL defaultList() { return ACL(false, true); }

    bool operator==(const ACL&) const = default;

    /// The first entry with both identifiers, or null. It is good until the list changes.
    const ACE* findACE(const hox::Guid& scope, const hox::Guid& principal) const noexcept;

    /// Replaces the entry that `findACE` finds for the same identifiers, or else appends.
    void addACE(const ACE& entry);

    /// Gives the rights to the first host of that name, ignoring case. Returns whether a host had to be appended.
    bool setHostAccess(const hox::WString& name, const AccessRights& rights);

    std::uint32_t getSerializedSize() const noexcept;
    /// The name by which `hox::SerializeToBuffer` asks.
    std::uint32_t serializedSize() const noexcept { return getSerializedSize(); }

    /// Throws `BufferOverflow`, and writes nothing, unless the whole record fits.
    void serialize(hox::ByteWriter& out) const;

    /// Access entries and hosts are each replaced only if the record has that part. Throws `DeserializationError`, or
    /// `InvalidSequence` for a host name, and may then have changed the list.
    void deserialize(hox::ByteReader& in);
};

} // namespace zu::security
