#include "security/Credentials.h"

#include "security/Record.h"

namespace zu::security {
namespace {

// The fields follow in the order of their flags.
constexpr std::uint32_t userNamePresent = 0x01;
constexpr std::uint32_t ignoredTextPresent = 0x02;
constexpr std::uint32_t dataPresent = 0x04;
constexpr std::uint32_t numberAPresent = 0x08;
constexpr std::uint32_t guidPresent = 0x10;
constexpr std::uint32_t numberCPresent = 0x20;
constexpr std::uint32_t textBPresent = 0x40;

constexpr std::wstring_view nobody = L"(Nobody)";

void appendCountedBytes(hox::ByteReader& in, hox::Vector<std::uint8_t>& target) {
    const auto count = in.read<std::uint32_t>();
    const hox::ByteView bytes = in.take(count);
    target.reserve((hox::SafeSize(target.size()) + count).value());
    std::ranges::copy(bytes, std::back_inserter(target));
}

} // namespace

bool Credentials::isNobody() const {
    return hox::equalIgnoringCase(userName_.view(), nobody);
}

std::uint32_t Credentials::serializedSize() const {
    const std::uint32_t present = flags();
    std::uint64_t size = record::headerSize + sizeof numberA_ + sizeof numberC_;
    if (present & userNamePresent) size += userName_.serializedSize();
    if (present & dataPresent) size += std::uint64_t{record::wordSize} + data_.size();
    if (present & guidPresent) size += guid_.serializedSize();
    if (present & textBPresent) size += textB_.serializedSize();
    return record::clampSize(size);
}

void Credentials::serialize(std::uint8_t*& cursor, const std::uint8_t* end) const {
    const auto room = static_cast<std::size_t>(end - cursor);
    hox::ByteWriter out({cursor, room});
    write(out);
    cursor += room - out.remaining();
}

void Credentials::deserialize(const std::uint8_t*& cursor, const std::uint8_t* end) {
    hox::ByteReader in({cursor, end});
    read(in);
    cursor = in.rest().data();
}

std::uint32_t Credentials::flags() const noexcept {
    using record::flagIf;
    return flagIf(!userName_.empty(), userNamePresent) | flagIf(!data_.empty(), dataPresent) | numberAPresent |
           flagIf(guid_ != hox::Guid(), guidPresent) | numberCPresent | flagIf(!textB_.empty(), textBPresent);
}

void Credentials::write(hox::ByteWriter& out) const {
    const std::uint32_t present = flags();
    record::writeHeader(out, serializedSize(), present);
    if (present & userNamePresent) userName_.serialize(out);
    if (present & dataPresent) {
        out.write<std::uint32_t>(data_.size());
        hox::serializeBytes(data_, out);
    }
    out.write<std::uint32_t>(numberA_);
    if (present & guidPresent) guid_.serialize(out);
    out.write<std::uint32_t>(numberC_);
    if (present & textBPresent) textB_.serialize(out);
}

void Credentials::read(hox::ByteReader& in) {
    record::Body body = record::take(in);
    if (body.has(userNamePresent)) userName_.deserialize(body.fields);
    if (body.has(ignoredTextPresent)) hox::WString().deserialize(body.fields);
    if (body.has(dataPresent)) appendCountedBytes(body.fields, data_);
    if (body.has(numberAPresent)) numberA_ = body.fields.read<std::uint32_t>();
    if (body.has(guidPresent)) guid_.deserialize(body.fields);
    if (body.has(numberCPresent)) numberC_ = body.fields.read<std::uint32_t>();
    if (body.has(textBPresent)) textB_.deserialize(body.fields);
}

} // namespace zu::security
