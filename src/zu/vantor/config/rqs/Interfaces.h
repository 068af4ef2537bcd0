#pragma once

#include "zu/hox/Guid.h"

#include <cstddef>
#include <cstdint>

// The binary interface of the configuration store, `rqs.dll` and `rqsutils.dll`. Declaration order is slot order.
//
// Every interface that a call hands out is one reference for the caller, and every text goes back through `rqsFree`.
// A call that takes a capacity and an array answers with the count alone when the array is null. What the flags and
// options mean is known only to the store.

namespace zu::vantor::config::rqs {

/// A COM result: negative for a failure.
using HResult = std::int32_t;

constexpr bool failed(HResult result) noexcept {
    return result < 0;
}

namespace hresult {
inline constexpr HResult ok = 0;
inline constexpr auto nullPointer = static_cast<HResult>(0x80004003);
inline constexpr auto failure = static_cast<HResult>(0x80004005);
inline constexpr auto noSuchConfiguration = static_cast<HResult>(0x80040313);
} // namespace hresult

/// Names a property within one class of objects. The top byte tells its type.
using PropertyId = std::uint32_t;

/// COM's `IUnknown`, declared here to keep the Windows headers out of everything that holds a stored object.
struct IComObject {
    virtual HResult queryInterface(const hox::Guid& iid, void** out) noexcept = 0;
    virtual std::uint32_t AddRef() noexcept = 0;
    virtual std::uint32_t Release() noexcept = 0;

protected:
    ~IComObject() = default;
};

/// COM's `ISupportErrorInfo`.
struct IErrorInfoSupport : IComObject {
    static constexpr hox::Guid iid{0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

    virtual HResult interfaceSupportsErrorInfo(const hox::Guid& failedInterface) noexcept = 0;
};

/// The bytes of one property.
struct IrqsBlob : IComObject {
    static constexpr hox::Guid iid{0x1E1D57D1, 0x2B2D, 0x11D3, {0x80, 0x01, 0x00, 0x60, 0x97, 0xB7, 0x80, 0x02}};

    virtual HResult setBytes(std::uint32_t size, const std::uint8_t* bytes) noexcept = 0;
    virtual HResult getBytes(std::uint32_t capacity, std::uint8_t* bytes, std::uint32_t* size) noexcept = 0;
};

/// Walks the identifiers of the objects that a query finds.
struct IrqsEnumID : IComObject {
    static constexpr hox::Guid iid{0xF43DF307, 0xFF3D, 0x11D2, {0xBF, 0xF4, 0x00, 0x60, 0x97, 0xB7, 0x80, 0x02}};

    virtual HResult next(std::uint32_t capacity, hox::Guid* ids, std::uint32_t* fetched) noexcept = 0;
};

struct IrqsStorage;

/// One stored object.
struct IrqsObject : IComObject {
    static constexpr hox::Guid iid{0xF43DF302, 0xFF3D, 0x11D2, {0xBF, 0xF4, 0x00, 0x60, 0x97, 0xB7, 0x80, 0x02}};

    virtual HResult getId(hox::Guid* id) noexcept = 0;
    virtual void unusedSlot4() {}
    virtual void unusedSlot5() {}
    virtual void unusedSlot6() {}
    virtual void unusedSlot7() {}
    virtual void unusedSlot8() {}
    virtual void unusedSlot9() {}
    virtual HResult setI32(PropertyId property, std::int32_t value) noexcept = 0;
    virtual HResult setU32(PropertyId property, std::uint32_t value) noexcept = 0;
    virtual HResult setF64(PropertyId property, double value) noexcept = 0;
    virtual void unusedSlot13() {}
    virtual HResult setString(PropertyId property, const wchar_t* text) noexcept = 0;
    virtual void unusedSlot15() {}
    virtual HResult setReference(PropertyId property, IrqsObject* target) noexcept = 0;
    virtual void unusedSlot17() {}
    virtual void unusedSlot18() {}
    virtual void unusedSlot19() {}
    virtual void unusedSlot20() {}
    virtual void unusedSlot21() {}
    virtual HResult setReferenceArray(PropertyId property, std::uint32_t count,
                                      IrqsObject* const* targets) noexcept = 0;
    virtual HResult getI32(PropertyId property, std::int32_t* value) noexcept = 0;
    virtual HResult getU32(PropertyId property, std::uint32_t* value) noexcept = 0;
    virtual HResult getF64(PropertyId property, double* value) noexcept = 0;
    virtual HResult getGuid(PropertyId property, hox::Guid* value) noexcept = 0;
    virtual HResult getString(PropertyId property, wchar_t** text) noexcept = 0;
    virtual HResult getBlob(PropertyId property, IrqsBlob** blob) noexcept = 0;
    virtual HResult getReference(PropertyId property, IrqsObject** target) noexcept = 0;
    virtual void unusedSlot30() {}
    virtual void unusedSlot31() {}
    virtual void unusedSlot32() {}
    virtual void unusedSlot33() {}
    virtual HResult getStringArray(PropertyId property, std::uint32_t capacity, wchar_t** texts,
                                   std::uint32_t* count) noexcept = 0;
    virtual HResult getReferenceArray(PropertyId property, std::uint32_t capacity, IrqsObject** targets,
                                      std::uint32_t* count) noexcept = 0;
    virtual void unusedSlot36() {}
    virtual void unusedSlot37() {}
    virtual void unusedSlot38() {}
    virtual void unusedSlot39() {}
    virtual void unusedSlot40() {}
    virtual void unusedSlot41() {}
    virtual HResult getStorage(IrqsStorage** storage) noexcept = 0;
};

/// What an object may offer besides: its references to one class alone.
struct IrqsFastObject : IComObject {
    static constexpr hox::Guid iid{0x9524E331, 0x1E94, 0x48F9, {0x9F, 0xD5, 0x53, 0xED, 0x34, 0x71, 0x9F, 0x00}};

    virtual void unusedSlot3() {}
    virtual HResult getReferenceArray(PropertyId property, std::uint32_t capacity, const hox::Guid& classId,
                                      IrqsObject** targets, std::uint32_t* count) noexcept = 0;
};

/// One session on the store of one machine.
struct IrqsStorage : IComObject {
    static constexpr hox::Guid iid{0xF43DF304, 0xFF3D, 0x11D2, {0xBF, 0xF4, 0x00, 0x60, 0x97, 0xB7, 0x80, 0x02}};

    virtual void unusedSlot3() {}
    virtual void unusedSlot4() {}
    virtual void unusedSlot5() {}
    virtual void unusedSlot6() {}
    virtual HResult createObjectQuery(const hox::Guid& classId, std::uint32_t flags, std::uint32_t options,
                                      IComObject** query) noexcept = 0;
    virtual void unusedSlot8() {}
    virtual void unusedSlot9() {}
    virtual void unusedSlot10() {}
    virtual void unusedSlot11() {}
    virtual HResult commit(std::uint32_t flags, IComObject** outcome) noexcept = 0;
    virtual void unusedSlot13() {}
    virtual void unusedSlot14() {}
    virtual void unusedSlot15() {}
    virtual void unusedSlot16() {}
    virtual HResult createInstance(const hox::Guid& classId, std::uint32_t flags, IrqsObject** object) noexcept = 0;
    virtual void unusedSlot18() {}
    virtual void unusedSlot19() {}
    virtual HResult removeObject(const hox::Guid& id, IComObject** outcome) noexcept = 0;
    virtual void unusedSlot21() {}
    virtual HResult getObject(const hox::Guid& id, IrqsObject** object) noexcept = 0;
    virtual void unusedSlot23() {}
    virtual void unusedSlot24() {}
    virtual void unusedSlot25() {}
    virtual void unusedSlot26() {}
    virtual void unusedSlot27() {}
    virtual void unusedSlot28() {}
    virtual void unusedSlot29() {}
    virtual HResult enumObjects(IComObject* query, IrqsEnumID** ids) noexcept = 0;
};

/// A session's side of the lock by which the store serialises the transactions of all its clients.
struct IrqsSynchronizedConfiguration : IComObject {
    static constexpr hox::Guid iid{0xD6DE0D39, 0x16A8, 0x47DA, {0x84, 0x8C, 0xDD, 0x2D, 0xDA, 0x76, 0xD8, 0x23}};

    virtual HResult canClientTransact(std::int32_t* granted) noexcept = 0;
    virtual HResult clientTransactionComplete() noexcept = 0;
};

/// Asks for a session.
struct ConfigurationRequest {
    /// The flag that makes `machineName` count.
    static constexpr std::uint32_t namesMachine = 0x01;

    std::uint32_t size = sizeof(ConfigurationRequest);
    std::uint32_t flags = 0x22;
    const wchar_t* machineName = nullptr;
    std::uint32_t options = 0x1840;
    std::uint8_t unused1[20]{};
    const wchar_t* clientName = L"ZU Varilink";
    std::uint8_t unused2[40]{};
};

static_assert(sizeof(ConfigurationRequest) == 0x58);
static_assert(offsetof(ConfigurationRequest, flags) == 0x04);
static_assert(offsetof(ConfigurationRequest, machineName) == 0x08);
static_assert(offsetof(ConfigurationRequest, options) == 0x10);
static_assert(offsetof(ConfigurationRequest, clientName) == 0x28);

// The exports. They are looked up by name, never imported.
extern "C" {
HResult rqsInitialize(std::uint32_t flags) noexcept;
HResult rqsFinalize() noexcept;
HResult rqsGetConfigurationEx(const ConfigurationRequest* request, IrqsStorage** storage) noexcept;
/// This one is in `rqsutils.dll`.
void rqsFree(void* memory) noexcept;
}

} // namespace zu::vantor::config::rqs
