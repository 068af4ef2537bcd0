// The text form of `OrlixURL`.

#include "zu/hox/OrlixURL.h"

#include <vector>

namespace zu::hox {
namespace {

using namespace std::string_view_literals;
using Kind = OrlixURL::Kind;

constexpr wchar_t quote = L'\'';
constexpr auto specialCharacters = L"\\.'\r\n"sv;
constexpr auto hostTerminators = L"\\'\r\n/ \t"sv;
constexpr auto slashes = L"\\/"sv;
constexpr auto networkPrefix = L"\\\\"sv;
constexpr auto localHost = L"."sv;
constexpr auto parentName = L".."sv;
constexpr auto parentStep = L"..\\"sv;

std::wstring_view upTo(std::wstring_view terminators, std::wstring_view text) noexcept {
    return text.substr(0, text.find_first_of(terminators));
}

/// The name that begins `text`, with its quotes; empty when there is none.
std::wstring_view leadingName(std::wstring_view text) noexcept {
    if (!text.starts_with(quote)) return upTo(specialCharacters, text);
    // A doubled quote reads like one quoted run that ends where the next begins.
    std::size_t length = 0;
    while (text.substr(length).starts_with(quote)) {
        const std::size_t closing = text.find(quote, length + 1);
        if (closing == text.npos) return {};
        length = closing + 1;
    }
    return text.substr(0, length);
}

WString unquote(std::wstring_view written) {
    if (!written.starts_with(quote)) return WString(written);
    WString name;
    for (std::size_t i = 1; i + 1 < written.size(); i += written[i] == quote ? 2 : 1) name.append(1, written[i]);
    return name;
}

/// Checks a text against the grammar and finds its segments, still as they are written.
class Scanner {
public:
    struct Piece {
        std::wstring_view written;
        wchar_t separator;
    };

    explicit Scanner(std::wstring_view text) : rest_(text) {}

    bool scan(Kind kind) {
        if (kind == Kind::Rooted) {
            takeLevelSeparator();
            takeParent();
        } else if (kind == Kind::Relative) {
            while (takeParent()) {
            }
        } else if (!takeMachine(kind) || !takeProcess()) {
            return false;
        }
        return takePath();
    }

    const std::vector<Piece>& pieces() const noexcept { return pieces_; }

private:
    bool takeMachine(Kind kind) {
        rest_.remove_prefix(networkPrefix.size());
        if (rest_.empty()) return true;
        if (kind == Kind::LocalMachine) {
            rest_.remove_prefix(localHost.size());
        } else {
            const std::wstring_view host = upTo(hostTerminators, rest_);
            if (host.empty()) return false;
            take(host);
        }
        return takeLevelSeparator();
    }

    bool takeProcess() {
        if (rest_.empty()) return true;
        const std::wstring_view process = leadingName(rest_);
        if (process.empty() || process.find_first_of(slashes) != process.npos) return false;
        take(process);
        return takeLevelSeparator();
    }

    bool takeParent() {
        if (!rest_.starts_with(parentStep)) return false;
        take(parentName);
        return takeLevelSeparator();
    }

    bool takePath() {
        while (!rest_.empty()) {
            const std::wstring_view name = leadingName(rest_);
            if (name.empty()) return false;
            // A dot that ends the text separates nothing: it is the last character of a plain name.
            const bool endsInDot = rest_.size() == name.size() + 1 && rest_.ends_with(OrlixURL::memberSeparator);
            take(endsInDot && !name.starts_with(quote) ? rest_ : name);
            if (!takeSeparator(OrlixURL::memberSeparator) && !takeLevelSeparator()) return false;
        }
        return true;
    }

    void take(std::wstring_view written) {
        pieces_.push_back({written, pieces_.empty() ? OrlixURL::noSeparator : separator_});
        rest_.remove_prefix(written.size());
    }

    /// The end of the text does as well.
    bool takeLevelSeparator() noexcept { return rest_.empty() || takeSeparator(OrlixURL::levelSeparator); }

    bool takeSeparator(wchar_t separator) noexcept {
        if (!rest_.starts_with(separator)) return false;
        separator_ = separator;
        rest_.remove_prefix(1);
        return true;
    }

    std::wstring_view rest_;
    wchar_t separator_ = OrlixURL::noSeparator;
    std::vector<Piece> pieces_;
};

void appendQuoted(WString& text, const WString& name) {
    if (name.find_first_of(specialCharacters) == WString::npos) {
        text.append(name);
        return;
    }
    text.append(1, quote);
    for (const wchar_t character : name) text.append(character == quote ? 2 : 1, character);
    text.append(1, quote);
}

} // namespace

OrlixURL::OrlixURL(const WString& text) : kind_(kindOf(text.view())) {
    Scanner scanner(text.view());
    if (!scanner.scan(kind_)) raise(exception::SyntaxError(text));

    segments_.reserve(NumericCast<std::uint32_t>(scanner.pieces().size()));
    for (const auto& [written, separator] : scanner.pieces()) {
        segments_.push_back(written == parentName ? Segment::parent(separator) : Segment(unquote(written), separator));
    }
}

WString OrlixURL::toString() const {
    WString text(kindPrefix(kind_));
    for (const Segment& segment : segments_) {
        if (!segment.isFirst()) text.append(1, segment.separator());
        if (segment.isParent()) {
            // Two dots are a parent only before a backslash.
            text.append(&segment == &back() ? parentStep : parentName);
        } else if (kind_ == Kind::Network && &segment == begin()) {
            text.append(segment.name());
        } else {
            appendQuoted(text, segment.name());
        }
    }
    return text;
}

void OrlixURL::toString(WString& text) const {
    text.append(toString());
}

bool OrlixURL::isValidName(const WString& name) noexcept {
    return !name.empty() && name.find_first_of(slashes) == WString::npos && name.find(L'\0') == WString::npos;
}

bool OrlixURL::isHostName(std::wstring_view name) noexcept {
    return !name.empty() && !name.starts_with(memberSeparator) && upTo(hostTerminators, name) == name;
}

Kind OrlixURL::kindOf(std::wstring_view text) noexcept {
    if (!text.starts_with(levelSeparator)) return Kind::Relative;
    if (!text.starts_with(networkPrefix)) return Kind::Rooted;
    return text.substr(networkPrefix.size()).starts_with(localHost) ? Kind::LocalMachine : Kind::Network;
}

std::wstring_view OrlixURL::kindPrefix(Kind kind) noexcept {
    switch (kind) {
    case Kind::Network: return networkPrefix;
    case Kind::LocalMachine: return L"\\\\.\\";
    case Kind::Rooted: return L"\\";
    case Kind::Relative: return L"";
    }
    return L"ERROR";
}

WString OrlixURL::quoteName(const WString& name) {
    WString text;
    appendQuoted(text, name);
    return text;
}

} // namespace zu::hox
