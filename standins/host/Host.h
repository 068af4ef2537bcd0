#pragma once

#include "hostbind/HostInterface.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// qdrt.dll, the stand-in for the host's run-time: how a program acts as the host. Linking the target `qdrt` loads the
// module and gives these functions and those of HostInterface.h. Any thread may call them; a handle or a variant
// belongs to one thread at a time. The module never uses the task allocator.

namespace zu::standins::host {

using Bytes = std::vector<std::uint8_t>;

/// The module's handle, for `SetQDRTModule`.
[[gnu::dllexport]] void* module();

// Strings and arrays.

[[gnu::dllexport]] std::string textOf(LStrHandle text);
[[gnu::dllexport]] std::vector<std::string> textsOf(LStrArrayHandle array);

/// The caller disposes of the result.
[[gnu::dllexport]] LStrHandle newString(std::string_view text);

/// Each disposes of a handle, which may be null, with the handles inside it.
[[gnu::dllexport]] void dispose(LStrHandle text);
[[gnu::dllexport]] void dispose(LStrArrayHandle array);
[[gnu::dllexport]] void dispose(AttributePairArrayHandle array);
[[gnu::dllexport]] void dispose(NodeArrayHandle array);

/// Owns a handle, as a wire of a host program does. Pass `handle` to an export, or `&handle` for it to be created.
template <class Handle>
struct Owner {
    explicit Owner(Handle owned = nullptr) : handle(owned) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { dispose(handle); }

    Handle handle;
};

struct String : Owner<LStrHandle> {
    String() = default;
    explicit String(std::string_view text) : Owner(newString(text)) {}
    std::string text() const { return textOf(handle); }
};

using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
/// The kind and the name of each node.
using Nodes = std::vector<std::pair<int, std::string>>;

[[gnu::dllexport]] LStrArrayHandle newStringArray(const Texts& texts);
[[gnu::dllexport]] AttributePairArrayHandle newPairArray(const Pairs& pairs);
[[gnu::dllexport]] NodeArrayHandle newNodeArray();
[[gnu::dllexport]] Pairs pairsOf(AttributePairArrayHandle array);
[[gnu::dllexport]] Nodes nodesOf(NodeArrayHandle array);

// These three start with a handle, even when they are empty.

struct StringArray : Owner<LStrArrayHandle> {
    explicit StringArray(const Texts& texts = {}) : Owner(newStringArray(texts)) {}
    Texts texts() const { return textsOf(handle); }
};

struct PairArray : Owner<AttributePairArrayHandle> {
    explicit PairArray(const Pairs& pairs = {}) : Owner(newPairArray(pairs)) {}
    Pairs pairs() const { return pairsOf(handle); }
};

struct NodeList : Owner<NodeArrayHandle> {
    NodeList() : Owner(newNodeArray()) {}
    Nodes nodes() const { return nodesOf(handle); }
};

/// An error cluster that owns its source.
struct Error : ErrorCluster {
    explicit Error(std::uint8_t status = 0, std::int32_t code = 0) : ErrorCluster{status, code, nullptr} {}
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    ~Error() { dispose(source); }

    std::string sourceText() const { return textOf(source); }
};

// Variants.

/// The host's code for a C++ number or `bool`.
template <class T>
constexpr QdTypeCode typeCodeOf() {
    using enum QdTypeCode;
    if (std::is_same_v<T, bool>) return Boolean;
    if (std::is_floating_point_v<T>) return sizeof(T) == sizeof(float) ? F32 : F64;
    if (sizeof(T) == sizeof(std::int8_t)) return std::is_signed_v<T> ? I8 : U8;
    if (sizeof(T) == sizeof(std::int16_t)) return std::is_signed_v<T> ? I16 : U16;
    if (sizeof(T) == sizeof(std::int32_t)) return std::is_signed_v<T> ? I32 : U32;
    return std::is_signed_v<T> ? I64 : U64;
}

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

/// `Array` for any array.
[[gnu::dllexport]] QdTypeCode typeOf(const QdVariant* variant);

/// The bytes of a scalar, of a string's text or of an array's elements. Throws `std::logic_error` unless the variant
/// is of that `type` and, if it is an array, of that `elementType`.
[[gnu::dllexport]] std::span<const std::uint8_t> contentsOf(const QdVariant* variant, QdTypeCode type,
                                                            QdTypeCode elementType = QdTypeCode::Void);

[[gnu::dllexport]] QdVariant* newVariant();
[[gnu::dllexport]] void setScalar(QdVariant* variant, QdTypeCode type, const void* value);
[[gnu::dllexport]] void setArray(QdVariant* variant, QdTypeCode elementType, const void* elements, std::size_t count);

/// The variant as a flattened FlexData, and back. `setFlex` throws `std::logic_error` for what is none.
[[gnu::dllexport]] Bytes flexOf(const QdVariant* variant);
[[gnu::dllexport]] void setFlex(QdVariant* variant, std::span<const std::uint8_t> flex);

/// Owns a variant, which starts void. Reading it as a type that it does not have throws `std::logic_error`.
class Variant {
public:
    Variant() : variant_(newVariant()) {}
    explicit Variant(const auto& value) : Variant() { set(value); }
    Variant(Variant&& other) noexcept : variant_(other.release()) {}
    ~Variant() {
        if (variant_) QdVariantDestroy(variant_);
    }

    QdVariant* get() const { return variant_; }
    QdVariant** address() { return &variant_; }
    /// For an export that takes the variant over.
    QdVariant* release() { return std::exchange(variant_, nullptr); }

    template <Scalar T>
    void set(T value) {
        setScalar(variant_, typeCodeOf<T>(), &value);
    }
    void set(std::string_view text) { QdVariantSetLStr(variant_, newString(text)); }
    template <Scalar T>
    void set(const std::vector<T>& elements) {
        setArray(variant_, typeCodeOf<T>(), elements.data(), elements.size());
    }
    void setFlex(std::span<const std::uint8_t> flex) { host::setFlex(variant_, flex); }

    QdTypeCode type() const { return typeOf(variant_); }
    Bytes flex() const { return flexOf(variant_); }

    template <Scalar T>
    T as() const {
        T value;
        std::memcpy(&value, contentsOf(variant_, typeCodeOf<T>()).data(), sizeof value);
        return value;
    }
    std::string text() const {
        const auto bytes = contentsOf(variant_, QdTypeCode::String);
        return {bytes.begin(), bytes.end()};
    }
    template <Scalar T>
    std::vector<T> elements() const {
        const auto bytes = contentsOf(variant_, QdTypeCode::Array, typeCodeOf<T>());
        std::vector<T> values(bytes.size() / sizeof(T));
        std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(values.data()));
        return values;
    }

private:
    QdVariant* variant_;
};

// Host programs.

/// Never 0. An occurrence lives as long as the module.
[[gnu::dllexport]] std::uint32_t newOccurrence();

/// Waits for a firing that no earlier wait has seen, and returns false if none comes. One wait sees all firings so far.
[[gnu::dllexport]] bool waitFor(std::uint32_t occurrence,
                                std::chrono::milliseconds patience = std::chrono::seconds(30));
[[gnu::dllexport]] std::int64_t timesFired(std::uint32_t occurrence);

/// How many clean-up procedures are registered.
[[gnu::dllexport]] std::size_t cleanupProcedures();

/// Does what the host does when the program stops: takes each clean-up procedure off the list, newest first, and calls
/// it.
[[gnu::dllexport]] void stopProgram();

/// Whether `GetOrlixSession` has a session to give, as it has at first, and how many references to it are out.
[[gnu::dllexport]] void setSessionAvailable(bool available);
[[gnu::dllexport]] std::int64_t sessionReferences();

struct PanelStatus {
    std::uint32_t status;
    std::int32_t code;

    friend bool operator==(PanelStatus, PanelStatus) = default;
};

/// What a bound front-panel control has been told, oldest first. The values are flattened FlexData.
struct PanelUpdates {
    std::vector<Bytes> values;
    std::vector<PanelStatus> statuses;
    std::vector<std::uint32_t> qualities;
};

[[gnu::dllexport]] PanelUpdates panelUpdates(std::uint32_t bindingId);

// Leaks and failures.

/// How many handles and pointers, and how many variants, have been made and not yet freed.
[[gnu::dllexport]] std::int64_t liveHandles();
[[gnu::dllexport]] std::int64_t liveVariants();

/// How often a host function was given a handle, pointer or variant to free or resize that was not live, or a block
/// was found written beyond its end.
[[gnu::dllexport]] std::int64_t misuses();

/// Makes the `n`th allocation from now fail, counting from 1, and `length - 1` after it; 0 makes none fail. It counts
/// each call of a host function that needs memory and can report that it got none. This header's functions never fail.
[[gnu::dllexport]] void failNthAllocation(std::int64_t n, std::int64_t length = 1);

/// Whether the allocation named by `failNthAllocation` has come.
[[gnu::dllexport]] bool allocationHasFailed();

} // namespace zu::standins::host
