#pragma once

#include "zu/hox/OrlixURL.h"

namespace zu::hox {

/// The address of a historical database, `\\machine\database\path`, or a relative path in one.
///
/// No name holds a backslash. A database name has 3 to 128 characters, all of them fit for a file name. Whatever would
/// break these rules raises `SyntaxError` and leaves the URL as it was.
class MorvastURL {
public:
    /// Only `Network` and `Relative` occur.
    using Kind = OrlixURL::Kind;

    /// The empty relative path.
    MorvastURL() noexcept = default;
    MorvastURL(const WString& machine, const WString& database, const OrlixURL& path = {});

    /// Replaces the URL.
    void parse(const WString& text);
    void appendName(const WString& name);
    void appendSegments(const MorvastURL& other);

    Kind kind() const noexcept { return kind_; }
    const Vector<WString>& segments() const noexcept { return segments_; }

    /// Empty when there are no segments.
    WString toString() const;

private:
    bool tryAppend(std::wstring_view name);

    Vector<WString> segments_;
    Kind kind_ = Kind::Relative;
};

// The configuration interface returns it to other modules.
static_assert(sizeof(MorvastURL) == 32);

} // namespace zu::hox
