#pragma once

#include "orlix/IQueryable.h"

#include <cstdint>
#include <exception>
#include <type_traits>

// The payloads ("guts") of `VarData`, which VARUVED.dll makes and owns. The order of the slots is a binary interface.
// Only `VarData` calls them.

class VarData;

namespace zu::hox {
struct AbsTime;
class FlexData;
} // namespace zu::hox

/// A dictionary was asked for the value of a key that it does not have.
struct KeyErrorException : std::exception {
    const char* what() const noexcept override { return "VarData key error"; }
};

namespace orlix {

/// What a payload of any kind answers.
class IGuts : public IQueryable {
public:
    virtual bool toBool() const = 0;
    virtual double toDouble() const = 0;
    /// `other` is a payload of the same kind. Only the sign counts.
    virtual std::int32_t compare(const IGuts& other) const = 0;
};

/// ANSI or UTF-16 text.
template <class C>
class ITextGuts : public IGuts {
public:
    static constexpr zu::hox::Guid id{std::is_same_v<C, char> ? 0xCC498482 : 0xCC498483,
                                      0x9CDC,
                                      0x11D1,
                                      {0x9A, 0xA3, 0x00, 0x00, 0xC0, 0xFB, 0x83, 0xD0}};

    /// NUL-terminated, and valid as long as the payload.
    virtual const C* characters() const noexcept = 0;
    virtual std::uint32_t length() const noexcept = 0;
};

class IRawGuts : public IGuts {
public:
    static constexpr zu::hox::Guid id{0xDFDA5DA0, 0xD895, 0x11D1, {0x86, 0xBF, 0x00, 0xA0, 0x24, 0x6D, 0xF4, 0x48}};

    virtual void getBytes(const std::uint8_t** bytes, std::uint32_t* length) const noexcept = 0;
};

class ICellGuts : public IGuts {
public:
    static constexpr zu::hox::Guid id{0xB30C0A71, 0x6919, 0x11D2, {0x8C, 0x75, 0x00, 0x60, 0x08, 0xC1, 0x63, 0x37}};

    virtual void getCell(std::uint16_t* first, std::uint16_t* second, VarData* inner) const = 0;
};

class IVectorGuts : public IGuts {
public:
    static constexpr zu::hox::Guid id{0xCC498481, 0x9CDC, 0x11D1, {0x9A, 0xA3, 0x00, 0x00, 0xC0, 0xFB, 0x83, 0xD0}};

    virtual void get(VarData* element, std::uint32_t index) const = 0;
    virtual void set(std::uint32_t index, const VarData& element) = 0;
    virtual std::uint32_t count() const noexcept = 0;
    /// The caller owns the copy's one reference.
    virtual IVectorGuts* clone() const = 0;
};

/// A place in a dictionary. It is not counted: its one owner destroys it.
class IDictionaryIterator {
public:
    virtual void destroy() noexcept = 0;
    virtual void unusedSlot1() noexcept {}
    virtual VarData* mutableValue() = 0;
    virtual const VarData* key() const = 0;
    virtual const VarData* value() const = 0;
    virtual void advance() = 0;
    virtual void unusedSlot6() noexcept {}
    virtual bool equals(const IDictionaryIterator& other) const = 0;
    virtual IDictionaryIterator* clone() const = 0;

protected:
    ~IDictionaryIterator() = default;
};

class IDictionaryGuts : public IGuts {
public:
    virtual void set(const VarData& key, const VarData& value) = 0;
    /// Throws `KeyErrorException` for a missing key.
    virtual const VarData* get(const VarData& key) const = 0;
    /// A missing entry is created with the null value.
    virtual VarData* getOrCreate(const VarData& key) = 0;
    virtual IDictionaryIterator* begin() = 0;
    virtual IDictionaryIterator* end() = 0;
    virtual IDictionaryIterator* find(const VarData& key) = 0;
    virtual void remove(const VarData& key) = 0;
    virtual bool has(const VarData& key) const = 0;
    /// The caller owns the copy's one reference.
    virtual IDictionaryGuts* clone() const = 0;
    /// Null when there is none; the caller frees it with `bxd_free`.
    virtual wchar_t* textForm() const = 0;
    virtual std::uint32_t count() const noexcept = 0;
};

class ITimeGuts : public IGuts {
public:
    /// Returns `time`.
    virtual zu::hox::AbsTime* getTime(zu::hox::AbsTime* time) const noexcept = 0;
    virtual void unusedSlot7() noexcept {}
    /// The time as it is stored: four words, which may or may not lie in the four of `buffer`.
    virtual const std::uint32_t* getWords(std::uint32_t* buffer) const noexcept = 0;
};

/// The host's flattened form of a value.
class IHostVariantGuts : public IGuts {
public:
    virtual void getFlattened(const std::uint16_t** descriptor, std::uint32_t* wordCount, const std::uint8_t** data,
                              std::uint32_t* byteCount) const noexcept = 0;
    virtual std::uint32_t serializedSize() const = 0;
    /// Advances `*cursor`. Throws `BufferOverflow` rather than pass `end`.
    virtual void serialize(std::uint8_t** cursor, std::uint8_t* end) const = 0;
};

class IFlexGuts : public IGuts {
public:
    static constexpr zu::hox::Guid id{0xC1425DA3, 0x5C33, 0x4968, {0x9A, 0xD8, 0xFB, 0xE6, 0x51, 0x7C, 0xCA, 0xE3}};

    virtual const zu::hox::FlexData* flexData() const noexcept = 0;
    virtual std::uint32_t serializedSize() const = 0;
    /// Advances `*cursor`. Throws `BufferOverflow` rather than pass `end`.
    virtual void serialize(std::uint8_t** cursor, std::uint8_t* end) const = 0;
    /// These two throw `UnableToConvert` when the data has no plain value.
    virtual void getPlainValue(VarData* value) const = 0;
    virtual void toVarData(VarData* value, bool wideText) const = 0;
    virtual void tryGetPlainValue(VarData* value, bool* hasValue) const = 0;
};

// Each factory copies what it is given and returns a payload whose one reference the caller owns, or throws.
extern "C" {
ITextGuts<char>* NewAnsiGuts(const char* text);
ITextGuts<char>* NewAnsiGutsLen(const char* text, std::uint32_t length);
ITextGuts<wchar_t>* NewUnicodeGuts(const wchar_t* text);
ITextGuts<wchar_t>* NewUnicodeGutsLen(const wchar_t* text, std::uint32_t length);
IRawGuts* NewRawGuts(const std::uint8_t* bytes, std::uint32_t length);
ICellGuts* NewCellGuts(std::uint16_t first, std::uint16_t second, const VarData* inner);
IVectorGuts* NewVectorGuts();
IDictionaryGuts* NewVarDataDictionary();
ITimeGuts* NewVarDataSSTimeValue(const zu::hox::AbsTime* time);
IHostVariantGuts* NewVarDataQDVariant(const std::uint16_t* descriptor, std::uint32_t wordCount,
                                      const std::uint8_t* data, std::uint32_t byteCount);
IFlexGuts* NewVarDataFlexData(const zu::hox::FlexData& data);
IFlexGuts* NewVarDataFlexDataFromVarData(const VarData& value);

// These two read what the payload's `serialize` wrote, and advance `*cursor`.
IHostVariantGuts* DeserializeVarDataQDVariant(const std::uint8_t** cursor, const std::uint8_t* end);
IFlexGuts* DeserializeVarDataFlexData(const std::uint8_t** cursor, const std::uint8_t* end);

/// Frees text and bytes that the networking stack handed out. Accepts null.
void bxd_free(void* block) noexcept;
}

} // namespace orlix
