#include "zu/vantor/config/rqs/Accessors.h"

#include "zu/hox/ScopedPtr.h"
#include "zu/hox/exception/ModuleException.h"
#include "zu/vantor/config/rqs/RQSAccess.h"
#include "zu/vantor/config/rqs/RQSException.h"
#include "zu/vantor/config/rqs/RqsLibrary.h"

namespace zu::vantor::config::rqs {
namespace {

namespace thinauth = security::domain::client::thinauth;

constexpr std::int32_t storedTrue = 1;
constexpr std::int32_t storedFalse = 0;

void release(IrqsObject* object) noexcept {
    object->Release();
}

/// An array that the store fills with things of its own, each of which goes back through `giveBack`.
template <class T, auto giveBack>
class Received : hox::Noncopyable {
public:
    explicit Received(std::uint32_t capacity) : elements_(capacity) {}

    ~Received() {
        for (T* element : elements_) {
            if (element) giveBack(element);
        }
    }

    T** data() noexcept { return elements_.data(); }

    /// A list that is read outside a transaction may have outgrown the array since it was counted.
    std::span<T* const> first(std::size_t count) const noexcept {
        return std::span(elements_).first(std::min(count, elements_.size()));
    }

private:
    std::vector<T*> elements_;
};

/// `read(capacity, array, count)` is called for the count, and again for the references if there are any.
std::vector<Object> receiveReferences(auto read) {
    std::uint32_t count = 0;
    read(0, nullptr, &count);
    if (count == 0) return {};

    Received<IrqsObject, release> received(count);
    read(count, received.data(), &count);
    const auto targets = received.first(count);
    return std::vector<Object>(targets.begin(), targets.end());
}

// The blob forms locate a failure at the accessor that asked, which tells what it was reading or writing.

hox::RefPtr<IrqsBlob> openBlob(IrqsObject& object, PropertyId property, Location at) {
    hox::RefPtr<IrqsBlob> blob;
    check(object, object.getBlob(property, blob.receive()), "IrqsObject::GetBlob", at);
    return blob;
}

/// Nothing for an empty blob.
std::optional<std::vector<std::uint8_t>> readBlob(IrqsObject& object, PropertyId property,
                                                  Location at = Location::current()) {
    const auto blob = openBlob(object, property, at);
    std::uint32_t size = 0;
    const auto read = [&](std::uint8_t* buffer) {
        check(*blob, blob->getBytes(size, buffer, &size), "IrqsBlob::GetBytes", at);
    };
    read(nullptr);
    if (size == 0) return std::nullopt;

    std::vector<std::uint8_t> bytes(size);
    read(bytes.data());
    if (size < bytes.size()) bytes.resize(size);
    return bytes;
}

void writeBlob(IrqsObject& object, PropertyId property, const hox::ByteBuffer& bytes,
               Location at = Location::current()) {
    const auto blob = openBlob(object, property, at);
    check(*blob, blob->setBytes(bytes.size(), bytes.data()), "IrqsBlob::SetBytes", at);
}

hox::ByteBuffer bytesOf(const auto& record) {
    hox::ByteBuffer bytes;
    hox::SerializeToBuffer(record, bytes);
    return bytes;
}

bool readsBack(const hox::ByteBuffer& body) {
    try {
        VarData::deserialize(body.view(), VarData::Form::Full);
        return true;
    } catch (const DeserializationErrorException&) {
        return false;
    }
}

hox::RefPtr<security::ICredentials> readCredentials(hox::ByteView record, thinauth::ILibraryA& client) {
    auto credentials = client.newCredentials();
    hox::ByteReader in(record);
    if (credentials) credentials->deserialize(in);
    return credentials;
}

hox::RefPtr<security::ICredentials> defaultCredentials(thinauth::ILibraryA& client) {
    const auto user = client.getUser(thinauth::defaultUser);
    return user ? user->credentials() : nullptr;
}

} // namespace

bool getBoolean(IrqsObject& object, PropertyId property, Location at) {
    std::int32_t value = storedFalse;
    check(object, object.getI32(property, &value), "IrqsObject::GetI32", at);
    return value == storedTrue;
}

void setBoolean(IrqsObject& object, PropertyId property, bool value, Location at) {
    check(object, object.setI32(property, value ? storedTrue : storedFalse), "IrqsObject::SetI32", at);
}

std::uint32_t getU32(IrqsObject& object, PropertyId property, Location at) {
    std::uint32_t value = 0;
    check(object, object.getU32(property, &value), "IrqsObject::GetU32", at);
    return value;
}

void setU32(IrqsObject& object, PropertyId property, std::uint32_t value, Location at) {
    check(object, object.setU32(property, value), "IrqsObject::SetU32", at);
}

double getF64(IrqsObject& object, PropertyId property, Location at) {
    double value = 0;
    check(object, object.getF64(property, &value), "IrqsObject::GetF64", at);
    return value;
}

void setF64(IrqsObject& object, PropertyId property, double value, Location at) {
    check(object, object.setF64(property, value), "IrqsObject::SetF64", at);
}

hox::WString getString(IrqsObject& object, PropertyId property, Location at) {
    wchar_t* text = nullptr;
    check(object, object.getString(property, &text), "IrqsObject::GetString", at);
    const hox::Owned<wchar_t*, RqsLibrary::free> owner(text);
    return text;
}

void setString(IrqsObject& object, PropertyId property, const hox::WString& text, Location at) {
    check(object, object.setString(property, text.c_str()), "IrqsObject::SetString", at);
}

StringTriple getStrings(IrqsObject& object, const PropertyTriple& properties, Location at) {
    const auto [first, second, third] = properties;
    StringTriple strings;
    strings.first = getString(object, first, at);
    strings.second = getString(object, second, at);
    strings.third = getString(object, third, at);
    return strings;
}

void setStrings(IrqsObject& object, const PropertyTriple& properties, const StringTriple& strings, Location at) {
    const auto [first, second, third] = properties;
    setString(object, first, strings.first, at);
    setString(object, second, strings.second, at);
    setString(object, third, strings.third, at);
}

hox::Vector<hox::WString> getStringArray(IrqsObject& object, PropertyId property) {
    std::uint32_t count = 0;
    const auto read = [&](wchar_t** array) {
        check(object, object.getStringArray(property, count, array, &count), "IrqsObject::GetStringArray");
    };
    read(nullptr);
    Received<wchar_t, RqsLibrary::free> received(count);
    read(received.data());
    const auto texts = received.first(count);
    return {texts.begin(), texts.end()};
}

std::optional<Object> findReference(IrqsObject& object, PropertyId property) {
    hox::RefPtr<IrqsObject> target;
    check(object, object.getReference(property, target.receive()), "IrqsObject::GetReference");
    if (!target) return std::nullopt;
    return Object(target.get());
}

Object getReference(IrqsObject& object, PropertyId property) {
    auto target = findReference(object, property);
    if (!target) raise(hox::exception::NotFound());
    return std::move(*target);
}

void setReference(IrqsObject& object, PropertyId property, IrqsObject* target, Location at) {
    check(object, object.setReference(property, target), "IrqsObject::SetReference", at);
}

std::vector<Object> getReferences(IrqsObject& object, const hox::Guid& classId, PropertyId property) {
    hox::RefPtr<IrqsFastObject> fast;
    queryInterface(object, fast);
    return receiveReferences([&](std::uint32_t capacity, IrqsObject** array, std::uint32_t* count) {
        if (fast) {
            check(*fast, fast->getReferenceArray(property, capacity, classId, array, count),
                  "IrqsFastObject::GetReferenceArray");
        } else {
            check(object, object.getReferenceArray(property, capacity, array, count), "IrqsObject::GetReferenceArray");
        }
    });
}

void setReferences(IrqsObject& object, PropertyId property, std::span<IrqsObject* const> targets) {
    const auto count = hox::NumericCast<std::uint32_t>(targets.size());
    check(object, object.setReferenceArray(property, count, targets.data()), "IrqsObject::SetReferenceArray");
}

VarData getVarData(IrqsObject& object, PropertyId property) {
    const auto body = readBlob(object, property);
    return body ? VarData::deserialize(*body, VarData::Form::Full) : VarData();
}

void setVarData(IrqsObject& object, PropertyId property, const VarData& value) {
    hox::ByteBuffer body;
    if (!value.serializeTo(body, VarData::Form::Full) || !readsBack(body)) {
        raise(hox::exception::InvalidArgument2("The value is too large or too deeply nested to be stored."));
    }
    writeBlob(object, property, body);
}

security::ACL getACL(IrqsObject& object, PropertyId property) {
    const auto record = readBlob(object, property);
    if (!record) return security::ACL::defaultList();
    hox::ByteReader in(*record);
    return security::ACL(in);
}

void setACL(IrqsObject& object, PropertyId property, const security::ACL& acl) {
    writeBlob(object, property, bytesOf(acl));
}

hox::RefPtr<security::ICredentials> getCredentials(IrqsObject& object, PropertyId property,
                                                   thinauth::ILibraryA& client) {
    const auto record = readBlob(object, property);
    auto credentials = hox::exception::callIntoModule(
        [&] { return record ? readCredentials(*record, client) : defaultCredentials(client); });
    if (!credentials) raise(hox::exception::InvalidOperation2("The security client supplied no credentials."));
    return credentials;
}

void setCredentials(IrqsObject& object, PropertyId property, const security::ICredentials& credentials) {
    writeBlob(object, property, bytesOf(credentials));
}

} // namespace zu::vantor::config::rqs
