#include "zu/hox/osdep/BinaryFile.h"

#include "zu/hox/NumericCast.h"
#include "zu/hox/osdep/OSException.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace zu::hox::osdep {
namespace {

constexpr std::pair<BinaryFile::Mode, int> modeFlags[] = {
    {BinaryFile::readOnly, _O_RDONLY}, {BinaryFile::writeOnly, _O_WRONLY}, {BinaryFile::readWrite, _O_RDWR},
    {BinaryFile::truncate, _O_TRUNC},  {BinaryFile::create, _O_CREAT},
};

} // namespace

std::int32_t BinaryFile::tryOpen(const WString& path, Mode mode) noexcept {
    if (isOpen()) {
        errno = EINVAL;
        return failed;
    }
    int flags = _O_BINARY;
    for (const auto& [bit, flag] : modeFlags) {
        if ((mode & bit) != 0) flags |= flag;
    }
    descriptor_ = _wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE);
    return isOpen() ? 0 : failed;
}

void BinaryFile::open(const WString& path, Mode mode) {
    if (tryOpen(path, mode) == failed) raise(PosixError());
}

void BinaryFile::close() noexcept {
    if (isOpen()) _close(std::exchange(descriptor_, failed));
}

std::int32_t BinaryFile::seek(std::int32_t offset, Origin origin) noexcept {
    return isOpen() ? _lseek(descriptor_, offset, static_cast<int>(origin)) : failed;
}

std::int32_t BinaryFile::read(void* buffer, std::size_t size) {
    return isOpen() ? _read(descriptor_, buffer, NumericCast<std::uint32_t>(size)) : failed;
}

std::int32_t BinaryFile::write(const void* buffer, std::size_t size) {
    return isOpen() ? _write(descriptor_, buffer, NumericCast<std::uint32_t>(size)) : failed;
}

} // namespace zu::hox::osdep
