#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"
#include "zu/variable/Status.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace zu::variable {

/// The address by which a user names a variable: `scheme://host:port/segment/segment`.
///
/// The scheme chooses the class; this one serves every scheme that has none of its own. A URL never changes once it is
/// made. Bad text is reported through a `Status` and a null result, not by an exception.
class URL : hox::Noncopyable {
public:
    using Pointer = std::unique_ptr<URL>;

    enum class PathKind : std::uint32_t { None, Absolute, Relative };

    /// `defaultScheme`, unless null, is put before a text that has no scheme.
    static Pointer create(const hox::WString& text, Status& status, const wchar_t* defaultScheme = nullptr);
    static Pointer create(const hox::String& text, Status& status, const char* defaultScheme = nullptr);

    /// Only a network path or a local machine path converts, and only without parents.
    static Pointer createFromOrlixURL(const hox::OrlixURL& path, Status& status, const wchar_t* scheme);
    /// Raises `SyntaxError` for a text that is no path at all.
    static Pointer createFromOrlixText(const hox::String& text, Status& status, const wchar_t* scheme);

    virtual ~URL() = default;

    virtual Pointer clone() const { return cloneAs<URL>(); }
    /// Null for a null scheme. A scheme that would not read as one is refused.
    virtual Pointer createWithScheme(const wchar_t* scheme, Status& status) const;
    /// A relative path becomes absolute.
    virtual Pointer createWithHost(const hox::WString& host, Status& status) const;
    /// Null when there is no path.
    virtual Pointer createParent() const;

    /// The relations ignore case and escapes, and take all of this machine's names for one host.
    virtual bool isDescendantOf(const URL& other) const { return compare(other) < 0; }
    virtual bool isChildOf(const URL& other) const { return compare(other) == -1; }
    virtual bool isSame(const URL& other) const { return compare(other) == 0; }
    /// 0 for the same node, -n when this URL lies n levels below `other`, else 1.
    std::int32_t compare(const URL& other) const;

    virtual std::string_view kindName() const noexcept { return ""; }

    /// As it was parsed.
    const hox::WString& text() const noexcept { return parts_.text; }
    /// Unescaped and in lower case; empty when absent. The host has no brackets.
    hox::WString schemeText() const;
    hox::WString hostText() const;
    hox::WString portText() const;
    PathKind pathKind() const noexcept { return parts_.pathKind; }
    hox::Vector<hox::WString> decodedSegments() const;

    /// Whether there is no host, or it is this machine. May wait for the resolver, as may all that depends on it.
    bool isLocalHost() const;

    /// The canonical text. This machine is written as "localhost" with `useLocalhost`, and otherwise left out.
    hox::String toString(bool useLocalhost) const;

protected:
    /// A place in the text. A part that is absent is (0, 0).
    struct Range {
        Range() = default;
        Range(std::uint32_t first, std::uint32_t last) noexcept
            : begin(first < last ? first : 0), end(first < last ? last : 0) {}
        bool empty() const noexcept { return begin == end; }

        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    URL() = default;

    template <class Class>
    Pointer cloneAs() const {
        Pointer copy = make<Class>();
        copy->assignFrom(*this);
        return copy;
    }

    virtual void assignFrom(const URL& other);
    /// Fills a new object, which is of no use after a failure.
    virtual void parse(const hox::WString& text, Range scheme, Range hierPart, Status& status);
    virtual std::wstring_view pathSeparator() const noexcept { return L"/"; }
    virtual void appendScheme(hox::String& text) const;
    virtual void appendAuthority(hox::String& text, bool useLocalhost) const;
    virtual void appendPath(hox::String& text, bool useLocalhost) const;
    virtual bool sameServer(const URL& other) const;
    virtual bool segmentEquals(const hox::WString& a, const hox::WString& b) const { return a == b; }

    bool hasHost() const noexcept { return !parts_.host.empty(); }
    bool hasPort() const noexcept { return !parts_.port.empty(); }

private:
    struct Parts {
        hox::WString text;
        Range scheme;
        Range hierPart;
        Range authority;
        Range host;
        Range port;
        PathKind pathKind = PathKind::None;
        Range path;
        hox::Vector<Range> segments;
    };

    template <class Class>
    static Pointer make() {
        return Pointer(new Class);
    }
    static Pointer makeFor(std::wstring_view scheme);
    /// Whether `scheme` holds nothing that a scheme may not.
    static bool isScheme(std::wstring_view scheme) noexcept;

    void splitHierPart(Status& status);
    void parseAuthority(Status& status);
    void parsePath(Status& status);

    /// Nothing for a range that does not lie in the text.
    std::wstring_view part(Range range) const noexcept {
        const std::wstring_view whole = text().view();
        return range.end <= whole.size() ? whole.substr(range.begin, range.end - range.begin) : std::wstring_view();
    }
    Pointer createEdited(std::uint32_t begin, std::uint32_t end, const hox::WString& insertion, Status& status) const;

    Parts parts_;
};

/// "zu.var.file"
class FileURL : public URL {
public:
    Pointer clone() const override { return cloneAs<FileURL>(); }
    std::string_view kindName() const noexcept override { return "File"; }

private:
    friend URL;
    FileURL() = default;
};

/// "zu.var.sp"
class GlobalURL : public URL {
public:
    Pointer clone() const override { return cloneAs<GlobalURL>(); }
    std::string_view kindName() const noexcept override { return "Global"; }

private:
    friend URL;
    GlobalURL() = default;
};

} // namespace zu::variable
