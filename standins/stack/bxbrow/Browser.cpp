#include "orlix/Browser.h"
#include "orlix/bxstatic/VarData.h"
#include "standins/SharedState.h"
#include "standins/stack/CallResult.h"
#include "standins/stack/Counted.h"
#include "standins/stack/bxbrow/Control.h"
#include "standins/stack/bxrealt/Control.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/TaskMemory.h"
#include "zu/hox/osdep/LocalHost.h"

namespace zu::standins::browser {
namespace {

using orlix::BrowserEntry;
using Kind = VarData::Kind;

constexpr std::int32_t pathNotFound = HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
constexpr std::int32_t noMoreEntries = HRESULT_FROM_WIN32(ERROR_NO_MORE_ITEMS);

std::wstring enginePrefix(const wchar_t* path) {
    hox::OrlixURL url(path);
    if (url[0].name() == L"localhost") url[0].setName(hox::osdep::GetLocalHostName());
    return std::wstring(url.toString().view()) + hox::OrlixURL::levelSeparator;
}

std::uint32_t fieldsOf(const VarData& value) {
    constexpr std::uint32_t always = BrowserEntry::nameValid | BrowserEntry::typeCodeValid;
    if (value.kind() == Kind::Number) return always | BrowserEntry::subtypeValid;
    return value.kind() == Kind::Flex || value.kind() == Kind::Vector ? always | BrowserEntry::prototypeValid : always;
}

void attachPrototype(const VarData& value, BrowserEntry& entry) {
    const std::uint32_t size = value.serializedSize(VarData::Form::Compact);
    entry.prototype = static_cast<std::uint8_t*>(hox::taskMemAlloc(size));
    entry.prototypeSize = size;
    hox::ByteWriter out({entry.prototype, size});
    out.write<std::uint32_t>(size - sizeof size);
    value.serializeBody(out, VarData::Form::Compact);
}

class Browser final : public Counted<orlix::IOrlixBrowser> {
public:
    explicit Browser(hox::RefPtr<orlix::IOrlixBrowserReceiver> receiver) : receiver_(std::move(receiver)) {}

    std::int32_t QueryInterface(const hox::Guid& interfaceId, void** result) noexcept override {
        return answer(interfaceId == orlix::unknownId, result);
    }

    std::int32_t open(const wchar_t* path) override {
        return callResult([&] {
            entries_ = engine::variablesUnder(enginePrefix(path));
            const bool exists = !entries_.empty();
            std::erase_if(entries_,
                          [](const auto& entry) { return entry.first.find(hox::OrlixURL::levelSeparator) != npos; });
            next_ = entries_.begin();
            return exists ? receiver_->onEvent() : pathNotFound;
        });
    }

    std::int32_t nextEntry(std::uint32_t fields, BrowserEntry& entry) override {
        if (next_ == entries_.end()) return noMoreEntries;
        return callResult([&] {
            const auto& [name, value] = *next_++;
            entry.validMask = fields & fieldsOf(value) & ~control().withheldFields;
            entry.name = name.c_str();
            entry.typeCode = static_cast<std::uint16_t>(value.kind());
            entry.subtype = static_cast<std::uint16_t>(value.tag());
            if (entry.validMask & BrowserEntry::prototypeValid) attachPrototype(value, entry);
            return orlix::result::ok;
        });
    }

private:
    using Entries = std::map<std::wstring, VarData>;
    static constexpr auto npos = std::wstring::npos;

    ScopedCount alive_{control().liveBrowsers};
    hox::RefPtr<orlix::IOrlixBrowserReceiver> receiver_;
    Entries entries_;
    Entries::iterator next_ = entries_.end();
};

} // namespace

Control& control() noexcept {
    static Control control;
    return control;
}

} // namespace zu::standins::browser

using namespace zu::standins::browser;

extern "C" std::int32_t orlix::NewOrlixBrowser(std::uintptr_t, IOrlixBrowserReceiver* receiver,
                                               IOrlixBrowser** browser) {
    *browser = nullptr;
    if (const std::int32_t result = control().creationResult) return result;
    return zu::standins::callResult([&] {
        auto checked = queryInterface<IOrlixBrowserReceiver>(receiver);
        if (!checked) return result::noInterface;
        *browser = new Browser(std::move(checked));
        return result::ok;
    });
}
