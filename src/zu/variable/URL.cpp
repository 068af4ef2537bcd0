#include "zu/variable/URL.h"

#include "zu/hox/osdep/LocalHost.h"
#include "zu/variable/Escaping.h"

#include <algorithm>

namespace zu::variable {

using hox::String;
using hox::WString;

WString URL::schemeText() const {
    return percentUnescapeToLower(part(parts_.scheme));
}

WString URL::hostText() const {
    return hostFromForm(part(parts_.host));
}

WString URL::portText() const {
    return percentUnescapeToLower(part(parts_.port));
}

hox::Vector<WString> URL::decodedSegments() const {
    hox::Vector<WString> names;
    names.reserve(parts_.segments.size());
    for (const Range segment : parts_.segments) names.push_back(percentUnescape(part(segment)));
    return names;
}

bool URL::isLocalHost() const {
    return !hasHost() || hox::osdep::IsLocalMachine(hostText());
}

String URL::toString(bool useLocalhost) const {
    String result;
    appendScheme(result);
    appendAuthority(result, useLocalhost);
    appendPath(result, useLocalhost);
    return result;
}

void URL::appendScheme(String& text) const {
    if (!parts_.scheme.empty()) text.append(percentEscape(schemeText().view(), reservedInScheme)).append(":");
}

void URL::appendAuthority(String& text, bool useLocalhost) const {
    const bool isLocal = isLocalHost();
    if (isLocal && !useLocalhost && !hasPort()) return;
    text.append("//").append(isLocal && useLocalhost ? String(hox::osdep::localhost)
                                                     : narrowForm(hostForm(hostText().view()).view()));
    if (hasPort()) text.append(":").append(percentEscape(portText().view()));
}

void URL::appendPath(String& text, bool useLocalhost) const {
    // With `useLocalhost` there always is an authority, and only an absolute path can follow one.
    const char* separator = pathKind() == PathKind::Absolute || useLocalhost ? "/" : "";
    for (const WString& name : decodedSegments()) {
        text.append(std::exchange(separator, "/")).append(narrowForm(segmentForm(name.view()).view()));
    }
}

bool URL::sameServer(const URL& other) const {
    return schemeText() == other.schemeText() && portText() == other.portText() &&
           (hostText() == other.hostText() || (isLocalHost() && other.isLocalHost()));
}

std::int32_t URL::compare(const URL& other) const {
    constexpr std::int32_t unrelated = 1;
    if (!sameServer(other)) return unrelated;
    const hox::Vector<WString> own = decodedSegments();
    const hox::Vector<WString> above = other.decodedSegments();
    const auto equal = [this](const WString& a, const WString& b) { return segmentEquals(a, b); };
    if (std::ranges::mismatch(own, above, equal).in2 != above.end()) return unrelated;
    return -static_cast<std::int32_t>(own.size() - above.size());
}

void URL::assignFrom(const URL& other) {
    parts_ = Parts(other.parts_);
}

URL::Pointer URL::createWithScheme(const wchar_t* scheme, Status& status) const {
    if (!scheme || status.failed()) return nullptr;
    // The text's own check would end the scheme at its first colon, and read the rest as an authority or a path.
    if (!isScheme(scheme)) {
        status.record(statusCode::badScheme);
        return nullptr;
    }
    // An empty scheme before a colon has a colon to keep: another in front would begin the path.
    const bool hasColon = !parts_.scheme.empty() || text().view().starts_with(L':');
    return createEdited(0, parts_.scheme.end, hasColon ? WString(scheme) : WString(scheme) + L':', status);
}

URL::Pointer URL::createWithHost(const WString& host, Status& status) const {
    const WString written = hostForm(host.view());
    if (!parts_.authority.empty()) {
        // An authority may be a port alone, and the range of its absent host says nothing of the place.
        const std::uint32_t begin = parts_.authority.begin;
        return createEdited(begin, hasHost() ? parts_.host.end : begin, written, status);
    }
    const std::uint32_t place = parts_.path.empty() ? text().length() : parts_.path.begin;
    return createEdited(place, place, L"//" + written + (pathKind() == PathKind::Relative ? L"/" : L""), status);
}

URL::Pointer URL::createParent() const {
    if (pathKind() == PathKind::None) return nullptr;
    Pointer parent = clone();
    Parts& parts = parent->parts_;
    parts.segments.pop_back();
    const std::uint32_t end = parts.segments.empty() ? parts.path.begin : parts.segments.back().end;
    parts.text.erase(end);
    parts.hierPart = Range(parts.hierPart.begin, end);
    parts.path = Range(parts.path.begin, end);
    if (parts.segments.empty()) parts.pathKind = PathKind::None;
    return parent;
}

URL::Pointer URL::createEdited(std::uint32_t begin, std::uint32_t end, const WString& insertion, Status& status) const {
    return create(WString(text()).replace(begin, end - begin, insertion), status);
}

} // namespace zu::variable
