/*
 * Implements the objects and blobs that clients read and write. Each is a thin handle, a session
 * and a serial, and holds no values, so handles to one object in the same session see the same
 * data. Property access checks the type in the identifier, then goes to the record in the
 * session's database; writing also needs a transaction. Arrays and texts are copied out to the
 * caller, and exceptions become results in `serve`.
 */
#include "standins/store/ComObject.h"
#include "standins/store/Storage.h"

#include <cstdlib>

namespace zu::standins::store {
namespace {

using rqs::HResult;
using rqs::IrqsObject;
using rqs::PropertyId;

/// The class of every object, its one property of the `Guid` type. Spelt out here rather than taken from the library,
/// so that a wrong identifier there shows.
constexpr PropertyId classProperty = 0xE0C10003;

PropertyId ofType(PropertyType type, PropertyId property) {
    // The type is the identifier's top byte: 0x5A000001 passes as `I32`, but raises when asked for
    // as `U32`.
    if (typeOf(property) != type) raise(hox::exception::InvalidArgument());
    return property;
}

/// A copy for `rqsFree` to take back.
wchar_t* handOutText(std::span<const wchar_t> text) {
    // The extra element is the closing NUL, already zeroed by `calloc`. An empty text therefore
    // yields an empty string, not null.
    auto* const copy = static_cast<wchar_t*>(std::calloc(text.size() + 1, sizeof(wchar_t)));
    if (!copy) throw std::bad_alloc();
    std::ranges::copy(text, copy);
    ++control().live;
    return copy;
}

/// Answers a call that takes a capacity and an array.
template <class T>
void handOutAll(const auto& items, std::uint32_t capacity, T* array, std::uint32_t* count, auto handOut) {
    *count = static_cast<std::uint32_t>(items.size());
    // A null array asks for the count alone, so that the caller can allocate and call again.
    if (!array) return;
    // The count is already set here. With five items and room for three, the caller learns that it
    // needs 5, and its array is untouched.
    if (capacity < *count) raise(hox::exception::BufferOverflow());
    std::ranges::transform(items, array, handOut);
}

// Names a property instead of holding its bytes, so it shows what is written after it was handed
// out. `getBlob` has checked the type, and it is not checked again here.
class Blob : public ComObject<rqs::IrqsBlob> {
public:
    Blob(std::shared_ptr<Session> session, Serial serial, PropertyId property)
        : ComObject(std::move(session)), serial_(serial), property_(property) {}

    HResult setBytes(std::uint32_t size, const std::uint8_t* bytes) noexcept override {
        return serve(Call::SetBytes,
                     [&] { session_->write().objects.at(serial_).set(property_, std::span(bytes, size)); });
    }

    HResult getBytes(std::uint32_t capacity, std::uint8_t* bytes, std::uint32_t* size) noexcept override {
        return serve(Call::GetBytes, [&] {
            // A property never written gives no bytes and a size of 0. If the object is gone, `at`
            // throws, which `serve` turns into the general failure.
            const auto stored = session_->read().objects.at(serial_).get<std::uint8_t>(property_);
            handOutAll(stored, capacity, bytes, size, std::identity());
        });
    }

private:
    Serial serial_;
    PropertyId property_;
};

/// A call fails when the object has been removed, or the property is of another type than the call's.
class StoredObject : public ComObject<IrqsObject, rqs::IrqsFastObject> {
public:
    StoredObject(std::shared_ptr<Session> session, Serial serial) : ComObject(std::move(session)), serial_(serial) {}

    HResult getId(hox::Guid* id) noexcept override {
        // Answered from the handle alone, so this works even after the object has been removed.
        return serve(Call::GetId, [&] { *id = idOf(serial_); });
    }

    HResult getStorage(rqs::IrqsStorage** storage) noexcept override {
        // The new storage shares this session, and with it the open transaction and the
        // uncommitted changes.
        return serve(Call::GetStorage, [&] { *storage = newStorage(session_); });
    }

    HResult getGuid(PropertyId property, hox::Guid* value) noexcept override {
        return serve(Call::GetGuid, [&] {
            // The class lies in its own field of the record, not among the properties, so it needs
            // this path of its own.
            if (property != classProperty) raise(hox::exception::InvalidArgument());
            *value = record().classId;
        });
    }

    HResult getI32(PropertyId property, std::int32_t* value) noexcept override {
        return serve(Call::GetI32, [&] { read(PropertyType::I32, property, *value); });
    }

    HResult setI32(PropertyId property, std::int32_t value) noexcept override {
        return serve(Call::SetI32, [&] { write(PropertyType::I32, property, std::array{value}); });
    }

    HResult getU32(PropertyId property, std::uint32_t* value) noexcept override {
        return serve(Call::GetU32, [&] { read(PropertyType::U32, property, *value); });
    }

    HResult setU32(PropertyId property, std::uint32_t value) noexcept override {
        return serve(Call::SetU32, [&] { write(PropertyType::U32, property, std::array{value}); });
    }

    HResult getF64(PropertyId property, double* value) noexcept override {
        return serve(Call::GetF64, [&] { read(PropertyType::F64, property, *value); });
    }

    HResult setF64(PropertyId property, double value) noexcept override {
        return serve(Call::SetF64, [&] { write(PropertyType::F64, property, std::array{value}); });
    }

    HResult getString(PropertyId property, wchar_t** text) noexcept override {
        return serve(Call::GetString,
                     [&] { *text = handOutText(record().get<wchar_t>(ofType(PropertyType::String, property))); });
    }

    HResult setString(PropertyId property, const wchar_t* text) noexcept override {
        // The view ends at the first NUL and leaves it out, so the text must be terminated.
        // `handOutText` puts the NUL back on reading.
        return serve(Call::SetString, [&] { write(PropertyType::String, property, std::wstring_view(text)); });
    }

    HResult getStringArray(PropertyId property, std::uint32_t capacity, wchar_t** texts,
                           std::uint32_t* count) noexcept override {
        return serve(Call::GetStringArray, [&] {
            const auto joined = record().get<wchar_t>(ofType(PropertyType::Blob, property));
            std::vector<std::wstring_view> each;
            // Each view stops at its NUL, and the extra 1 steps over that. For `a`, NUL, `bc`,
            // NUL, `at` goes 0, 2, 5 and ends. The last text needs its NUL too, or its view would
            // run past the buffer.
            for (std::size_t at = 0; at < joined.size(); at += each.back().size() + 1) each.emplace_back(&joined[at]);
            handOutAll(each, capacity, texts, count, handOutText);
        });
    }

    HResult getBlob(PropertyId property, rqs::IrqsBlob** blob) noexcept override {
        return serve(Call::GetBlob, [&] { *blob = new Blob(session_, serial_, ofType(PropertyType::Blob, property)); });
    }

    HResult getReference(PropertyId property, IrqsObject** target) noexcept override {
        return serve(Call::GetReference, [&] {
            // A reference never set, one cleared and one whose target was removed look the same
            // here: success with a null target.
            const auto serials = targets(PropertyType::Reference, property);
            *target = serials.empty() ? nullptr : newObject(session_, serials.front());
        });
    }

    HResult setReference(PropertyId property, IrqsObject* target) noexcept override {
        return serve(Call::SetReference, [&] {
            // A null target gives an empty span, so the property is overwritten with no serials,
            // which clears it.
            write(PropertyType::Reference, property, serialsOf({&target, target ? 1u : 0u}));
        });
    }

    HResult getReferenceArray(PropertyId property, std::uint32_t capacity, IrqsObject** array,
                              std::uint32_t* count) noexcept override {
        return serve(Call::GetReferenceArray,
                     [&] { handOutObjects(targets(PropertyType::ReferenceArray, property), capacity, array, count); });
    }

    HResult getReferenceArray(PropertyId property, std::uint32_t capacity, const hox::Guid& classId, IrqsObject** array,
                              std::uint32_t* count) noexcept override {
        return serve(Call::GetFilteredReferenceArray, [&] {
            auto serials = targets(PropertyType::ReferenceArray, property);
            // The lookup cannot fail, since `targets` has already dropped removed objects.
            // Filtering comes before the count, so the caller's capacity need only cover the
            // matches.
            std::erase_if(serials, [&](Serial serial) { return !session_->read().objects.at(serial).isA(classId); });
            handOutObjects(serials, capacity, array, count);
        });
    }

    HResult setReferenceArray(PropertyId property, std::uint32_t count, IrqsObject* const* array) noexcept override {
        return serve(Call::SetReferenceArray, [&] {
            // The serials are gathered before `write` is entered, so one unsuitable element leaves
            // the whole old list in place.
            write(PropertyType::ReferenceArray, property, serialsOf({array, count}));
        });
    }

private:
    // Looked up afresh for each call. Do not keep the reference beyond one, because a reload of
    // the session's database destroys the record behind it.
    const Record& record() { return session_->read().objects.at(serial_); }

    template <class T>
    void read(PropertyType type, PropertyId property, T& value) {
        const auto stored = record().get<T>(ofType(type, property));
        // A property that was never written reads as zero.
        value = stored.empty() ? T() : stored.front();
    }

    void write(PropertyType type, PropertyId property, const auto& elements) {
        // The type is checked before `set` runs, so a mismatch leaves the stored value as it was.
        session_->write().objects.at(serial_).set(ofType(type, property), elements);
    }

    std::vector<Serial> targets(PropertyType type, PropertyId property) {
        return session_->read().targets(record(), ofType(type, property));
    }

    void handOutObjects(const std::vector<Serial>& serials, std::uint32_t capacity, IrqsObject** array,
                        std::uint32_t* count) {
        // Each object is a new handle with its own reference, which the caller has to release.
        handOutAll(serials, capacity, array, count, [&](Serial serial) { return newObject(session_, serial); });
    }

    /// Only an object of this same session can be referred to.
    std::vector<Serial> serialsOf(std::span<IrqsObject* const> objects) const {
        std::vector<Serial> serials;
        for (IrqsObject* const object : objects) {
            // The cast checks nothing, so the pointer must have come from `newObject`. The session
            // is compared because a serial from another session may stand for a different object
            // here.
            const auto* const own = static_cast<StoredObject*>(object);
            if (!own || own->session_ != session_) raise(hox::exception::InvalidArgument());
            serials.push_back(own->serial_);
        }
        return serials;
    }

    Serial serial_;
};

} // namespace

IrqsObject* newObject(std::shared_ptr<Session> session, Serial serial) {
    // The serial is not checked here. Callers pass one that they have just looked up or created.
    return new StoredObject(std::move(session), serial);
}

} // namespace zu::standins::store
