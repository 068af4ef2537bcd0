#pragma once

#include "hostbind/HostModule.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace zu::hostbind {

/// The name of one host function, and its address in each of up to eight host modules. Any thread may use it at any
/// time; finding a known address takes no lock and writes nothing.
class QDRTImportRecord : hox::Noncopyable {
public:
    using Address = void (*)();

    explicit constexpr QDRTImportRecord(const char* name) noexcept : name_(name) {}

    /// Ends the process, after a message box, when `module` lacks the function or eight other modules hold the slots.
    Address addressIn(HostModule module) noexcept;

private:
    /// Free while `module` is null. The key tells apart the modules that had the same handle at different times.
    struct Slot {
        std::atomic<HostModule> module = nullptr;
        std::atomic<std::uint64_t> key = 0;
        std::atomic<Address> address = nullptr;
    };

    Address lookup(HostModule module, std::uint64_t key) const noexcept;
    Address resolve(HostModule module, std::uint64_t key) noexcept;
    Slot* slotFor(HostModule module) noexcept;

    /// Odd while a slot is being written. What was read from the slots counts only if it was even and has not changed.
    std::atomic<std::uint64_t> version_ = 0;
    std::array<Slot, 8> slots_;
    const char* name_;
};

/// The function's address in the calling thread's host module. Without one it ends the process, after a message box.
QDRTImportRecord::Address ResolveQDRTFunction(QDRTImportRecord& record) noexcept;

} // namespace zu::hostbind
