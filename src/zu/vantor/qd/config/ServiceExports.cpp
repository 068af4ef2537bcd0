/*
 * Starts, stops and queries one service of this machine under a fixed name that the three exports
 * share. A failed query gives false, so its caller cannot tell it from a service that is not
 * running.
 */
#include "orlix/bxstatic/Services.h"
#include "zu/hox/osdep/Daemon.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

constexpr const wchar_t* engineService = L"ZUVantorService";

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" std::int32_t zu_vantor_qd_StartLocalService() noexcept {
    return resultCode([] { return oru::StartService(engineService); });
}

extern "C" std::int32_t zu_vantor_qd_StopLocalService() noexcept {
    return resultCode([] { oru::StopService(engineService); });
}

extern "C" bool zu_vantor_qd_IsLocalServiceRunning() noexcept {
    return resultOr(false, [] { return hox::osdep::IsDaemonRunning(engineService); });
}
