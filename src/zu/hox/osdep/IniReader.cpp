#include "zu/hox/osdep/IniReader.h"

#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/StringToNumber.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

using namespace std::string_view_literals;
using Result = IniReader::Result;

constexpr auto utf8Mark = "\xEF\xBB\xBF"sv;
/// The first of these also begins the mark of little-endian UTF-32.
constexpr std::string_view wideMarks[] = {"\xFF\xFE"sv, "\xFE\xFF"sv, "\0\0\xFE\xFF"sv};
constexpr auto lineEnds = "\r\n\0"sv;
constexpr auto lineKeyInfix = " Line"sv;
/// The n of the key that begins a run.
constexpr std::uint32_t firstLine = 1;
constexpr std::size_t chunkSize = 2084;

std::string_view trimmed(std::string_view text) noexcept {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view unquoted(std::string_view value) noexcept {
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The n of a key "Name Line<n>".
std::optional<std::uint32_t> lineNumberOf(std::string_view key) noexcept {
    const std::size_t infix = key.find(lineKeyInfix);
    if (infix == key.npos) return std::nullopt;
    const auto number = digitsToUnsigned<std::uint32_t>(key.substr(infix + lineKeyInfix.size()));
    return number && std::in_range<long>(*number) ? number : std::nullopt;
}

bool exists(const char* path) noexcept {
    WIN32_FIND_DATAA unused;
    const HANDLE search = FindFirstFileA(path, &unused);
    return search != INVALID_HANDLE_VALUE && FindClose(search);
}

Result readFile(const char* path, std::string& content) {
    const Owned<std::FILE*, std::fclose> file(std::fopen(path, "rb"));
    if (!file) return exists(path) ? Result::CannotOpen : Result::NoSuchFile;
    char chunk[chunkSize];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) content.append(chunk, count);
    return std::ferror(file.get()) ? Result::ReadError : Result::Success;
}

} // namespace

/// Keeps the keys in file order until the whole file is read, as the joining of lines depends on it.
class IniReader::Parser {
public:
    static ByName<Section> parse(std::string_view text) {
        Parser parser;
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find_first_of(lineEnds));
            parser.takeLine(trimmed(line));
            text.remove_prefix(std::min(line.size() + 1, text.size()));
        }
        ByName<Section> sections;
        for (const auto& [name, draft] : parser.drafts_) sections.emplace(name, joinLines(draft));
        return sections;
    }

private:
    struct Draft {
        Section values;
        std::vector<Section::const_iterator> fileOrder;
    };

    void takeLine(std::string_view line) {
        if (line.starts_with('[')) {
            takeHeader(line.substr(1));
        } else if (current_ && !line.starts_with(';')) {
            takeEntry(line);
        }
    }

    void takeHeader(std::string_view rest) {
        const std::size_t closing = rest.find(']');
        const std::string_view name = trimmed(rest.substr(0, closing));
        if (closing != rest.npos && !name.empty()) current_ = &drafts_[std::string(name)];
    }

    void takeEntry(std::string_view line) {
        const std::size_t equals = line.find('=');
        if (equals == line.npos) return;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key.empty() || value.empty()) return;
        const auto [entry, isNew] = current_->values.insert_or_assign(std::string(key), unquoted(value));
        if (isNew) current_->fileOrder.push_back(entry);
    }

    /// Where a joined run and another entry come to have one name, the earlier of them holds.
    static Section joinLines(const Draft& draft) {
        Section section;
        const auto end = draft.fileOrder.end();
        const auto continuesRun = [](Section::const_iterator entry) {
            const std::optional<std::uint32_t> line = lineNumberOf(entry->first);
            return line && *line != firstLine;
        };
        for (auto next = draft.fileOrder.begin(); next != end;) {
            auto [key, value] = std::pair<std::string, std::string>(**next++);
            if (lineNumberOf(key) == firstLine) {
                key.erase(key.find(lineKeyInfix));
                while (next != end && continuesRun(*next)) value += (*next++)->second;
            }
            section.emplace(std::move(key), std::move(value));
        }
        return section;
    }

    ByName<Draft> drafts_;
    Draft* current_ = nullptr;
};

bool IniReader::NameOrder::operator()(std::string_view a, std::string_view b) const noexcept {
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    return std::ranges::lexicographical_compare(trimmed(a), trimmed(b), {}, upper, upper);
}

Result IniReader::load(const char* path) noexcept {
    try {
        std::string content;
        if (const Result result = readFile(path, content); result != Result::Success) return result;
        const std::string_view text = content;
        if (std::ranges::any_of(wideMarks, [&](auto mark) { return text.starts_with(mark); })) {
            return Result::UnsupportedEncoding;
        }
        sections_ = Parser::parse(text.substr(text.starts_with(utf8Mark) ? utf8Mark.size() : 0));
        return Result::Success;
    } catch (const std::bad_alloc&) {
        return Result::OutOfMemory;
    }
}

Result IniReader::getUnsigned(std::string_view section, std::string_view key, std::uint32_t& value) const noexcept {
    const auto entries = sections_.find(section);
    if (entries == sections_.end()) return Result::Success;
    const auto entry = entries->second.find(key);
    const std::string_view text = entry == entries->second.end() ? ""sv : trimmed(entry->second);
    if (text.empty()) return Result::Success;

    const auto number = digitsToUnsigned<std::uint32_t>(text.substr(text.starts_with('+') ? 1 : 0));
    if (!number) return Result::NotANumber;
    value = *number;
    return Result::Found;
}

} // namespace zu::hox::osdep
