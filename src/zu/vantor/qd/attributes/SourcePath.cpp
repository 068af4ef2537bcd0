#include "zu/vantor/qd/attributes/SourcePath.h"

namespace zu::vantor::qd {

using hox::OrlixURL;
using Kind = OrlixURL::Kind;

OrlixURL storedSourcePath(const OrlixURL& source, const OrlixURL& parent, OrlixURL::ResolutionCache& cache) {
    if (source.kind() == Kind::Rooted || source.kind() == Kind::Relative) return source;
    OrlixURL stored = OrlixURL::makeRelative(source, parent, /*resolve=*/true, &cache);
    if (stored.kind() != Kind::Relative) return stored;

    // That path starts where the two part ways, or is empty, whereas a stored one starts inside the parent. It would
    // never lead back to the source.
    const OrlixURL::Segment* const process = source.begin() + (source.kind() == Kind::Network ? 1 : 0);
    return OrlixURL(process + 1, source.end(), Kind::Rooted);
}

OrlixURL absoluteSourcePath(const OrlixURL& stored, const OrlixURL& parent) {
    const auto within = [&](std::uint32_t sharedSegments) {
        OrlixURL path(parent, parent.begin() + sharedSegments);
        path.appendRelative(stored);
        return path;
    };
    switch (stored.kind()) {
    case Kind::LocalMachine: return within(1);
    case Kind::Rooted: return within(machineAndProcess);
    case Kind::Relative: return within(parent.size());
    case Kind::Network: break;
    }
    return stored;
}

} // namespace zu::vantor::qd
