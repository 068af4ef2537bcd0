#include "zu/hox/OrlixURL.h"

#include <algorithm>

namespace zu::hox {

using exception::SyntaxError;

OrlixURL::Segment::Segment(WString name, wchar_t separator) : name_(std::move(name)), isParent_(false) {
    setSeparator(separator);
    if (name_.empty()) raise(SyntaxError());
}

OrlixURL::Segment OrlixURL::Segment::parent(wchar_t separator) {
    Segment segment;
    segment.setSeparator(separator);
    return segment;
}

const WString& OrlixURL::Segment::name() const {
    if (isParent_) raise(SyntaxError());
    return name_;
}

void OrlixURL::Segment::setName(WString name) {
    if (name.empty()) raise(SyntaxError());
    name_ = std::move(name);
    isParent_ = false;
}

void OrlixURL::Segment::setSeparator(wchar_t separator) {
    if (separator != noSeparator && separator != levelSeparator && separator != memberSeparator) {
        raise(SyntaxError(WString(1, separator)));
    }
    separator_ = separator;
    isFirst_ = separator == noSeparator;
}

OrlixURL::OrlixURL(const Segment* first, const Segment* last, Kind kind) : segments_(first, last) {
    setKind(kind);
    if (!empty()) segments_.front().setSeparator(noSeparator);
}

void OrlixURL::swap(OrlixURL& other) noexcept {
    segments_.swap(other.segments_);
    std::swap(kind_, other.kind_);
}

void OrlixURL::setKind(Kind kind) {
    if (kind == Kind{}) raise(exception::InvalidArgument());
    kind_ = kind;
}

void OrlixURL::prepend(Segment segment) {
    if (segment.isParent() && kind_ != Kind::Relative) raise(SyntaxError());
    segment.setSeparator(noSeparator);
    segments_.push_back(std::move(segment));
    std::rotate(segments_.begin(), segments_.end() - 1, segments_.end());
    if (size() > 1 && segments_[1].isFirst()) segments_[1].setSeparator(levelSeparator);
}

void OrlixURL::append(Segment segment) {
    if (segment.isParent()) raise(SyntaxError());
    push(std::move(segment));
}

void OrlixURL::removeLast() {
    if (!empty()) segments_.pop_back();
}

void OrlixURL::appendRelative(const OrlixURL& other, wchar_t separator) {
    OrlixURL result = *this;
    for (Segment segment : other) {
        if (segment.isParent() && result.absorbParent()) continue;
        if (segment.isFirst()) segment.setSeparator(separator);
        result.push(std::move(segment));
    }
    swap(result);
}

void OrlixURL::push(Segment segment) {
    if (empty()) {
        segment.setSeparator(noSeparator);
    } else if (segment.isFirst()) {
        raise(SyntaxError());
    }
    segments_.push_back(std::move(segment));
}

/// Climbs one step if it can, and tells whether that is the end of the parent, which otherwise has to be kept.
bool OrlixURL::absorbParent() {
    if (empty()) return kind_ == Kind::Network || kind_ == Kind::LocalMachine;
    if (back().isParent()) return kind_ == Kind::Rooted;
    removeLast();
    return true;
}

} // namespace zu::hox
