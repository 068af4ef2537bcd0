/*
 * Keeps the event table at fixed byte positions, so that adding an entry overwrites a few places
 * and moves nothing. Three counter lines, the page head, the rows and the footer follow one
 * another, and a row's number alone gives its offset. The constructor takes over a file whose
 * counters and length agree, and otherwise writes a whole new one through rewrite, with the rows
 * it could carry over. After that, add formats an entry and writeRow places it, with header_ as
 * the in-memory copy of the counters.
 */
#include "zu/hox/EventLog.h"

#include "zu/hox/osdep/AbsTimeToString.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zu::hox {
namespace {

using osdep::BinaryFile;

constexpr std::string_view blankCounter = "<!--          -->\n";
constexpr std::uint32_t counterCount = 3;

constexpr std::string_view head =
    "<html>\n"
    "<head><meta name=\"GENERATOR\" content=\"ZU Internal Event Log for Morvast\">"
    "<title>Internal Event Log </title></head>\n"
    "<body>\n"
    "<a href=\"#X\"><font color=\"#912B65\"><center><b>Click here to view the most recent Internal Event.</b></center>"
    "</font></a>\n"
    "<table border>\n"
    "<tr bgcolor=\"#006696\" align=center>"
    "<td><font color=\"#FFFFFF\"><b>Time</b></font></td>"
    "<td><font color=\"#FFFFFF\"><b>Priority</b></font></td>"
    "<td><font color=\"#FFFFFF\"><b>Module</b></font></td>"
    "<td><font color=\"#FFFFFF\"><b>Line</b></font></td>"
    "<td><font color=\"#FFFFFF\"><b>Description</b></font></td></tr>\n";
constexpr std::string_view footer = "</table>\n</body>\n</html>\n";

// Both prefixes have the same length, with spaces where the newest row has its anchor, so writeRow
// can make a row plain again by overwriting just its start.
constexpr std::string_view plainPrefix = "<tr bgcolor=\"#FFFFFF\"><td>                ";
constexpr std::string_view newestPrefix = "<tr bgcolor=\"#FFD700\"><td><a name=\"X\"></a>";

struct Column {
    std::size_t width;
    std::string_view markupAfter;
};

constexpr Column columns[] = {
    {48, "</td><td align=center>"},  // time
    {6, "</td><td>"},                // priority
    {255, "</td><td align=center>"}, // module
    {6, "</td><td>"},                // line
    {255, "</td></tr>\n"},           // description
};

constexpr std::uint32_t rowSize = [] {
    std::size_t size = plainPrefix.size();
    for (const Column& column : columns) size += column.width + column.markupAfter.size();
    return size;
}();

// Rows count from 1, and the row after the last gives the offset of the footer. Even with mostRows
// rows the result stays below 69 million, so it fits the signed 32-bit offset that seekTo passes
// on.
constexpr std::uint32_t offsetOfRow(std::uint32_t row) {
    return counterCount * blankCounter.size() + head.size() + (row - 1) * rowSize;
}

static_assert(offsetOfRow(1) == 618 && rowSize == 685 && plainPrefix.size() == newestPrefix.size());

// Takes the character by reference because the default case returns a view of it. The view is good
// only as long as the caller's text.
std::string_view escaped(const char& character) {
    switch (character) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    default: return {&character, 1};
    }
}

void appendCell(std::string& row, const Column& column, std::string_view text) {
    const std::size_t end = row.size() + column.width;
    for (const char& character : text) {
        const std::string_view piece = escaped(character);
        // Stops at the first piece that does not fit whole, so that no entity is cut in half. In a
        // column of 6, "abc&" would need 8 bytes and becomes "abc" with three spaces.
        if (row.size() + piece.size() > end) break;
        row += piece;
    }
    row.resize(end, ' ');
    row += column.markupAfter;
}

std::string makeRow(std::string_view prefix, const std::array<std::string_view, std::size(columns)>& texts) {
    std::string row(prefix);
    for (std::size_t i = 0; i < texts.size(); ++i) appendCell(row, columns[i], texts[i]);
    return row;
}

constexpr std::size_t counterDigitsAt = blankCounter.find(' ');

// The digits replace an equal number of spaces, so the line keeps its length: 42 leaves eight of
// the ten spaces.
std::string counterLine(std::uint32_t number) {
    const std::string digits = std::to_string(number);
    return std::string(blankCounter).replace(counterDigitsAt, digits.size(), digits);
}

} // namespace

// Until the ring is full, rows 1 to count are in use and the newest is row count. Once it is full,
// any row may be the newest. An empty log may also name its last row, as a fresh file does, which
// makes row 1 the next to be written.
bool EventLog::Header::isConsistent() const noexcept {
    if (capacity > mostRows || count > capacity || newest > capacity) return false;
    if (count == 0) return newest == 0 || newest == capacity;
    return count == capacity ? newest != 0 : newest == count;
}

EventLog::EventLog(const WString& path, std::uint32_t rows, std::uint32_t minimumPriority)
    : header_{0, 0, std::min(rows, mostRows)}, minimumPriority_(minimumPriority) {
    file_.tryOpen(path, BinaryFile::readWrite);
    if (const std::optional<Header> stored = readHeader()) {
        if (stored->capacity == header_.capacity) {
            header_ = *stored;
            return;
        }
        // The rows go into memory first, since rewrite truncates the file. They return as rows 1
        // to keep, so keep is also the number of the newest. If they cannot be read, the log
        // starts again blank.
        const std::uint32_t keep = std::min(stored->count, header_.capacity);
        if (const auto kept = readNewestRows(*stored, keep)) {
            rewrite(path, keep, *kept);
            return;
        }
    }
    rewrite(path, header_.capacity, {});
}

bool EventLog::add(const Entry& entry) {
    if (!isOpen()) return false;
    // A filtered entry counts as success. A log without rows must stop here too, because writeRow
    // takes a remainder by the capacity.
    if (entry.priority < minimumPriority_ || header_.capacity == 0) return true;
    const String time(osdep::AbsTimeToString(entry.time, {.fractionDigits = 3}));
    return writeRow(makeRow(newestPrefix, {time.view(), std::to_string(entry.priority), entry.module,
                                           std::to_string(entry.line), entry.description}));
}

std::optional<EventLog::Header> EventLog::readHeader() {
    constexpr std::size_t counterReach = 32;
    std::array<std::uint32_t, counterCount> counters;
    for (std::uint32_t i = 0; i < counterCount; ++i) {
        // The extra zero byte ends the text for strtol, which stops at the first character after
        // the digits.
        std::array<char, counterReach + 1> text{};
        if (!seekTo(i * blankCounter.size() + counterDigitsAt) || file_.read(text.data(), counterReach) <= 0) return {};
        counters[i] = static_cast<std::uint32_t>(std::strtol(text.data(), nullptr, 10));
    }
    const Header stored{counters[0], counters[1], counters[2]};
    // This check bounds the capacity before an offset is computed from it. The length must then
    // match exactly: two rows need 618 + 2 * 685 + 25 = 2013 bytes.
    if (!stored.isConsistent()) return {};
    const auto size = static_cast<std::int32_t>(offsetOfRow(stored.capacity + 1) + footer.size());
    return file_.seek(0, BinaryFile::Origin::End) == size ? std::optional(stored) : std::nullopt;
}

std::optional<std::string> EventLog::readNewestRows(const Header& stored, std::uint32_t count) {
    std::string rows(count * rowSize, ' ');
    for (std::uint32_t i = 0; i < count; ++i) {
        // Goes from the oldest kept row to the newest, wrapping at the end. With capacity 5,
        // newest 2 and count 3 it reads rows 5, 1 and 2. The count must not exceed the capacity,
        // or the subtraction could wrap.
        const std::uint32_t row = (stored.newest + stored.capacity - count + i) % stored.capacity + 1;
        if (!seekTo(offsetOfRow(row)) || file_.read(&rows[i * rowSize], rowSize) != std::int32_t{rowSize}) return {};
    }
    return rows;
}

void EventLog::rewrite(const WString& path, std::uint32_t newest, std::string_view rows) {
    const std::string blankRow = makeRow(plainPrefix, {});
    header_.count = static_cast<std::uint32_t>(rows.size() / rowSize);
    header_.newest = newest;

    file_.close();
    file_.tryOpen(path, BinaryFile::readWrite | BinaryFile::create | BinaryFile::truncate);
    // Each write continues where the last one ended, so this order is the layout of the file. A
    // failure at any step closes the file, which isOpen then reports.
    bool written = writeHeader() && write(head) && write(rows);
    for (std::uint32_t row = header_.count; written && row < header_.capacity; ++row) written = write(blankRow);
    if (!written || !write(footer)) file_.close();
}

bool EventLog::writeHeader() {
    return seekTo(0) && write(counterLine(header_.count) + counterLine(header_.newest) + counterLine(header_.capacity));
}

bool EventLog::writeRow(std::string_view row) {
    // The old newest row loses its highlight first, then the new row is written, and the counters
    // come last so that they name a row already in place. With capacity 3, newest goes from 3 back
    // to 1 and overwrites the oldest row.
    if (header_.newest != 0 && !(seekTo(offsetOfRow(header_.newest)) && write(plainPrefix))) return false;
    header_.newest = header_.newest % header_.capacity + 1;
    header_.count = std::min(header_.count + 1, header_.capacity);
    return seekTo(offsetOfRow(header_.newest)) && write(row) && writeHeader();
}

bool EventLog::seekTo(std::uint32_t offset) {
    return file_.seek(static_cast<std::int32_t>(offset), BinaryFile::Origin::Begin) >= 0;
}

bool EventLog::write(std::string_view text) {
    return text.empty() || file_.write(text.data(), text.size()) == std::ssize(text);
}

} // namespace zu::hox
