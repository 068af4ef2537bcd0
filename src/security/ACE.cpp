#include "security/ACE.h"

#include "security/Record.h"

#include <tuple>

namespace zu::security {
namespace {

constexpr std::uint32_t principalPresent = 0x1;
constexpr std::uint32_t rightsPresent = 0x2;
constexpr std::uint32_t scopePresent = 0x4;

} // namespace

int ACE::compare(const ACE& other) const noexcept {
    const auto order =
        std::tie(scopeId, principalId, rights) <=> std::tie(other.scopeId, other.principalId, other.rights);
    return std::is_gt(order) - std::is_lt(order);
}

void ACE::serialize(hox::ByteWriter& out) const {
    out.require(serializedSize());
    record::writeHeader(out, serializedSize(), principalPresent | rightsPresent | scopePresent);
    principalId.serialize(out);
    rights.serialize(out);
    scopeId.serialize(out);
}

void ACE::deserialize(hox::ByteReader& in) {
    record::Body body = record::take(in);
    if (body.has(principalPresent)) principalId.deserialize(body.fields);
    if (body.has(rightsPresent)) rights.deserialize(body.fields);
    if (body.has(scopePresent)) scopeId.deserialize(body.fields);
}

} // namespace zu::security
