#pragma once

#include "standins/host/Host.h"
#include "zu/hox/Noncopyable.h"
#include "zu_vantor_qd.h"

#include <windows.h>

namespace zu::test {

/// While it lives, only this thread's slot names the host. A thread that calls the host without having taken over that
/// module is sent to one without host functions, which ends the process.
class HostOfThisThread : hox::Noncopyable {
public:
    HostOfThisThread() {
        TlsSetValue(slot_, standins::host::module());
        SetQDRTTLSIndex(slot_);
        SetQDRTModule(GetModuleHandleW(L"kernel32.dll"));
    }

    ~HostOfThisThread() {
        SetQDRTModule(standins::host::module());
        SetQDRTTLSIndex(TLS_OUT_OF_INDEXES);
        TlsFree(slot_);
    }

private:
    const DWORD slot_ = TlsAlloc();
};

} // namespace zu::test
