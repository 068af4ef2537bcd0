#include "zu/vantor/qd/ConfigCache.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu_vantor_qd_cpp.h"

using namespace zu::vantor::qd;
using zu::vantor::tagcfg::IConfig;

// The cache's own reference keeps the objects alive for the caller.

extern "C" IConfig* zu_vantor_qd_GetLocalIConfig() noexcept {
    return resultOr<IConfig*>(nullptr, reporting(Unexpected::Any, [] { return getConfigCacheRef().getLocal().get(); }));
}

extern "C" IConfig* zu_vantor_qd_GetRemoteIConfig(const wchar_t* host) noexcept {
    return resultOr<IConfig*>(nullptr,
                              reporting(Unexpected::Any, [&] { return getConfigCacheRef().getRemote(host).get(); }));
}
