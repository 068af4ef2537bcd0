/*
 * Starts, names and joins a Windows thread whose body is the virtual `run`. `start` creates the
 * thread suspended, stores its handle and identifier, names it and only then lets it go; `join`
 * waits for its end and resets the handle, after which the object counts as not started.
 */
#include "zu/hox/osdep/Thread.h"

#include "zu/hox/osdep/OSException.h"

#include <array>
#include <bit>

#include <process.h>
#include <windows.h>

namespace zu::hox::osdep {

void Thread::start(const char* name, std::uint32_t stackSize) {
    // Suspended, so that `run` finds the handle and the identifier stored.
    handle_.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, stackSize, enter, this, CREATE_SUSPENDED, &id_)));
    if (!handle_) raise(WinError());
    if (name) SetThreadName(id_, name);

    constexpr DWORD resumeFailed = 0xFFFFFFFF;
    if (ResumeThread(handle_.get()) == resumeFailed) {
        // The thread will never run, so its handle must leave the object: a later `join` would
        // otherwise wait for it forever.
        const Handle stillborn = std::move(handle_);
        raise(WinError());
    }
}

void Thread::join() noexcept {
    if (!handle_) return;
    // The thread must not call this itself, as it would wait for its own end.
    WaitForSingleObject(handle_.get(), INFINITE);
    handle_.reset();
}

unsigned Thread::enter(void* self) noexcept {
    return static_cast<Thread*>(self)->run();
}

void SetThreadName(std::uint32_t threadId, const char* name) noexcept {
    // Looked up by name because Windows has had it only since version 10.
    const auto setDescription = std::bit_cast<HRESULT(WINAPI*)(HANDLE, const wchar_t*)>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription"));
    const Handle thread(OpenThread(THREAD_SET_LIMITED_INFORMATION, FALSE, threadId));
    std::array<wchar_t, MAX_PATH> wideName;
    // The length of -1 converts the terminating null too. A name that does not fit into the buffer
    // makes the conversion fail, and the thread stays unnamed.
    if (setDescription && thread && MultiByteToWideChar(CP_ACP, 0, name, -1, wideName.data(), MAX_PATH) != 0) {
        setDescription(thread.get(), wideName.data());
    }
}

void Sleep(std::uint32_t milliseconds) noexcept {
    ::Sleep(milliseconds);
}

} // namespace zu::hox::osdep
