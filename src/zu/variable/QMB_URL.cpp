#include "zu/variable/QMB_URL.h"

#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu/variable/Escaping.h"

namespace zu::variable {

using hox::OrlixURL;

OrlixURL QMB_URL::toOrlixURL(bool useLocalhost) const {
    OrlixURL path;
    const bool namesMachine = hasHost() || useLocalhost;
    path.setKind(namesMachine ? OrlixURL::Kind::Network : OrlixURL::Kind::LocalMachine);
    if (namesMachine) path.append(OrlixURL::Segment(hasHost() ? hostText() : hox::osdep::localhost));
    for (hox::WString& name : decodedSegments()) path.append(OrlixURL::Segment(std::move(name)));
    return path;
}

hox::String QMB_URL::toOrlixNarrowText(bool useLocalhost) const {
    // Narrowed as it is, such a character would come out as another, often "?", and the path would name another item.
    const hox::WString path = toOrlixText(useLocalhost);
    if (!survivesNarrowing(path.view())) raise(hox::exception::UnableToConvert());
    return hox::String(path);
}

void QMB_URL::parse(const hox::WString& text, Range schemeRange, Range hierPart, Status& status) {
    URL::parse(text, schemeRange, hierPart, status);
    if (hasPort()) status.record(statusCode::portNotAllowed);
    if (pathKind() == PathKind::Relative) status.record(statusCode::relativePathNotAllowed);
    // The networking path writes its machine as it is: a host that its grammar reads otherwise would name another one.
    // Only the first error counts, and this one comes last, so that every other text keeps the code that it has.
    if (hasHost() && !OrlixURL::isHostName(hostText().view())) status.record(statusCode::badHost);
}

} // namespace zu::variable
