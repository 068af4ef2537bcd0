#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace zu::hox {

/// An address in the networking stack's form, such as `\\host\process\folder\item.member`: a kind and named segments.
///
/// Names compare ignoring case. An operation that throws leaves the URL as it was.
class OrlixURL {
public:
    enum class Kind : std::uint32_t {
        /// `\\host\process\item`: the first segment is the machine.
        Network = 1,
        /// `\\.\process\item`: the machine is this one and has no segment.
        LocalMachine = 2,
        /// `\item`: from the root of a process.
        Rooted = 3,
        /// `item` or `..\item`.
        Relative = 4,
    };

    /// What is written before a segment: nothing before the first, else a new level or a member of the previous name.
    static constexpr wchar_t noSeparator = 0;
    static constexpr wchar_t levelSeparator = L'\\';
    static constexpr wchar_t memberSeparator = L'.';

    /// A name, or "..", the step to the parent.
    class Segment {
    public:
        /// Raises `SyntaxError` for an empty name and for a character that is no separator.
        explicit Segment(WString name, wchar_t separator = levelSeparator);
        static Segment parent(wchar_t separator = levelSeparator);

        /// Raises `SyntaxError` for a parent.
        const WString& name() const;
        /// Raises `SyntaxError` for an empty name. A parent ceases to be one.
        void setName(WString name);

        wchar_t separator() const noexcept { return separator_; }
        bool isParent() const noexcept { return isParent_; }
        bool isFirst() const noexcept { return isFirst_; }

        /// Separators do not count.
        bool operator==(const Segment& other) const { return isParent_ == other.isParent_ && name_ == other.name_; }

    private:
        friend OrlixURL;

        Segment() = default;
        void setSeparator(wchar_t separator);

        WString name_;
        wchar_t separator_ = noSeparator;
        bool isParent_ = true;
        bool isFirst_ = true;
    };

    /// Host names and their IPv4 addresses, which the caller of `makeRelative` keeps from one call to the next.
    using ResolutionCache = std::map<WString, std::uint32_t>;

    /// The empty relative path.
    OrlixURL() noexcept = default;
    /// Parses `text`; raises `SyntaxError` when it is no path.
    explicit OrlixURL(const WString& text);
    /// A range of another URL's segments, as in `OrlixURL(url.begin() + 1, url.end(), Kind::LocalMachine)`.
    OrlixURL(const Segment* first, const Segment* last, Kind kind);
    /// The beginning of `other`, up to and without `last`.
    OrlixURL(const OrlixURL& other, const Segment* last) : segments_(other.begin(), last), kind_(other.kind_) {}

    void swap(OrlixURL& other) noexcept;

    Kind kind() const noexcept { return kind_; }
    /// Raises `InvalidArgument` for 0. Any other value is stored, named or not.
    void setKind(Kind kind);

    std::uint32_t size() const noexcept { return segments_.size(); }
    bool empty() const noexcept { return segments_.empty(); }
    const Segment* begin() const noexcept { return segments_.begin(); }
    const Segment* end() const noexcept { return segments_.end(); }

    /// These raise `OutOfRange` where there is no such segment.
    const Segment& operator[](std::uint32_t index) const { return segments_.at(index); }
    Segment& operator[](std::uint32_t index) { return segments_.at(index); }
    const Segment& back() const { return segments_.back(); }

    /// Raises `SyntaxError` for a parent, unless the URL is relative.
    void prepend(Segment segment);
    /// Raises `SyntaxError` for a parent, and for a segment without a separator unless the URL is empty.
    void append(Segment segment);
    /// Does nothing to an empty URL.
    void removeLast();
    /// Appends the segments of `other`, the first of them after `separator`. Each parent takes a segment away.
    void appendRelative(const OrlixURL& other, wchar_t separator = levelSeparator);

    /// Expresses `url` as seen from the item `base`. Both need a machine and a process (`OutOfRange`).
    /// With `resolve`, two machine names that have one IPv4 address are one machine.
    static OrlixURL makeRelative(const OrlixURL& url, const OrlixURL& base, bool resolve,
                                 ResolutionCache* cache = nullptr);

    /// The text of a parsed URL parses to an equal URL.
    WString toString() const;
    /// Appends to `text`.
    void toString(WString& text) const;

    bool operator==(const OrlixURL&) const = default;

    /// Not empty, and free of slashes of either kind and of NULs.
    static bool isValidName(const WString& name) noexcept;
    /// Whether all of `name` can stand as the machine of a network path.
    static bool isHostName(std::wstring_view name) noexcept;
    /// Judges by the prefix alone.
    static Kind kindOf(std::wstring_view text) noexcept;
    /// "ERROR" for a value that is no kind.
    static std::wstring_view kindPrefix(Kind kind) noexcept;
    /// Puts a name that holds a separator, a quote or a line end between single quotes.
    static WString quoteName(const WString& name);

private:
    void push(Segment segment);
    bool absorbParent();

    Vector<Segment> segments_;
    Kind kind_ = Kind::Relative;
};

// Other modules pass these to the configuration interface.
static_assert(sizeof(OrlixURL::Segment) == 32 && sizeof(OrlixURL) == 32);

} // namespace zu::hox
