#include "security/HostEntry.h"

#include "security/Record.h"

namespace zu::security {
namespace {

constexpr std::uint32_t namePresent = 0x1;
constexpr std::uint32_t rightsPresent = 0x2;

} // namespace

int HostEntry::compare(const HostEntry& other) const {
    if (const int order = name.compare(other.name)) return order < 0 ? -1 : 1;
    return (rights > other.rights) - (rights < other.rights);
}

std::uint32_t HostEntry::serializedSize() const noexcept {
    return record::clampSize(std::uint64_t{record::headerSize} + name.serializedSize() + rights.serializedSize());
}

void HostEntry::serialize(hox::ByteWriter& out) const {
    const std::uint32_t size = serializedSize();
    out.require(size);
    record::writeHeader(out, size, namePresent | rightsPresent);
    name.serialize(out);
    rights.serialize(out);
}

void HostEntry::deserialize(hox::ByteReader& in) {
    record::Body body = record::take(in);
    if (body.has(namePresent)) name.deserialize(body.fields);
    if (body.has(rightsPresent)) rights.deserialize(body.fields);
}

} // namespace zu::security
