#pragma once

#include "zu/hox/AbsTime.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/osdep/BinaryFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace zu::hox {

/// An HTML file that never grows: a ring of fixed-width table rows, the newest highlighted. It has no lock.
class EventLog : Noncopyable {
public:
    struct Entry {
        AbsTime time;
        std::uint32_t priority;
        std::string_view module;
        std::uint32_t line;
        std::string_view description;
    };

    static constexpr std::uint32_t mostRows = 99'999;

    /// Continues the log at `path`, keeping its newest entries if it has another number of rows. A missing or damaged
    /// file is made anew. Where that fails the log stays closed.
    EventLog(const WString& path, std::uint32_t rows, std::uint32_t minimumPriority = 0);

    bool isOpen() const noexcept { return file_.isOpen(); }

    /// Cuts the texts to their columns. False when the log is closed or a write fails.
    bool add(const Entry& entry);

private:
    /// The three counters at the start of the file. Rows count from 1.
    struct Header {
        std::uint32_t count;
        std::uint32_t newest;
        std::uint32_t capacity;

        bool isConsistent() const noexcept;
    };

    std::optional<Header> readHeader();
    std::optional<std::string> readNewestRows(const Header& stored, std::uint32_t count);
    void rewrite(const WString& path, std::uint32_t newest, std::string_view rows);
    bool writeHeader();
    bool writeRow(std::string_view row);
    bool seekTo(std::uint32_t offset);
    bool write(std::string_view text);

    osdep::BinaryFile file_;
    Header header_;
    std::uint32_t minimumPriority_;
};

} // namespace zu::hox
