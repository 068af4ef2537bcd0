#pragma once

#include <cstdint>

/// The codes by which the foundation's failures reach the host.
namespace zu::hox::errorCode {

inline constexpr std::uint32_t success = 0;
inline constexpr std::uint32_t unspecified = 0xFFFFFFFF;

// The host's own small codes.
inline constexpr std::uint32_t argumentError = 1;
inline constexpr std::uint32_t outOfMemory = 2;
inline constexpr std::uint32_t endOfFile = 4;
inline constexpr std::uint32_t fileNotFound = 7;
inline constexpr std::uint32_t filePermission = 8;
inline constexpr std::uint32_t diskFull = 9;
inline constexpr std::uint32_t tooManyOpenFiles = 11;
inline constexpr std::uint32_t badFormat = 23;
inline constexpr std::uint32_t deviceNotFound = 37;
inline constexpr std::uint32_t genericError = 42;
inline constexpr std::uint32_t fileExists = 0xFFFFFF9E;
inline constexpr std::uint32_t dataError = 0xFFFFFE04;

// COM's.
inline constexpr std::uint32_t notImplemented = 0x80004001;
inline constexpr std::uint32_t failure = 0x80004005;
inline constexpr std::uint32_t systemAccessDenied = 0x80070005;

// The foundation's.
inline constexpr std::uint32_t wrongLibraryVersion = 0x8ABC7001;
inline constexpr std::uint32_t timeout = 0x8ABC7003;
inline constexpr std::uint32_t syntaxError = 0x8ABC7004;
inline constexpr std::uint32_t serviceFailure = 0x8ABC7006;
inline constexpr std::uint32_t outOfRange = 0x8ABC7007;
inline constexpr std::uint32_t alreadyExists = 0x8ABC7009;
inline constexpr std::uint32_t doesNotExist = 0x8ABC700A;
inline constexpr std::uint32_t invalidOperation = 0x8ABC700E;
inline constexpr std::uint32_t invalidArgument = 0x8ABC700F;
inline constexpr std::uint32_t deserializationError = 0x8ABC7014;
inline constexpr std::uint32_t bufferOverflow = 0x8ABC7017;
inline constexpr std::uint32_t accessDenied = 0x8ABC7019;
inline constexpr std::uint32_t invalidRefnum = 0x8ABC701C;
inline constexpr std::uint32_t nullRefnum = 0x8ABC701D;
inline constexpr std::uint32_t classNotFound = 0x8ABC7022;
inline constexpr std::uint32_t noUsableType = 0x8ABC7023;
inline constexpr std::uint32_t invalidLocale = 0x8ABC7024;
inline constexpr std::uint32_t invalidSequence = 0x8ABC7030;
inline constexpr std::uint32_t badGuidString = 0x8ABC7032;
inline constexpr std::uint32_t unableToConvert = 0x8ABC7034;

} // namespace zu::hox::errorCode
