// The ways to come by a `URL`, and the one place that knows its subclasses.

#include "zu/variable/Escaping.h"
#include "zu/variable/QMB_URL.h"

#include <algorithm>

namespace zu::variable {
namespace {

using hox::OrlixURL;
using hox::WString;

constexpr std::wstring_view queryAndFragmentMarks = L"?#";
constexpr std::wstring_view notInScheme = L"_~!$&'()*,;=:/?#[]@";

/// The place of the colon that ends the scheme, or `npos`. A colon after "//" belongs to the authority or the path.
std::uint32_t schemeEnd(const WString& text) noexcept {
    const std::uint32_t colon = text.find(L':');
    return text.find(L"//") < colon ? WString::npos : colon;
}

URL::Pointer refuse(Status& status, std::uint32_t code, std::source_location at = std::source_location::current()) {
    status.record(code, at);
    return nullptr;
}

} // namespace

URL::Pointer URL::create(const WString& text, Status& status, const wchar_t* defaultScheme) {
    if (status.failed()) return nullptr;
    if (text.empty()) return refuse(status, statusCode::emptyURL);
    if (text.find_first_of(queryAndFragmentMarks) != WString::npos) return refuse(status, statusCode::queryOrFragment);

    const std::uint32_t colon = schemeEnd(text);
    const bool hasColon = colon != WString::npos;
    if (!hasColon && defaultScheme) return create(WString(defaultScheme) + L':' + text, status);

    const Range scheme(0, hasColon ? colon : 0);
    const std::wstring_view schemeName = text.view().substr(0, scheme.end);
    if (!isScheme(schemeName)) return refuse(status, statusCode::badScheme);

    Pointer url = makeFor(schemeName);
    url->parse(text, scheme, Range(hasColon ? colon + 1 : 0, text.length()), status);
    return status.failed() ? nullptr : std::move(url);
}

URL::Pointer URL::create(const hox::String& text, Status& status, const char* defaultScheme) {
    return create(WString(text), status, defaultScheme ? WString(defaultScheme).c_str() : nullptr);
}

URL::Pointer URL::createFromOrlixURL(const OrlixURL& path, Status& status, const wchar_t* scheme) {
    if (status.failed()) return nullptr;
    const bool namesMachine = path.kind() == OrlixURL::Kind::Network;
    // A path that climbs names nothing until it is resolved against another, as only a relative one is.
    const bool climbs = std::ranges::any_of(path, &OrlixURL::Segment::isParent);
    if (climbs || (!namesMachine && path.kind() != OrlixURL::Kind::LocalMachine)) {
        return refuse(status, statusCode::notAMachinePath);
    }

    WString text = WString(scheme) + L':';
    for (const OrlixURL::Segment& segment : path) {
        if (namesMachine && &segment == path.begin()) {
            text.append(L"//").append(hostForm(segment.name().view()));
        } else {
            text.append(L"/").append(segmentForm(segment.name().view()));
        }
    }
    return create(text, status);
}

URL::Pointer URL::createFromOrlixText(const hox::String& text, Status& status, const wchar_t* scheme) {
    return status.failed() ? nullptr : createFromOrlixURL(OrlixURL(WString(text)), status, scheme);
}

bool URL::isScheme(std::wstring_view scheme) noexcept {
    return scheme.find_first_of(notInScheme) == scheme.npos;
}

URL::Pointer URL::makeFor(std::wstring_view scheme) {
    static constexpr std::pair<std::wstring_view, Pointer (*)()> classes[] = {
        {L"zu.var.sp", make<GlobalURL>}, {QMB_URL::scheme, make<QMB_URL>}, {L"zu.var.net", make<NetworkURL>},
        {L"zu.var.io", make<IO_URL>},    {L"zu.var.file", make<FileURL>},
    };
    for (const auto& [name, makeClass] : classes) {
        if (hox::equalIgnoringCase(scheme, name)) return makeClass();
    }
    return make<URL>();
}

} // namespace zu::variable
