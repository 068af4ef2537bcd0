// The exports that create and read monads of any class, whose attributes travel as typed values.

#include "orlix/bxstatic/QDVariantToVarData.h"
#include "zu/hox/qd/HostArray.h"
#include "zu/hox/qd/LStr.h"
#include "zu/hox/qd/QDVariant.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/attributes/AttributeTree.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu/vantor/tagcfg/RemoteConfig.h"
#include "zu_vantor_qd_cpp.h"

using namespace zu;
using namespace zu::vantor::qd;
using hox::OrlixURL;
using hox::Vector;
using hox::WString;

namespace {

constexpr const char* needsMachine = "url must be an absolute or machine relative URL";

template <class Block>
Block** requireHandle(Block*** address) {
    return required(*required(address));
}

void newMonad(const WString& className, const WString& name, const OrlixURL& parent, const VarData& attributes) {
    const auto [config, path] = openConfig(parent, needsMachine);
    config->newMonad(className, name, path, attributes, /*overwrite=*/true);
}

/// As `openConfig`, except that this machine too is opened by its name when the path has one.
ConfigAndPath openByName(const OrlixURL& url) {
    if (url.kind() != OrlixURL::Kind::Network) return openConfig(url, needsMachine);
    return {vantor::tagcfg::RemoteConfig::create(url[0].name()), withoutMachine(url)};
}

VarData attributesOf(const ConfigAndPath& monad) {
    return monad.config->getMonadAttributes(monad.path);
}

} // namespace

extern "C" std::int32_t zu_vantor_qd_NewMonad(const hox::String& className, const hox::String& name,
                                              const OrlixURL& parent, const TypedAttributes& attributes) noexcept {
    return resultCode([&] { newMonad(WString(className), WString(name), parent, BuildAttributeTree(attributes)); });
}

extern "C" std::int32_t zu_vantor_qd_NewMonadG(LStrHandle* className, LStrHandle* name, const char* parentUrl,
                                               TypeDescriptorHandle* type, LStrHandle* data) noexcept {
    return resultCode([&] {
        using namespace hox::qd;
        const auto wideClassName = lstrToString<WString>(requireHandle(className));
        const auto wideName = lstrToString<WString>(requireHandle(name));
        const OrlixURL parent = parsePath(parentUrl);
        const VarData attributes = QDVariantToVarData(elementsOf(requireHandle(type)), lstrBytes(requireHandle(data)),
                                                      QDVariantContext::Variant, /*wideText=*/true);
        newMonad(wideClassName, wideName, parent, attributes);
    });
}

extern "C" std::int32_t zu_vantor_qd_WriteMultipleMonadsConfig(const Vector<WString>& classNames,
                                                               const Vector<WString>& names, const OrlixURL& parent,
                                                               const Vector<TypedAttributes>& attributes) noexcept {
    return resultCode([&] {
        const auto [config, path] = openConfig(parent, needsMachine);
        Vector<VarData> sets;
        for (const TypedAttributes& ofMonad : attributes) sets.push_back(BuildAttributeTree(ofMonad));
        config->mergeMonads(classNames, names, path, sets, /*acls=*/{});
    });
}

extern "C" void zu_vantor_qd_GetMonadAttribs(const hox::String& url, TypedAttributes& attributes) noexcept {
    attributes.clear();
    ignoreFailure(reporting(Unexpected::Any, [&] {
        appendTopLevelAttributes(attributesOf(openByName(OrlixURL(WString(url)))), attributes);
    }));
}

extern "C" void zu_vantor_qd_GetMonadAttribsG(const char* url, QdVariant** attributes, ErrorCluster* error) noexcept {
    failureToCluster(error, "zu_vantor_qd_GetMonadAttribsG", [&] {
        const VarData set = attributesOf(openConfig(parsePath(url), needsMachine));
        hox::qd::flexToVariant(set.convertedTo(VarData::Kind::Flex).getFlexData(), required(attributes));
    });
}

extern "C" std::int32_t zu_vantor_qd_GetMonadClass(const char* url, LStrHandle* className) noexcept {
    return resultCode([&] {
        const OrlixURL monad = parsePath(url);
        if (!namesMonad(monad)) return notAMonadPath;
        const WString name = openMachine(monad[0].name())->getMonadClass(withoutMachine(monad));
        hox::qd::copyToLStrHandle(name, required(className));
        return 0;
    });
}
