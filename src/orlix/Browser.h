#pragma once

#include "orlix/IQueryable.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The networking stack's browser, BXBROW.dll. A result is an HRESULT: negative for a failure.

namespace orlix {

/// One child of the path that is being browsed.
struct BrowserEntry {
    // The bits of `validMask`.
    static constexpr std::uint32_t nameValid = 0x1;
    static constexpr std::uint32_t typeCodeValid = 0x20;
    static constexpr std::uint32_t subtypeValid = 0x2000;
    static constexpr std::uint32_t prototypeValid = 0x4000;

    std::uint32_t validMask = 0;
    /// The browser's, until it is next called.
    const wchar_t* name = nullptr;
    std::array<std::uint8_t, 24> reserved1{};
    /// A `VarData::Kind`.
    std::uint16_t typeCode = 0;
    std::array<std::uint8_t, 38> reserved2{};
    /// The `VarData::Tag` of a number.
    std::uint16_t subtype = 0;
    std::uint32_t prototypeSize = 0;
    /// A `VarData` in the sized, compact form, on the task allocator. The caller frees it.
    std::uint8_t* prototype = nullptr;
};

static_assert(offsetof(BrowserEntry, name) == 8 && offsetof(BrowserEntry, typeCode) == 40 &&
              offsetof(BrowserEntry, subtype) == 80 && offsetof(BrowserEntry, prototypeSize) == 84 &&
              offsetof(BrowserEntry, prototype) == 88 && sizeof(BrowserEntry) == 96);

/// Hears of a browser's progress, which the library has no use for: it reads the entries when it wants them.
class IOrlixBrowserReceiver : public IQueryable {
public:
    static constexpr zu::hox::Guid id{0xFC915098, 0xFF74, 0x11D0, {0x8D, 0xA6, 0x00, 0x00, 0xC0, 0xFB, 0x83, 0xD0}};

    virtual std::int32_t onEvent() noexcept = 0;

protected:
    ~IOrlixBrowserReceiver() = default;
};

/// Lists the children of one path, an entry a call.
class IOrlixBrowser : public IQueryable {
public:
    virtual std::int32_t open(const wchar_t* path) = 0;
    virtual void unused4() {}
    /// Fills those of `fields` that it knows. Fails when there is no further entry.
    virtual std::int32_t nextEntry(std::uint32_t fields, BrowserEntry& entry) = 0;

protected:
    ~IOrlixBrowser() = default;
};

/// On success `*browser` holds a reference for the caller.
extern "C" std::int32_t NewOrlixBrowser(std::uintptr_t zero, IOrlixBrowserReceiver* receiver, IOrlixBrowser** browser);

} // namespace orlix
