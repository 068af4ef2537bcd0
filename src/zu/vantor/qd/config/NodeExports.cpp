#include "hostbind/HostFunctions.h"
#include "zu/hox/qd/HostArray.h"
#include "zu/hox/qd/LStr.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu_vantor_qd_cpp.h"

namespace zu::vantor::qd {
namespace {

using hox::OrlixURL;

constexpr std::int32_t folderPathNotRelative = 1;

struct Children {
    hox::Vector<OrlixURL> names;
    hox::Vector<tagcfg::NodeKind> kinds;
};

Children childrenOf(const char* url) {
    const auto [config, path] =
        openConfig(parsePath(url), "url must be either an absolute URL or a machine relative URL.");
    Children children;
    config->browseNode(path, children.names, children.kinds);
    return children;
}

LStrHandle newNodeName(const OrlixURL& name) {
    const hox::String text(name.toString());
    LStrHandle handle = nullptr;
    if (hox::qd::trySetLStrHandle(hox::asBytes(text.view()), &handle) != 0) raise(hox::exception::BufferOverflow());
    return handle;
}

void fillNodeArray(const Children& children, NodeArrayHandle array) {
    if (hostbind::DSSetHandleSize(array, hox::qd::blockSize<NodeArray>(children.names.size())) != 0) {
        raise(hox::exception::BufferOverflow());
    }
    // The host disposes of every name that the count covers, also after a failure.
    (*array)->count = 0;
    for (std::uint32_t index = 0; index < children.names.size(); ++index) {
        const NodeEntry entry{static_cast<std::uint8_t>(children.kinds.at(index)), newNodeName(children.names[index])};
        ++(*array)->count;
        hox::qd::elementsOf(array).back() = entry;
    }
}

bool namesProcess(const OrlixURL& url) noexcept {
    const std::uint32_t machineSegments = url.kind() == OrlixURL::Kind::Network ? 1 : 0;
    return namesMachine(url) && url.size() > machineSegments;
}

void ensureFolder(tagcfg::IConfig& config, const hox::WString& name, const OrlixURL& parent) {
    try {
        config.newFolder(name, parent);
    } catch (const hox::exception::DuplicateException&) {
        // Asking first would leave another client the time to create it.
    }
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" void BrowseNode(const char* url, NodeArrayHandle names, ErrorCluster* error) noexcept {
    configurationCluster(error, "zu_vantor_qd_BrowseNode",
                         reporting(Unexpected::Foreign, [&] { fillNodeArray(childrenOf(url), required(names)); }));
}

extern "C" std::int32_t zu_vantor_qd_EnumerateNodes(const char* parent, hox::Vector<OrlixURL>* nodes) noexcept {
    return resultCode([&] {
        const auto [config, path] =
            openConfig(parsePath(parent), "parent must be an absolute or a machine relative URL.");
        config->EnumerateNodes(path, *required(nodes));
    });
}

extern "C" bool zu_vantor_qd_IsEmptyProcessOrFolder(const char* url) noexcept {
    return resultOr(false, [&] { return childrenOf(url).names.empty(); });
}

extern "C" std::int32_t zu_vantor_qd_DeleteNode(const char* url) noexcept {
    return resultCode([&] {
        const auto [config, path] = openConfig(parsePath(url), "url must be an absolute or machine relative URL");
        config->deleteNode(path);
    });
}

extern "C" void NewFolder(const char* name, const char* parentUrl, ErrorCluster* error) noexcept {
    configurationCluster(error, {"zu_vantor_qd_newFolder", "zu_vantor_qd_NewFolder"}, [&] {
        constexpr const char* refusal = "parentUrl must be an absolute or machine relative URL with a process.";
        const OrlixURL parent = parsePath(parentUrl);
        if (!namesProcess(parent)) raise(hox::exception::InvalidArgument2(refusal));
        const auto [config, path] = openConfig(parent, refusal);
        config->newFolder(hox::WString(name), path);
    });
}

extern "C" std::int32_t zu_vantor_qd_NewRecursiveFolders(const char* folderPath, const char* parentUrl) noexcept {
    return resultCode([&] {
        const OrlixURL folders = parsePath(folderPath);
        if (folders.kind() != OrlixURL::Kind::Relative) return folderPathNotRelative;
        auto [config, parent] =
            openConfig(parsePath(parentUrl), "parentURL must be an absolute URL or a machine releative URL.");
        for (const OrlixURL::Segment& folder : folders) {
            ensureFolder(*config, folder.name(), parent);
            parent.append(OrlixURL::Segment(folder.name()));
        }
        return 0;
    });
}
