// The grammar of what follows the scheme.

#include "zu/variable/URL.h"

#include "zu/variable/Escaping.h"

#include <algorithm>

namespace zu::variable {
namespace {

constexpr std::wstring_view authorityMark = L"//";
constexpr std::wstring_view notInHostOrPort = L":/?#[]@";
constexpr std::wstring_view notInSegment = L"/?#[]!$&*+;=";

bool holdsAny(std::wstring_view text, std::wstring_view set) noexcept {
    return text.find_first_of(set) != text.npos;
}

/// The host that begins an authority.
std::wstring_view leadingHost(std::wstring_view authority) noexcept {
    const std::size_t closing = authority.starts_with(L'[') ? authority.find(L']') : 0;
    return authority.substr(0, authority.find(L':', closing));
}

bool isHost(std::wstring_view written) {
    if (!written.starts_with(L'[')) return !holdsAny(written, notInHostOrPort);
    return written.find(L']') == written.size() - 1 && isIPv6Host(hostFromForm(written).view());
}

} // namespace

void URL::parse(const hox::WString& text, Range scheme, Range hierPart, Status& status) {
    parts_.text = text;
    parts_.scheme = scheme;
    parts_.hierPart = hierPart;
    for (const auto step : {&URL::splitHierPart, &URL::parseAuthority, &URL::parsePath}) {
        if (!status.failed()) (this->*step)(status);
    }
}

void URL::splitHierPart(Status& status) {
    const auto [begin, end] = parts_.hierPart;
    if (!part(parts_.hierPart).starts_with(authorityMark)) {
        parts_.path = parts_.hierPart;
        return;
    }
    const std::uint32_t authorityBegin = begin + authorityMark.size();
    const std::uint32_t pathBegin = std::min(text().find(L'/', authorityBegin), end);
    parts_.authority = Range(authorityBegin, pathBegin);
    parts_.path = Range(pathBegin, end);
    if (parts_.authority.empty()) status.record(statusCode::emptyAuthority);
}

void URL::parseAuthority(Status& status) {
    const std::wstring_view authority = part(parts_.authority);
    if (holdsAny(authority, L"@")) return status.record(statusCode::userInformation);

    const std::wstring_view host = leadingHost(authority);
    if (!isHost(host)) return status.record(statusCode::badHost);

    const std::uint32_t hostEnd = parts_.authority.begin + host.size();
    parts_.host = Range(parts_.authority.begin, hostEnd);
    parts_.port = Range(hostEnd + 1, parts_.authority.end);
    if (holdsAny(part(parts_.port), notInHostOrPort)) status.record(statusCode::badPort);
}

void URL::parsePath(Status& status) {
    const auto [begin, end] = parts_.path;
    const bool isAbsolute = holdsAny(part(parts_.path).substr(0, 1), pathSeparator());
    for (std::uint32_t next = isAbsolute ? begin + 1 : begin; next < end;) {
        const Range segment(next, std::min(text().find_first_of(pathSeparator(), next), end));
        const std::wstring_view name = part(segment);
        if (name.empty() || name == L"." || name == L"..") return status.record(statusCode::unnamedSegment);
        if (holdsAny(name, notInSegment)) return status.record(statusCode::badSegment);
        parts_.segments.push_back(segment);
        next = segment.end + 1;
    }
    if (!parts_.segments.empty()) parts_.pathKind = isAbsolute ? PathKind::Absolute : PathKind::Relative;
}

} // namespace zu::variable
