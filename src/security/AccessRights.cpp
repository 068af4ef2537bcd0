#include "security/AccessRights.h"

#include "security/Record.h"

namespace zu::security {
namespace {

constexpr std::uint32_t allowPresent = 0x1;
constexpr std::uint32_t denyPresent = 0x2;

} // namespace

void AccessRights::set(std::uint32_t mask, Mode mode) noexcept {
    switch (mode) {
    case Mode::Grant: *this = {allow | mask, deny & ~mask}; break;
    case Mode::Deny: *this = {allow & ~mask, deny | mask}; break;
    case Mode::Revoke: *this = {allow & ~mask, deny & ~mask}; break;
    }
}

void AccessRights::serialize(hox::ByteWriter& out) const {
    out.require(serializedSize());
    record::writeHeader(out, serializedSize(), allowPresent | denyPresent);
    out.write<std::uint32_t>(allow);
    out.write<std::uint32_t>(deny);
}

void AccessRights::deserialize(hox::ByteReader& in) {
    record::Body body = record::take(in);
    if (body.has(allowPresent)) allow = body.fields.read<std::uint32_t>();
    if (body.has(denyPresent)) deny = body.fields.read<std::uint32_t>();
}

} // namespace zu::security
