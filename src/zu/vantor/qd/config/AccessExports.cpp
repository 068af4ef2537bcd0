#include "security/Credentials.h"
#include "zu/hox/exception/ModuleException.h"
#include "zu/hox/qd/LStr.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/config/LoadSecurityClient.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu/vantor/tagcfg/RemoteConfig.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

using tagcfg::IConfig;

/// Unlike `openConfig`, this leaves it to the store to recognise this machine's names.
ConfigAndPath openForACL(const char* text) {
    const hox::OrlixURL url = parsePath(text);
    if (url.kind() != hox::OrlixURL::Kind::Network) {
        return openConfig(url, "url must be an absolute or machine relative URL");
    }
    hox::OrlixURL path = withoutMachine(url);
    return {tagcfg::RemoteConfig::create(url[0].name()), std::move(path)};
}

security::ACL aclOf(const char* url) {
    const auto [config, path] = openForACL(url);
    return config->getACL(path);
}

std::int32_t setUser(decltype(&IConfig::setClientUser) set, LStrHandle record) noexcept {
    return resultCode([&] {
        hox::ByteReader in(hox::qd::lstrBytes(record));
        const hox::RefPtr<security::ICredentials> user = hox::makeRef<security::Credentials>(in);
        const ConfigPtr config = tagcfg::Config::create();
        (*config.*set)(config->getActiveProject(), user);
    });
}

hox::ByteBuffer userRecord(decltype(&IConfig::getClientUser) get) {
    const auto client = loadSecurityClient();
    return hox::exception::callIntoModule([&] {
        const ConfigPtr config = tagcfg::Config::create();
        const auto user = (*config.*get)(config->getActiveProject(), client);
        hox::ByteBuffer record;
        hox::SerializeToBuffer(*user, record);
        return record;
    });
}

std::int32_t getUser(decltype(&IConfig::getClientUser) get, LStrHandle* output) noexcept {
    return resultCode([&] {
        const hox::ByteBuffer record = userRecord(get);
        return hox::qd::trySetLStrHandle(record.view(), required(output));
    });
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" std::int32_t zu_vantor_qd_GetACL(const char* url, LStrHandle* acl) noexcept {
    return resultCode([&] {
        const security::ACL list = aclOf(url);
        hox::ByteWriter out(hox::qd::resizeLStr(list.getSerializedSize(), required(acl)));
        list.serialize(out);
    });
}

extern "C" std::int32_t zu_vantor_qd_SetACL(const char* url, LStrHandle acl) noexcept {
    return resultCode([&] {
        security::ACL list = security::ACL::defaultList();
        if (hox::ByteReader in(hox::qd::lstrBytes(acl)); in.remaining() != 0) list.deserialize(in);
        const auto [config, path] = openForACL(url);
        config->setACL(path, list);
    });
}

extern "C" std::int32_t zu_vantor_qd_SetClientUser(LStrHandle credentials) noexcept {
    return setUser(&IConfig::setClientUser, credentials);
}

extern "C" std::int32_t zu_vantor_qd_SetAlarmUser(LStrHandle credentials) noexcept {
    return setUser(&IConfig::setAlarmUser, credentials);
}

extern "C" std::int32_t zu_vantor_qd_GetClientUser(LStrHandle* credentials) noexcept {
    return getUser(&IConfig::getClientUser, credentials);
}

extern "C" std::int32_t zu_vantor_qd_GetAlarmUser(LStrHandle* credentials) noexcept {
    return getUser(&IConfig::getAlarmUser, credentials);
}
