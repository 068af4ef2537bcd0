#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

using tagcfg::IConfig;

void changeConnection(decltype(&IConfig::newConnection) change, const char* source, const char* sink) {
    const hox::OrlixURL sourcePath = parsePath(source);
    const hox::OrlixURL sinkPath = parsePath(sink);
    const ConfigPtr config = tagcfg::Config::create();
    (*config.*change)(sourcePath, sinkPath);
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu::vantor::qd;

extern "C" void MakeConnection(const char* source, const char* sink, ErrorCluster* error) noexcept {
    configurationCluster(error, "zu_vantor_qd_MakeConnection",
                         [&] { changeConnection(&IConfig::newConnection, source, sink); });
}

extern "C" void DeleteConnection(const char* source, const char* sink, ErrorCluster* error) noexcept {
    configurationCluster(error, "zu_vantor_qd_DeleteConnection",
                         [&] { changeConnection(&IConfig::deleteConnection, source, sink); });
}
