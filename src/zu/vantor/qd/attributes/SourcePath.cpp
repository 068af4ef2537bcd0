#include "zu/vantor/qd/attributes/SourcePath.h"

namespace zu::vantor::qd {

using hox::OrlixURL;
using Kind = OrlixURL::Kind;

OrlixURL storedSourcePath(const OrlixURL& source, const OrlixURL& parent, OrlixURL::ResolutionCache& cache) {
    if (source.kind() == Kind::Rooted || source.kind() == Kind::Relative) return source;
    const OrlixURL shortest = OrlixURL::makeRelative(source, parent, /*resolve=*/true, &cache);
    if (shortest.kind() != Kind::Rooted && shortest.kind() != Kind::Relative) return shortest;

    // The source is in the parent's process. A relative path that makeRelative gives starts where the two part ways,
    // not inside the parent, and so would lead elsewhere; the path from the parent follows the folder when it is moved
    // or renamed, but only where it leads back to the source (not for the parent itself, nor for a member of one of
    // its items).
    const OrlixURL::Segment* const process = source.begin() + (source.kind() == Kind::Network ? 1 : 0);
    const OrlixURL rooted(process + 1, source.end(), Kind::Rooted);
    const std::uint32_t depth = parent.size() - machineAndProcess;
    if (rooted.size() <= depth) return rooted;
    const OrlixURL relative(rooted.begin() + depth, rooted.end(), Kind::Relative);
    const bool leadsBack =
        absoluteSourcePath(relative, parent).toString() == absoluteSourcePath(rooted, parent).toString();
    return leadsBack ? relative : rooted;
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
