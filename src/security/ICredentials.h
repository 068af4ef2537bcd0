#pragma once

#include "zu/hox/ByteCursor.h"
#include "zu/hox/Guid.h"
#include "zu/hox/RefCounted.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"

#include <cstdint>

namespace zu::security {

/// Who a project's client or alarm user is. The security client implements this too, so the slot order is binding.
///
/// The library only carries the fields. They may hold secrets: none belongs in a message or in the event log.
class ICredentials : public hox::RefCountedInterface<ICredentials> {
public:
    virtual const hox::WString& userName() const = 0;
    virtual const hox::Guid& guid() const = 0;
    virtual std::uint32_t numberA() const = 0;
    virtual hox::WString textB() const = 0;
    virtual std::uint32_t numberC() const = 0;
    virtual const hox::Vector<std::uint8_t>& data() const = 0;

    /// Whether the user name is "(Nobody)", in any case, which stands for no user.
    virtual bool isNobody() const = 0;

    virtual std::uint32_t serializedSize() const = 0;

    /// Writes the record and moves `cursor` past it. Throws `BufferOverflow` at the first field that does not fit.
    virtual void serialize(std::uint8_t*& cursor, const std::uint8_t* end) const = 0;

    /// Takes the fields that the record has, adding its data to any there is, and moves `cursor` past it. Throws
    /// `DeserializationError`, or `InvalidSequence` for a text.
    virtual void deserialize(const std::uint8_t*& cursor, const std::uint8_t* end) = 0;

    // The last two slots, for callers that hold a bounded cursor.

    void serialize(hox::ByteWriter& out) const {
        const auto room = hox::ByteWriter(out).take(out.remaining());
        std::uint8_t* cursor = room.data();
        serialize(cursor, room.data() + room.size());
        out.take(static_cast<std::size_t>(cursor - room.data()));
    }

    void deserialize(hox::ByteReader& in) {
        const hox::ByteView bytes = in.rest();
        const std::uint8_t* cursor = bytes.data();
        deserialize(cursor, bytes.data() + bytes.size());
        in.take(static_cast<std::size_t>(cursor - bytes.data()));
    }

protected:
    ~ICredentials() = default;
};

} // namespace zu::security
