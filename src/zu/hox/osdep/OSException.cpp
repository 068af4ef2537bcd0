#include "zu/hox/osdep/OSException.h"

#include "zu/hox/ScopedPtr.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

constexpr const char* unknownError = "Unknown error";

struct CodeMapping {
    std::uint32_t windowsError;
    std::uint32_t code;
};

constexpr CodeMapping codeMappings[] = {
    {ERROR_SUCCESS, errorCode::success},
    {ERROR_FILE_NOT_FOUND, errorCode::fileNotFound},
    {ERROR_PATH_NOT_FOUND, errorCode::fileNotFound},
    {ERROR_INVALID_DRIVE, errorCode::fileNotFound},
    {ERROR_TOO_MANY_OPEN_FILES, errorCode::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, errorCode::systemAccessDenied},
    {ERROR_INVALID_HANDLE, errorCode::argumentError},
    {ERROR_INVALID_PARAMETER, errorCode::argumentError},
    {ERROR_NOT_ENOUGH_MEMORY, errorCode::outOfMemory},
    {ERROR_OUTOFMEMORY, errorCode::outOfMemory},
    {ERROR_BAD_FORMAT, errorCode::badFormat},
    {ERROR_CURRENT_DIRECTORY, errorCode::filePermission},
    {ERROR_WRITE_PROTECT, errorCode::filePermission},
    {ERROR_SHARING_VIOLATION, errorCode::filePermission},
    {ERROR_LOCK_VIOLATION, errorCode::filePermission},
    {ERROR_BAD_UNIT, errorCode::deviceNotFound},
    {ERROR_CRC, errorCode::dataError},
    {ERROR_HANDLE_EOF, errorCode::endOfFile},
    {ERROR_HANDLE_DISK_FULL, errorCode::diskFull},
    {ERROR_FILE_EXISTS, errorCode::fileExists},
};

/// The first line of the system's text, without its closing full stop.
String systemText(std::uint32_t error) {
    constexpr DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
    char* buffer = nullptr;
    if (FormatMessageA(flags, nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr) == 0) {
        return unknownError;
    }
    const Owned<char*, LocalFree> owner(buffer);
    const std::string_view text(buffer);
    const std::size_t lineEnd = text.find('\r');
    return String(lineEnd == text.npos ? text : text.substr(0, std::max<std::size_t>(lineEnd, 1) - 1));
}

/// Some calls fail without setting it, and no error at all would reach the host as success.
std::uint32_t lastError() noexcept {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? ERROR_UNIDENTIFIED_ERROR : error;
}

} // namespace

OSException::OSException() : OSException(unknownError, 0) {}

WinError::WinError() : WinError(lastError()) {}

WinError::WinError(std::uint32_t error) : OSException(systemText(error), error) {}

std::uint32_t WinError::code() const noexcept {
    const auto mapping = std::ranges::find(codeMappings, osError(), &CodeMapping::windowsError);
    return mapping != std::end(codeMappings) ? mapping->code : errorCode::genericError;
}

PosixError::PosixError() : PosixError(errno) {}

PosixError::PosixError(int error) : OSException(std::strerror(error), static_cast<std::uint32_t>(error)) {}

std::uint32_t PosixError::code() const noexcept {
    switch (osError()) {
    case 0: return errorCode::success;
    case ENOENT: return errorCode::fileNotFound;
    default: return errorCode::genericError;
    }
}

} // namespace zu::hox::osdep
