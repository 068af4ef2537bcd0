#pragma once

#include "standins/host/Host.h"
#include "zu/hox/ByteCursor.h"
#include "zu/hox/fd/TypeCode.h"

namespace zu::standins::host {

using hox::ByteView;
using hox::fd::TypeCode;

/// What the host knows of a type, or of the elements of an array type.
struct TypeInfo {
    QdTypeCode code = QdTypeCode::Void;
    bool isArray = false;
    std::uint32_t elementSize = 0;
    std::uint32_t bytesPerPoint = 0;
};

/// The value of a variant. It is kept as a FlexData's descriptor and data, which for numbers and their arrays is the
/// host's own layout too; only a string lives in a handle.
class Value {
public:
    Value() { clear(); }
    Value(const Value&) = delete;
    ~Value() { dispose(text_); }

    Value& operator=(const Value& other);

    const TypeInfo& type() const { return type_; }
    TypeCode flexCode() const { return flexCode_; }

    /// Makes it void.
    void clear();
    /// Makes it zero or empty, of the same type.
    void reset();

    /// These two take a number type or `Boolean`.
    void setScalar(QdTypeCode type, const void* value);
    void setArray(QdTypeCode elementType, const void* elements, std::size_t count);
    /// Takes the handle over.
    void setString(LStrHandle text);

    /// Returns false, and changes nothing, for bytes that are not a FlexData.
    bool setFlex(ByteView flex);
    Bytes flex() const;

    /// Keeps its own type. Returns false, and changes nothing, when `source` has no such form.
    bool convertFrom(const Value& source);

    /// What `QdVariantGetDataPtr` gives.
    void* native() { return flexCode_ == TypeCode::Text ? static_cast<void*>(&text_) : data_.data(); }

    /// The count of a string or of a one-dimensional array of scalars, else null. It may be lowered, and raised again.
    std::uint32_t* length() const;

    /// The bytes that `length` counts, or else all of the data.
    std::span<std::uint8_t> contents() const;

private:
    void assign(ByteView descriptor, ByteView data);
    ByteView typeEntry() const;

    Bytes descriptor_;
    mutable Bytes data_;
    LStrHandle text_ = nullptr;

    // What the descriptor says.
    TypeCode flexCode_ = TypeCode::None;
    TypeInfo type_;
    bool isVector_ = false;
};

} // namespace zu::standins::host
