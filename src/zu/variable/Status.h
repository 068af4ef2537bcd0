#pragma once

#include "zu/hox/RefPtr.h"
#include "zu/hox/osdep/AtomicInt32.h"

#include <cstdint>
#include <source_location>

namespace zu::variable {

namespace statusCode {
inline constexpr std::uint32_t notAMachinePath = 0x8BBB000A;
inline constexpr std::uint32_t queryOrFragment = 0x8BBB0055;
inline constexpr std::uint32_t badScheme = 0x8BBB0056;
inline constexpr std::uint32_t emptyAuthority = 0x8BBB0057;
inline constexpr std::uint32_t userInformation = 0x8BBB0058;
inline constexpr std::uint32_t badHost = 0x8BBB0059;
inline constexpr std::uint32_t badPort = 0x8BBB005A;
inline constexpr std::uint32_t unnamedSegment = 0x8BBB005B;
inline constexpr std::uint32_t badSegment = 0x8BBB005C;
inline constexpr std::uint32_t portNotAllowed = 0x8BBB005D;
inline constexpr std::uint32_t relativePathNotAllowed = 0x8BBB005E;
inline constexpr std::uint32_t emptyURL = 0x8BBB0063;
} // namespace statusCode

/// The first error of a chain of URL operations. An operation that is given a failed status does nothing.
struct Status {
    /// Where an error was recorded. Copies of a status share it.
    class Source {
    public:
        explicit Source(const std::source_location& at) noexcept;

        /// Of a longer name, these keep the end.
        const char* component() const noexcept { return component_; }
        const char* file() const noexcept { return file_; }
        std::uint32_t line() const noexcept { return line_; }

        void AddRef() noexcept { references_.increment(); }
        void Release() noexcept;

    private:
        hox::osdep::AtomicInt32 references_{1};
        char component_[21]{};
        char file_[101]{};
        std::uint32_t line_;
    };

    bool failed() const noexcept { return isError && code != 0; }

    /// Does nothing to a failed status.
    void record(std::uint32_t errorCode, std::source_location at = std::source_location::current()) noexcept;

    bool isError = false;
    std::int32_t code = 0;
    /// Null without an error, and when there was no memory for it.
    hox::RefPtr<Source> source;
};

} // namespace zu::variable
