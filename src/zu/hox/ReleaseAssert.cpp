#include "zu/hox/ReleaseAssert.h"

#include "zu/hox/EventLog.h"
#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/InstallDirectories.h"
#include "zu/hox/osdep/MessageBox.h"
#include "zu/hox/osdep/Mutex.h"
#include "zu/hox/osdep/Path.h"
#include "zu/hox/osdep/ProgramFile.h"
#include "zu/hox/osdep/RegKey.h"
#include "zu/hox/osdep/SystemTime.h"
#include "zu/hox/osdep/Thread.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <span>

namespace zu::hox {
namespace {

constexpr std::size_t longestBoxText = 999;
constexpr std::size_t longestProgramPath = 260;
constexpr std::size_t longestReport = 1023;

enum class ReportMode : std::uint32_t { Silent = 0, Box = 1, Log = 2 };

struct Settings {
    ReportMode mode = ReportMode::Silent;
    std::uint32_t logRows = 1000;
};

Settings readSettings() noexcept {
    Settings settings;
    try {
        const osdep::RegKey key(osdep::RegRoot::LocalMachine, L"Common\\HOX Shared");
        std::uint32_t mode = 0;
        key.tryGetDWORD(L"ShowReleaseAsserts", mode);
        settings.mode = ReportMode{mode};
        if (settings.mode == ReportMode::Log) key.tryGetDWORD(L"ReleaseAssertLogFileSize", settings.logRows);
    } catch (const std::exception&) {
        // Most machines have no such key.
    }
    return settings;
}

const char* printable(const char* text) {
    return text ? text : "???";
}

/// A box runs a message loop, which on the asserting thread would re-enter the host.
class BoxThread : public osdep::Thread {
public:
    BoxThread(const char* program, const char* message, const std::source_location& at) {
        std::snprintf(text_.data(), text_.size(),
                      "An unexpected condition occurred. Contact Kestrova with this information.\n"
                      "    Module: %s:\n    File: %s\n    Line: %u\n\n    Message: %s\n",
                      program, at.file_name(), at.line(), message);
    }

    void show() {
        start();
        join();
    }

private:
    std::uint32_t run() noexcept override {
        return osdep::ShowWarningBox(text_.data(), "Unexpected Program Condition!");
    }

    std::array<char, longestBoxText + 1> text_;
};

/// The event log of this process, opened by its first entry.
class ProcessLog {
public:
    /// Null once it has been destroyed: the destructors of other statics may still assert after that.
    static ProcessLog* instance() {
        if (destroyed_) return nullptr;
        static ProcessLog log;
        return &log;
    }

    ~ProcessLog() { destroyed_ = true; }

    void append(const char* program, std::uint32_t rows, const char* message, const std::source_location& at) {
        constexpr std::uint32_t priority = 1000;
        const osdep::ScopedLock lock(mutex_);
        if (!log_ && !opening_) open(program, rows);
        if (log_) log_->add({osdep::GetCurrentTime(), priority, at.file_name(), at.line(), message});
    }

private:
    static WString pathFor(const char* program) {
        const WString name = osdep::GetFileName(WString(program));
        const WString folder = osdep::JoinPath(osdep::GetCommonAppDataDirectory(), L"HOX\\Error Logs\\");
        return osdep::JoinPath(folder, WString(name, 0, name.find(L'.')) + L".html");
    }

    void open(const char* program, std::uint32_t rows) noexcept {
        // Finding the folder may itself assert.
        opening_ = true;
        try {
            const WString path = pathFor(program);
            osdep::MakeDirectories(path);
            log_.emplace(path, rows);
        } catch (const std::exception&) {
            // The next entry tries again.
        }
        opening_ = false;
    }

    static constinit inline std::atomic<bool> destroyed_ = false;

    osdep::Mutex mutex_;
    std::optional<EventLog> log_;
    bool opening_ = false;
};

} // namespace

void ReleaseAssert(const char* /*condition*/, const char* message, std::source_location at) noexcept {
    const Settings settings = readSettings();
    if (settings.mode != ReportMode::Box && settings.mode != ReportMode::Log) return;

    std::array<char, longestProgramPath + 1> program{};
    const bool programIsKnown = osdep::GetProgramFileA(std::span(program).first(longestProgramPath));
    try {
        if (settings.mode == ReportMode::Box) {
            BoxThread(programIsKnown ? program.data() : "<unknown>", printable(message), at).show();
        } else if (ProcessLog* log = ProcessLog::instance(); log && programIsKnown) {
            log->append(program.data(), settings.logRows, printable(message), at);
        }
    } catch (const std::exception&) {
        // There is nowhere left to report to.
    }
}

std::uint32_t reportUnexpectedException(const std::exception& error, std::source_location at) noexcept {
    std::array<char, longestReport + 1> report;
    if (const auto* own = dynamic_cast<const exception::Exception*>(&error)) {
        std::snprintf(report.data(), report.size(),
                      "\n        Unexpected zu::hox::exception caught \n        Thrown From File: %s\n"
                      "        Thrown From Line:%u\n\n        Description: %s\n",
                      printable(own->file()), own->line(), printable(own->what()));
    } else {
        std::snprintf(report.data(), report.size(),
                      "\n        Unexpected std::exception caught \n        Description: %s\n",
                      printable(error.what()));
    }
    ReleaseAssert("false", report.data(), at);
    return exception::errorCodeOf(error);
}

} // namespace zu::hox
