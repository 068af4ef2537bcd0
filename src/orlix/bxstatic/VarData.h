#pragma once

#include "orlix/Guts.h"
#include "zu/hox/ByteBuffer.h"
#include "zu/hox/ByteCursor.h"
#include "zu/hox/StringBase.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>

/// An operation that needs one kind of value found another.
struct TypeErrorException : std::exception {
    const char* what() const noexcept override { return "VarData type error"; }
};

struct DeserializationErrorException : std::exception {
    const char* what() const noexcept override { return "VarData deserialization error"; }
};

/// The networking stack's value: what a variable carries, an attribute set, or the prototype of a type.
///
/// Booleans and numbers lie in the value itself. Every other kind points to a counted payload of VARUVED.dll, so copies
/// are cheap; a null payload is the empty value of its kind. Dictionaries and vectors are copied on write. One value
/// belongs to one thread at a time, but its copies may go to others. Whatever makes a payload may throw
/// `std::bad_alloc`, and then leaves the value as it was.
class VarData {
public:
    /// Kinds without a name here can be copied and compared, and are false, 0 and empty.
    enum class Kind : std::uint16_t {
        Undefined = 0,
        Null = 1,
        Boolean = 2,
        Number = 3,
        /// 64 bits of nanoseconds, which as a number are days.
        Duration = 4,
        Marker8 = 8,
        Marker11 = 11,
        /// 64 bits that are no number.
        Word = 13,
        UInt64 = 17,
        AnsiString = 0x1005,
        WideString = 0x1006,
        Raw = 0x1009,
        Cell = 0x100A,
        Dictionary = 0x100C,
        /// Occurs only in the byte form, and reads as `Null`.
        Skipped = 0x100E,
        Time = 0x100F,
        /// A time that is shown as a number.
        TimeValue = 0x1010,
        HostVariant = 0x1012,
        Flex = 0x1013,
        Vector = 0x3007,
    };

    /// The host type that a `Number` came from, so that it can go back with its width.
    enum class Tag : std::uint16_t { Double, Int8, Int16, Int32, UInt8, UInt16, UInt32, Float, BitField };

    /// The configuration store keeps the full byte form; the stack and the host exchange the compact one.
    enum class Form { Full, Compact };

    struct Cell;
    class Iterator;

    /// The null value.
    constexpr VarData() noexcept = default;

    VarData(std::same_as<bool> auto flag) noexcept : VarData(Kind::Boolean, flag) {}
    VarData(double number, Tag tag = Tag::Double) noexcept
        : VarData(Kind::Number, std::bit_cast<std::uint64_t>(number), tag) {}
    /// An integer could be a number or a bit field: say which.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) VarData(Integer)
    = delete;

    /// A null pointer is the empty text.
    VarData(const char* text);
    VarData(const wchar_t* text);
    VarData(const char* text, std::uint32_t length);
    VarData(const wchar_t* text, std::uint32_t length);
    VarData(std::string_view text);
    VarData(std::wstring_view text);
    VarData(const zu::hox::String& text) : VarData(text.view()) {}
    VarData(const zu::hox::WString& text) : VarData(text.view()) {}

    explicit VarData(const zu::hox::AbsTime& time);
    explicit VarData(const zu::hox::FlexData& data);

    static VarData makeBitField(std::uint32_t bits) noexcept { return {static_cast<double>(bits), Tag::BitField}; }
    static VarData makeRaw(zu::hox::ByteView bytes);
    static VarData makeDictionary();
    static VarData makeHostVariant(std::span<const std::uint16_t> descriptor, zu::hox::ByteView data);
    /// Reads one serialised `FlexData`.
    static VarData readFlexData(zu::hox::ByteReader& in);
    /// False, 0 or the null payload, as `kind` has it. `makeEmpty(Kind::Vector)` starts a vector.
    static VarData makeEmpty(Kind kind) noexcept { return {kind, 0}; }

    VarData(const VarData& other) noexcept : typeWord_(other.typeWord_), payload_(other.payload_) {
        if (orlix::IGuts* const shared = guts()) shared->AddRef();
    }
    /// Leaves the null value behind.
    VarData(VarData&& other) noexcept { swap(other); }
    /// `other` may lie inside this value's own payload.
    VarData& operator=(VarData other) noexcept {
        swap(other);
        return *this;
    }
    ~VarData() {
        if (orlix::IGuts* const shared = guts()) shared->Release();
    }

    void swap(VarData& other) noexcept {
        std::swap(typeWord_, other.typeWord_);
        std::swap(payload_, other.payload_);
    }

    std::uint32_t typeWord() const noexcept { return typeWord_; }
    Kind kind() const noexcept { return static_cast<Kind>(typeWord_); }
    /// Means something only for a `Number`. One from outside may have a tag that has no name.
    Tag tag() const noexcept { return static_cast<Tag>(typeWord_ >> tagShift & tagMask); }
    bool isNull() const noexcept { return kind() == Kind::Null; }
    /// Whether the kind is one of those with a counted payload.
    bool isCounted() const noexcept { return (typeWord_ & countedBit) != 0; }

    /// The characters of a text, the bytes of `Raw`, the entries of a dictionary, the elements of a vector; else 0.
    std::uint32_t size() const noexcept;

    /// Orders by kind first; only the sign counts. Tags are ignored, and NaN is equal to every number.
    std::int32_t compare(const VarData& other) const;

    // Access that gives nothing for another kind. Texts are NUL-terminated; they and bytes live as long as the payload.

    std::optional<double> getDouble() const noexcept {
        return kind() == Kind::Number ? std::optional(number()) : std::nullopt;
    }
    std::optional<std::string_view> getAnsiText() const noexcept;
    std::optional<std::wstring_view> getWideText() const noexcept;
    const char* ansiTextPtr() const noexcept;
    const wchar_t* wideTextPtr() const noexcept;
    std::optional<zu::hox::ByteView> getRawBytes() const noexcept;
    std::optional<Cell> getCell() const;
    /// Of `Kind::Time` alone.
    std::optional<zu::hox::AbsTime> getTime() const noexcept;

    // Access that throws `TypeErrorException` for another kind.

    zu::hox::String getAnsiString() const;
    zu::hox::WString getWideString() const;
    /// Lives as long as the payload.
    const zu::hox::FlexData& getFlexData() const;
    /// The ordinary value inside a host variant or flex data. `UnableToConvert` when there is none.
    VarData toPlainValue() const;
    /// As `toPlainValue`, of flex data alone, and with a choice of the kind of its texts and keys.
    VarData flexDataToVarData(bool wideText) const;

    // Conversion, from any kind.

    bool toBool() const;
    double toDouble() const;
    /// Truncates `toDouble`. NaN and what is out of range give the most negative value.
    std::int64_t toInt64() const;
    /// For a `Number`: rounded down and limited to the range. NaN gives the largest value.
    std::uint32_t clampToUInt32() const noexcept;
    /// The text that people are shown.
    zu::hox::WString toWideString() const;

    /// Replaces a host variant or flex data by its plain value, where it has one, and says whether it did.
    /// Running out of memory is not taken for having none.
    bool unwrap();

    /// Unwraps, and converts what that leaves. A target with no rule for the source gives its empty value, and so do
    /// a text, bytes, a dictionary or a vector converted to THEIR OWN KIND: prefer `convertedTo`. A host variant or
    /// flex data that cannot hold the value is `UnableToConvert`. A failure changes nothing.
    void convertTo(Kind target);
    /// A copy, converted unless it is of that kind already.
    [[nodiscard]] VarData convertedTo(Kind target) const;

    // Dictionaries; another kind throws `TypeErrorException`. Pointers, references and iterators last until the next
    // change. Walk one with `for (const auto& [key, value] : dictionary)`.

    bool hasEntry(const VarData& key) const;
    /// Null for a missing key.
    const VarData* findEntry(const VarData& key) const;
    /// Throws `KeyErrorException` for a missing key.
    const VarData& getEntry(const VarData& key) const;
    void setEntry(VarData key, VarData value);
    /// A missing entry is created with the null value. Do not copy the dictionary and then write through the result.
    VarData& operator[](VarData key);
    void removeEntry(VarData key);
    Iterator begin() const;
    Iterator end() const;
    Iterator find(const VarData& key) const;

    // Vectors.

    /// The null value unless this is a vector with a payload.
    VarData getElement(std::uint32_t index) const;
    /// Any other value first becomes a vector, with what it was as element 0; the empty vector gains no element.
    void setElement(std::uint32_t index, VarData element);
    /// The elements, by value, for a range-for. Another kind has none.
    auto elements() const {
        // One query of the interface serves every element.
        return std::views::iota(std::uint32_t{0}, kind() == Kind::Vector ? size() : 0) |
               std::views::transform(
                   [vector = orlix::queryInterface<orlix::IVectorGuts>(vectorGuts())](std::uint32_t index) {
                       VarData element;
                       if (vector) vector->get(&element, index);
                       return element;
                   });
    }

    // The byte form, little-endian. A body is the type word and the payload; the sized form is a 32-bit length and a
    // body. The readers take any bytes, and refuse values nested more than 256 deep as they do other malformed input.

    /// The size of the sized form. 0, after a release assertion, when it does not fit 32 bits.
    std::uint32_t serializedSize(Form form) const;
    /// The size of a body less its type word. Raises `OutOfRange`.
    std::uint32_t payloadSize(Form form) const;
    /// Throws `BufferOverflow`, and writes nothing, when `out` is too small.
    void serializeBody(zu::hox::ByteWriter& out, Form form) const;
    /// Appends a body. False for a value that is too large; then, as after an exception, the buffer is as it was.
    [[nodiscard]] bool serializeTo(zu::hox::ByteBuffer& buffer, Form form) const;

    /// Reads a body. Throws `DeserializationErrorException`, with `*consumed` 0.
    static VarData deserialize(zu::hox::ByteView bytes, Form form, std::uint32_t* consumed = nullptr);
    /// These two throw `DeserializationError`, and then leave `in` where it was.
    static VarData deserializeBody(zu::hox::ByteReader& in, Form form);
    /// Steps over the declared length, whatever the body took.
    static VarData deserializeSized(zu::hox::ByteReader& in, Form form);

private:
    class Converter;
    class Reader;
    template <class Sink>
    class Writer;

    static constexpr std::uint32_t countedBit = 0x1000;
    static constexpr std::uint32_t vectorBit = 0x2000;
    static constexpr std::uint32_t tagShift = 16;
    static constexpr std::uint32_t tagMask = 0xF;

    constexpr VarData(Kind kind, std::uint64_t payload, Tag tag = {}) noexcept
        : typeWord_(static_cast<std::uint32_t>(tag) << tagShift | static_cast<std::uint32_t>(kind)), payload_(payload) {
    }

    /// Takes over the reference that a factory returned.
    static VarData adopt(Kind kind, orlix::IGuts* owned);

    double number() const noexcept { return std::bit_cast<double>(payload_); }
    /// Another module's boolean defines only its first byte.
    std::uint8_t booleanByte() const noexcept { return static_cast<std::uint8_t>(payload_); }

    template <class I = orlix::IGuts>
    I* guts() const noexcept {
        return isCounted() ? static_cast<I*>(std::bit_cast<orlix::IGuts*>(payload_)) : nullptr;
    }

    /// The payload, which may be null, of a value that must be of kind `required`.
    template <class I>
    I* gutsOf(Kind required) const {
        if (kind() != required) throw TypeErrorException();
        return guts<I>();
    }

    bool hasKnownGuts() const noexcept;
    std::string_view ansiCharacters() const;
    std::wstring_view wideCharacters() const;
    orlix::IVectorGuts* vectorGuts() const noexcept;
    orlix::IDictionaryGuts& writableDictionary();
    void makeUnique();

    std::uint32_t typeWord_ = static_cast<std::uint32_t>(Kind::Null);
    std::uint64_t payload_ = 0;
};

struct VarData::Cell {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    VarData inner;
};

/// A place in a dictionary, which must outlive it.
class VarData::Iterator {
public:
    struct Entry {
        const VarData& key;
        const VarData& value;
    };

    /// Takes over `owned`. Null is both ends of a dictionary without a payload.
    explicit Iterator(orlix::IDictionaryIterator* owned = nullptr) noexcept : place_(owned) {}
    Iterator(const Iterator& other) : place_(other.place_ ? other.place_->clone() : nullptr) {}
    Iterator(Iterator&&) noexcept = default;
    Iterator& operator=(const Iterator& other) { return place_ == other.place_ ? *this : *this = Iterator(other); }
    Iterator& operator=(Iterator&&) noexcept = default;

    const VarData& key() const { return *place_->key(); }
    const VarData& value() const { return *place_->value(); }
    /// Writes in place, and so into EVERY COPY that shares the dictionary.
    VarData& valueRef() const { return *place_->mutableValue(); }
    Entry operator*() const { return {key(), value()}; }

    Iterator& operator++() {
        place_->advance();
        return *this;
    }

    bool operator==(const Iterator& other) const {
        return place_ && other.place_ ? place_->equals(*other.place_) : place_ == other.place_;
    }

private:
    struct Destroy {
        void operator()(orlix::IDictionaryIterator* place) const noexcept { place->destroy(); }
    };

    std::unique_ptr<orlix::IDictionaryIterator, Destroy> place_;
};
