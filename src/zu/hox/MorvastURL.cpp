#include "zu/hox/MorvastURL.h"

#include <algorithm>

namespace zu::hox {
namespace {

using exception::SyntaxError;

constexpr wchar_t separator = OrlixURL::levelSeparator;
constexpr std::uint32_t machineIndex = 0;
constexpr std::uint32_t databaseIndex = 1;
constexpr std::size_t shortestDatabaseName = 3;
constexpr std::size_t longestDatabaseName = 128;

bool isDatabaseName(std::wstring_view name) noexcept {
    return name.size() >= shortestDatabaseName && name.size() <= longestDatabaseName &&
           name.find_first_of(L"\\/:*?\"<>|") == name.npos;
}

bool mayStandAt(std::uint32_t index, MorvastURL::Kind kind, std::wstring_view name) noexcept {
    if (kind == MorvastURL::Kind::Network) {
        if (index == machineIndex) return OrlixURL::isHostName(name);
        if (index == databaseIndex) return isDatabaseName(name);
    }
    return name.find(separator) == name.npos;
}

} // namespace

MorvastURL::MorvastURL(const WString& machine, const WString& database, const OrlixURL& path) : kind_(Kind::Network) {
    appendName(machine);
    appendName(database);
    MorvastURL below;
    below.parse(path.toString().substr(NumericCast<std::uint32_t>(OrlixURL::kindPrefix(path.kind()).size())));
    appendSegments(below);
}

void MorvastURL::parse(const WString& text) {
    MorvastURL parsed;
    parsed.kind_ = OrlixURL::kindOf(text.view());
    if (parsed.kind_ != Kind::Network && parsed.kind_ != Kind::Relative) raise(SyntaxError(text));

    for (std::wstring_view rest = text.view().substr(OrlixURL::kindPrefix(parsed.kind_).size()); !rest.empty();) {
        const std::wstring_view name = rest.substr(0, rest.find(separator));
        if (!parsed.tryAppend(name)) raise(SyntaxError(text));
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
    *this = std::move(parsed);
}

void MorvastURL::appendName(const WString& name) {
    if (!tryAppend(name.view())) raise(SyntaxError(name));
}

void MorvastURL::appendSegments(const MorvastURL& other) {
    MorvastURL result = *this;
    for (const WString& name : other.segments_) {
        if (!result.tryAppend(name.view())) raise(SyntaxError(other.toString()));
    }
    *this = std::move(result);
}

WString MorvastURL::toString() const {
    WString text;
    for (const WString& name : segments_) {
        text.append(&name == segments_.begin() ? OrlixURL::kindPrefix(kind_) : std::wstring_view(&separator, 1));
        text.append(name);
    }
    return text;
}

bool MorvastURL::tryAppend(std::wstring_view name) {
    if (!mayStandAt(segments_.size(), kind_, name)) return false;
    segments_.emplace_back(name);
    return true;
}

} // namespace zu::hox
