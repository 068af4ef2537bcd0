#pragma once

#include "orlix/IQueryable.h"

#include <array>
#include <cstddef>
#include <cstdint>

class VarData;

namespace zu::hox {
struct AbsTime;
}

// The networking stack's real-time client, BXREALT.dll. A result is an HRESULT: negative for a failure.

namespace orlix {

/// How an item is connected. The stack reads only the fields that `validMask` names.
struct OrlixItemOptions {
    // The bits of `validMask`.
    static constexpr std::uint32_t flagsValid = 0x01;
    static constexpr std::uint32_t valueLimitValid = 0x10;
    static constexpr std::uint32_t byteLimitValid = 0x20;
    static constexpr std::uint32_t optionByteValid = 0x40;

    // The bits of `flags`.
    static constexpr std::uint16_t read = 0x01;
    static constexpr std::uint16_t timestamps = 0x02;
    /// Every connection that the library describes itself sets this; its meaning is the stack's.
    static constexpr std::uint16_t standard = 0x04;
    static constexpr std::uint16_t write = 0x08;
    static constexpr std::uint16_t bufferedRead = 0x40;

    /// Together, these two limits mean that nothing is buffered.
    static constexpr std::uint32_t oneValue = 1;
    static constexpr std::uint32_t unlimited = 0xFFFFFFFF;

    /// Whether the stack queues the values that arrive until they are read.
    constexpr bool buffersReads() const noexcept {
        return (flags & bufferedRead) && !(valueLimit == oneValue && byteLimit == unlimited);
    }

    std::uint32_t validMask = 0;
    std::uint16_t flags = 0;
    std::array<std::uint8_t, 10> reserved{};
    std::uint32_t valueLimit = 0;
    std::uint32_t byteLimit = 0;
    /// Its meaning is the stack's.
    std::uint8_t optionByte = 0;
};

static_assert(offsetof(OrlixItemOptions, flags) == 4 && offsetof(OrlixItemOptions, valueLimit) == 16 &&
              offsetof(OrlixItemOptions, byteLimit) == 20 && offsetof(OrlixItemOptions, optionByte) == 24 &&
              sizeof(OrlixItemOptions) == 28);

/// What this client may do with a variable.
struct AccessInfo {
    /// A bit of `flags`: without it `rights` means nothing.
    static constexpr std::uint8_t rightsValid = 0x04;
    /// Each takes both of its bits.
    static constexpr std::uint32_t readRights = 0x11;
    static constexpr std::uint32_t writeRights = 0x22;

    std::uint8_t flags = 0;
    std::array<std::uint8_t, 23> reserved{};
    std::uint32_t rights = 0;
};

static_assert(offsetof(AccessInfo, rights) == 24 && sizeof(AccessInfo) == 28);

/// How full one of an item's two buffers is.
struct BufferStatistics {
    std::uint32_t values = 0;
    std::uint32_t valueLimit = 0;
    std::uint32_t bytes = 0;
    std::uint32_t byteLimit = 0;

    constexpr bool isFull() const noexcept { return values >= valueLimit || bytes >= byteLimit; }
};

static_assert(sizeof(BufferStatistics) == 16);

enum class BufferSide : std::uint8_t { Read = 0, Write = 1 };

/// A serialised `FlexData`.
struct FlattenedData {
    const std::uint8_t* bytes;
    std::uint32_t size;
};

static_assert(offsetof(FlattenedData, size) == 8 && sizeof(FlattenedData) == 16);

/// The states of a connection that the library acts on. The stack has others.
enum class ItemStatus : std::int32_t { Disconnected = 5, Connecting = 15, Connected = 17 };

/// The bits that say which parts of an update, or which outputs of a read, were supplied.
namespace supplied {
inline constexpr std::uint32_t value = 0x1;
inline constexpr std::uint32_t quality = 0x2;
inline constexpr std::uint32_t timestamp = 0x4;
inline constexpr std::uint32_t code = 0x8;
} // namespace supplied

/// The results that mean more than success or failure.
namespace result {
inline constexpr std::int32_t ok = 0;
inline constexpr std::int32_t valueLimitReached = 0x0ABC0130;
inline constexpr std::int32_t byteLimitReached = 0x0ABC0131;
inline constexpr std::int32_t readBufferEmpty = 0x0ABC0132;
inline constexpr auto noInterface = static_cast<std::int32_t>(0x80004002);
inline constexpr auto outOfMemory = static_cast<std::int32_t>(0x8007000E);
inline constexpr auto flushTimedOut = static_cast<std::int32_t>(0x8ABC0009);
} // namespace result

/// The id that every object of the stack answers to.
inline constexpr zu::hox::Guid unknownId{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

/// One connection to a variable. No event for it comes once its last release has returned.
class IOrlixItem : public IQueryable {
public:
    static constexpr zu::hox::Guid id{0x37338E1E, 0x3D5A, 0x4D08, {0x81, 0xA7, 0x30, 0x0D, 0x28, 0x61, 0x1C, 0x54}};

    virtual void unused3() {}
    virtual std::int32_t setOptions(const OrlixItemOptions& options) = 0;
    virtual void unused5() {}
    /// Fills the fields that `options.validMask` asks for.
    virtual std::int32_t getOptions(OrlixItemOptions& options) = 0;
    virtual void unused7() {}
    virtual void unused8() {}
    virtual void unused9() {}
    virtual void unused10() {}
    virtual std::int32_t getBufferStatistics(BufferSide side, BufferStatistics& statistics) = 0;
    /// Looks at the newest value and takes nothing from the buffer.
    virtual std::int32_t getLatest(std::uint32_t& supplied, VarData& value, std::uint64_t& quality, std::int32_t& code,
                                   zu::hox::AbsTime& timestamp) = 0;
    virtual std::int32_t write(const VarData& value, std::uint64_t& quality, std::int32_t& code) = 0;
    virtual std::int32_t writeFlattened(std::uint32_t zero, const FlattenedData& data, std::uint64_t& quality,
                                        std::int32_t& code) = 0;
    virtual std::int32_t read(std::uint32_t& supplied, VarData& value, std::uint64_t& quality, std::int32_t& code,
                              zu::hox::AbsTime& timestamp, std::uint8_t& readFlag) = 0;

protected:
    ~IOrlixItem() = default;
};

/// Where the stack delivers events, on threads of its own. `context` is what the item was added with.
class IOrlixRealTimeReceiver : public IQueryable {
public:
    static constexpr zu::hox::Guid id{0x090FF7B4, 0xFFA4, 0x11D0, {0xAA, 0x93, 0x00, 0xA0, 0x24, 0x9E, 0xA9, 0x9A}};

    virtual void unused3() noexcept {}
    virtual void onAccessInfo(void* context, const AccessInfo* access) noexcept = 0;
    virtual void onStatus(void* context, ItemStatus status, std::int32_t code) noexcept = 0;
    virtual void unused6() noexcept {}
    virtual void onUpdate(void* context, std::uint32_t supplied, const VarData* value, std::uint64_t quality,
                          std::int32_t code, const zu::hox::AbsTime* timestamp) noexcept = 0;

protected:
    ~IOrlixRealTimeReceiver() = default;
};

class IOrlixRealTimeReceiverSync : public IOrlixRealTimeReceiver {
public:
    /// The slot of the deleting destructor.
    virtual void destroy() noexcept = 0;

protected:
    ~IOrlixRealTimeReceiverSync() = default;
};

class IOrlixRealTimeReceiver3 : public IOrlixRealTimeReceiverSync {
public:
    static constexpr zu::hox::Guid id{0x75D367BA, 0x8890, 0x4169, {0xBA, 0x8B, 0xAC, 0xFC, 0x7E, 0x82, 0xA0, 0xE6}};

    virtual void unused9() noexcept {}

protected:
    ~IOrlixRealTimeReceiver3() = default;
};

/// One real-time session of the stack, to which items are added.
class IOrlixRealTime : public IQueryable {
public:
    /// Connects to a network path. `*item` holds a reference for the caller. Events may come before this returns.
    virtual std::int32_t addItem(const wchar_t* path, void* context, const OrlixItemOptions& options,
                                 IQueryable** item) = 0;

protected:
    ~IOrlixRealTime() = default;
};

extern "C" {

/// `session` is the host's. On success `*realTime` holds a reference for the caller.
bool NewOrlixRealTime(IQueryable* session, IOrlixRealTimeReceiver* receiver, IOrlixRealTime** realTime);

/// Waits until every value written so far has been sent. A time-out of 0 is none.
std::int32_t FlushAllQMBClientConnections(std::uint32_t timeoutMilliseconds);
}

} // namespace orlix
