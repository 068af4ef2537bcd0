#include "security/ACL.h"

#include "security/Record.h"

namespace zu::security {
namespace {

constexpr std::uint32_t acesPresent = 0x1;
constexpr std::uint32_t hostsPresent = 0x2;
constexpr std::uint32_t flagSet = 0x8;

constexpr const wchar_t* everyHost = L"*";

template <class Entry>
std::uint64_t sizeOfEntries(const hox::Vector<Entry>& entries) noexcept {
    std::uint64_t size = entries.empty() ? 0 : record::wordSize;
    for (const Entry& entry : entries) size += entry.serializedSize();
    return size;
}

template <class Entry>
void writeEntries(const hox::Vector<Entry>& entries, hox::ByteWriter& out) {
    if (entries.empty()) return;
    out.write<std::uint32_t>(entries.size());
    for (const Entry& entry : entries) entry.serialize(out);
}

template <class Entry>
hox::Vector<Entry> readEntries(hox::ByteReader& in) {
    const auto count = in.read<std::uint32_t>();
    in.require(std::size_t{count} * record::headerSize);
    hox::Vector<Entry> entries;
    entries.reserve(count);
    while (entries.size() < count) entries.emplace_back().deserialize(in);
    return entries;
}

} // namespace

ACL::ACL(bool initialFlag, bool withDefaultHost) : flag(initialFlag) {
    if (withDefaultHost) setHostAccess(everyHost, allAllowed);
}

const ACE* ACL::findACE(const hox::Guid& scope, const hox::Guid& principal) const noexcept {
    const ACE* const found = std::ranges::find_if(
        aces, [&](const ACE& entry) { return entry.scopeId == scope && entry.principalId == principal; });
    return found == aces.end() ? nullptr : found;
}

void ACL::addACE(const ACE& entry) {
    if (const ACE* const existing = findACE(entry.scopeId, entry.principalId)) {
        aces.begin()[existing - aces.begin()] = entry;
    } else {
        aces.push_back(entry);
    }
}

bool ACL::setHostAccess(const hox::WString& name, const AccessRights& rights) {
    HostEntry* const existing = std::ranges::find(hosts, name, &HostEntry::name);
    if (existing != hosts.end()) {
        existing->rights = rights;
        return false;
    }
    hosts.emplace_back(name, rights);
    return true;
}

std::uint32_t ACL::getSerializedSize() const noexcept {
    return record::clampSize(record::headerSize + sizeOfEntries(aces) + sizeOfEntries(hosts));
}

void ACL::serialize(hox::ByteWriter& out) const {
    using record::flagIf;
    const std::uint32_t size = getSerializedSize();
    out.require(size);
    record::writeHeader(
        out, size, flagIf(!aces.empty(), acesPresent) | flagIf(!hosts.empty(), hostsPresent) | flagIf(flag, flagSet));
    writeEntries(aces, out);
    writeEntries(hosts, out);
}

void ACL::deserialize(hox::ByteReader& in) {
    record::Body body = record::take(in);
    if (body.has(acesPresent)) aces = readEntries<ACE>(body.fields);
    if (body.has(hostsPresent)) hosts = readEntries<HostEntry>(body.fields);
    flag = body.has(flagSet);
}

} // namespace zu::security
