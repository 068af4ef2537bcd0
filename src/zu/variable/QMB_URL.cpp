#include "zu/variable/QMB_URL.h"

#include "zu/hox/osdep/LocalHost.h"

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

void QMB_URL::parse(const hox::WString& text, Range schemeRange, Range hierPart, Status& status) {
    URL::parse(text, schemeRange, hierPart, status);
    if (hasPort()) status.record(statusCode::portNotAllowed);
    if (pathKind() == PathKind::Relative) status.record(statusCode::relativePathNotAllowed);
    // The networking path writes its machine as it is: a host that its grammar reads otherwise would name another one.
    // Only the first error counts, and this one comes last, so that every other text keeps the code that it has.
    if (hasHost() && !OrlixURL::isHostName(hostText().view())) status.record(statusCode::badHost);
}

} // namespace zu::variable
