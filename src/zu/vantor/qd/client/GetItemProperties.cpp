/*
 * Finds the type of a network item by browsing, without connecting to the item. The path is
 * brought into network form, a browser is asked for one entry after another until a name matches
 * the path's last segment, and that entry's fields give a prototype value, which the caller gets
 * as a variant. The browser's events are ignored, since its entries are fetched by calls.
 */
#include "orlix/Browser.h"
#include "zu/hox/TaskMemory.h"
#include "zu/hox/osdep/AtomicInt32.h"
#include "zu/hox/qd/QDVariant.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/client/Client.h"
#include "zu/vantor/qd/client/StackResult.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

using hox::OrlixURL;
using orlix::BrowserEntry;
using Kind = VarData::Kind;

/// As much of a subtype as a value has room for.
constexpr std::uint16_t tagBits = 0xF;

/// A browser must have a receiver, even when nobody cares for its events. It starts with one reference.
class DummyReceiver final : public orlix::IOrlixBrowserReceiver, public hox::DLLAlloced {
public:
    // Knows two interface ids; for any other the result stays null. The reference is added before
    // the pointer is handed out, because its taker will release it.
    std::int32_t QueryInterface(const hox::Guid& interfaceId, void** result) noexcept override {
        *result = nullptr;
        if (interfaceId != orlix::unknownId && interfaceId != id) return orlix::result::noInterface;
        AddRef();
        *result = static_cast<IOrlixBrowserReceiver*>(this);
        return orlix::result::ok;
    }

    std::uint32_t AddRef() noexcept override { return references_.increment(); }

    std::uint32_t Release() noexcept override {
        // Kept in a local, since the member is gone once the object is deleted.
        const std::uint32_t left = references_.decrement();
        if (left == 0) delete this;
        return left;
    }

    std::int32_t onEvent() noexcept override { return orlix::result::ok; }

private:
    hox::osdep::AtomicInt32 references_{1};
};

// An empty path is refused because findPrototype needs a last segment. A local path with the
// segments a and b becomes the network path localhost, a, b.
OrlixURL itemPath(const char* url) {
    OrlixURL path{hox::WString(url)};
    if (path.empty()) raise(hox::exception::InvalidArgument());
    if (path.kind() == OrlixURL::Kind::LocalMachine) {
        path.prepend(OrlixURL::Segment(L"localhost"));
        path.setKind(OrlixURL::Kind::Network);
    }
    return path;
}

hox::RefPtr<orlix::IOrlixBrowser> openBrowser(orlix::IOrlixBrowserReceiver& receiver, const OrlixURL& path) {
    hox::RefPtr<orlix::IOrlixBrowser> browser;
    checkStackResult(orlix::NewOrlixBrowser(0, &receiver, browser.receive()));
    // A good result code does not prove that there is a browser, and the next step goes through
    // the pointer.
    if (!browser) raise(hox::exception::COMError(hox::errorCode::failure));
    checkStackResult(browser->open(path.toString().c_str()));
    return browser;
}

/// The null value for an entry that has no type.
VarData prototypeIn(const BrowserEntry& entry) {
    // A serialized prototype goes before the type code, which counts only if there is none.
    if (entry.validMask & BrowserEntry::prototypeValid) {
        // A null pointer is read as no bytes, whatever size the entry states.
        hox::ByteReader in({entry.prototype, entry.prototype ? entry.prototypeSize : 0});
        return VarData::deserializeSized(in, VarData::Form::Compact);
    }
    if (!(entry.validMask & BrowserEntry::typeCodeValid)) return {};
    const Kind kind{entry.typeCode};
    if (kind == Kind::Number && (entry.validMask & BrowserEntry::subtypeValid)) {
        // Only the low four bits of the subtype become the tag: 0x1A gives 0xA.
        return {0.0, VarData::Tag{static_cast<std::uint16_t>(entry.subtype & tagBits)}};
    }
    return VarData().convertedTo(kind);
}

/// Any failure ends the entries, but a lack of memory must not pass for a variable that does not exist.
bool isEntry(std::int32_t result) {
    if (result == orlix::result::outOfMemory) checkStackResult(result);
    return result >= 0;
}

VarData findPrototype(const OrlixURL& item) {
    constexpr std::uint32_t fields = BrowserEntry::nameValid | BrowserEntry::typeCodeValid |
                                     BrowserEntry::subtypeValid | BrowserEntry::prototypeValid;
    // Refers into the item, which therefore has to outlive the search.
    const hox::WString& name = item.back().name();
    // Declared before the browser, so that this reference is released after the browser's.
    // Adopting takes over the reference that the receiver starts with.
    const auto receiver = hox::RefPtr<DummyReceiver>::adopt(new DummyReceiver);
    const auto browser = openBrowser(*receiver, OrlixURL(item, &item.back()));
    // The entry is cleared after each round, so that no pointer or valid bit of the last one can
    // be read or freed again.
    for (BrowserEntry entry; isEntry(browser->nextEntry(fields, entry)); entry = {}) {
        const bool hasPrototype = entry.validMask & BrowserEntry::prototypeValid;
        // Frees the prototype at the end of each round, whether or not the name matches. On a
        // match, prototypeIn has read the bytes before they go.
        const hox::Owned<void*, hox::taskMemFree> prototypeBytes(hasPrototype ? entry.prototype : nullptr);
        if ((entry.validMask & BrowserEntry::nameValid) && hox::WString(entry.name) == name) return prototypeIn(entry);
    }
    // Reached when the entries end, be it by a failure other than a lack of memory.
    raise(hox::exception::NotFound());
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" std::int32_t zu_vantor_qd_GetItemProperties(const char* url, QdVariant** variant) noexcept {
    return resultCode([&] {
        // Never read, but held to the end, so that the last clean-up cannot end the session while
        // the browser works.
        const ClientRef client = getClient();
        const VarData prototype = findPrototype(itemPath(url));
        // An entry can be found and still have no type. The variant is then left untouched.
        if (prototype.isNull() || prototype.kind() == Kind::Undefined) return hox::errorCode::noUsableType;
        hox::qd::flexToVariant(prototype.convertedTo(Kind::Flex).getFlexData(), variant);
        return hox::errorCode::success;
    });
}
