#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zu::hox {

class ByteReader;
class ByteWriter;

/// Orders two texts by the user's locale, ignoring case, run by run around embedded NULs. Only the sign counts.
int compareIgnoringCase(std::string_view a, std::string_view b);
int compareIgnoringCase(std::wstring_view a, std::wstring_view b);

/// Whether `compareIgnoringCase` would give 0. Identical texts and printable ASCII need no system call.
bool equalIgnoringCase(std::string_view a, std::string_view b);
bool equalIgnoringCase(std::wstring_view a, std::wstring_view b);

/// An owned, NUL-terminated text on the task allocator, so that it may cross into another module.
///
/// Narrow text is in the ANSI code page and wide text is UTF-16; conversions between them are explicit. The text may
/// hold NULs; a plain pointer argument ends at its first, and null is the empty text. A source may lie inside the
/// string's own buffer. An operation that throws (`std::bad_alloc`, `OutOfRange`, `WinError` from a conversion) leaves
/// the string as it was.
///
/// The comparison operators IGNORE CASE. Searches are exact, and so is a comparison of two `view()`s.
template <class C>
class StringBase {
    static constexpr bool isWide = std::is_same_v<C, wchar_t>;
    using OtherChar = std::conditional_t<isWide, char, wchar_t>;
    using Other = StringBase<OtherChar>;

public:
    using View = std::basic_string_view<C>;

    /// As a count, the rest of the text; as a search result, no match.
    static constexpr std::uint32_t npos = 0xFFFFFFFF;

    StringBase() : StringBase(View()) {}
    StringBase(const C* text) : StringBase(viewOf(text)) {}
    StringBase(const C* text, std::uint32_t length) : StringBase(View(text, length)) {}
    StringBase(const C* first, const C* last) : StringBase(View(first, last)) {}
    StringBase(std::uint32_t count, C character);
    explicit StringBase(View text);
    /// Raises `OutOfRange2` when `pos` lies beyond the end of `other`.
    StringBase(const StringBase& other, std::uint32_t pos, std::uint32_t count) : StringBase(other.part(pos, count)) {}

    explicit StringBase(std::basic_string_view<OtherChar> text);
    explicit StringBase(const Other& text) : StringBase(text.view()) {}
    explicit StringBase(const OtherChar* text) : StringBase(Other::viewOf(text)) {}
    StringBase(const OtherChar* first, const OtherChar* last) : StringBase(typename Other::View(first, last)) {}

    StringBase(const StringBase& other) : StringBase(other.view()) {}
    /// Leaves `other` empty and without a buffer, which is the only way a string comes to have none.
    StringBase(StringBase&& other) noexcept { swap(other); }
    ~StringBase();

    StringBase& operator=(const StringBase& other) { return assign(other.view()); }
    StringBase& operator=(StringBase&& other) noexcept {
        swap(other);
        return *this;
    }
    StringBase& operator=(const C* text) { return assign(viewOf(text)); }
    StringBase& operator=(const OtherChar* text) { return *this = StringBase(text); }

    /// Keeps the buffer while the new text fills at least half of it, and otherwise fits it exactly.
    StringBase& assign(View text);
    StringBase& assign(const C* text, std::uint32_t length) { return assign(View(text, length)); }

    void swap(StringBase& other) noexcept {
        std::swap(begin_, other.begin_);
        std::swap(end_, other.end_);
        std::swap(capacityEnd_, other.capacityEnd_);
    }

    std::uint32_t length() const noexcept { return static_cast<std::uint32_t>(end_ - begin_); }
    std::uint32_t capacity() const noexcept { return static_cast<std::uint32_t>(capacityEnd_ - begin_); }
    bool empty() const noexcept { return begin_ == end_; }
    const C* c_str() const noexcept { return begin_ ? begin_ : &nul; }
    View view() const noexcept { return {c_str(), length()}; }
    static View viewOf(const C* text) noexcept { return text ? View(text) : View(); }

    C* begin() noexcept { return begin_; }
    C* end() noexcept { return end_; }
    const C* begin() const noexcept { return begin_; }
    const C* end() const noexcept { return end_; }

    /// Neither checks the range.
    const C* at(std::uint32_t index) const noexcept { return c_str() + index; }
    C operator[](std::uint32_t index) const noexcept { return *at(index); }

    /// A forward search from the end of the text or beyond finds nothing, not even the empty text.
    std::uint32_t find(View text, std::uint32_t pos = 0) const noexcept {
        return pos < length() ? indexOf(view().find(text, pos)) : npos;
    }
    std::uint32_t find(C character, std::uint32_t pos = 0) const noexcept {
        return indexOf(view().find(character, pos));
    }
    std::uint32_t rfind(View text, std::uint32_t pos = npos) const noexcept { return indexOf(view().rfind(text, pos)); }
    std::uint32_t rfind(C character, std::uint32_t pos = npos) const noexcept {
        return indexOf(view().rfind(character, pos));
    }
    std::uint32_t find_first_of(View set, std::uint32_t pos = 0) const noexcept {
        return indexOf(view().find_first_of(set, pos));
    }
    std::uint32_t find_last_of(View set, std::uint32_t pos = npos) const noexcept {
        return indexOf(view().find_last_of(set, pos));
    }

    /// Raises `OutOfRange2` when `pos` lies beyond the end, and `OutOfRange` when `pos + count` overflows.
    StringBase substr(std::uint32_t pos, std::uint32_t count = npos) const;

    /// Appending makes room for twice the new length when it has to grow.
    StringBase& append(View text);
    StringBase& append(const C* text) { return append(viewOf(text)); }
    StringBase& append(const C* text, std::uint32_t length) { return append(View(text, length)); }
    StringBase& append(std::uint32_t count, C character);
    /// These two take what `other` holds of the range, which may be nothing.
    StringBase& append(const StringBase& other, std::uint32_t pos = 0, std::uint32_t count = npos);
    StringBase& append(const Other& other, std::uint32_t pos = 0, std::uint32_t count = npos);

    /// Raises `OutOfRange2` when `pos` lies beyond the end. With `shrink`, the buffer is fitted as by `assign`.
    StringBase& erase(std::uint32_t pos, std::uint32_t count = npos, bool shrink = false);

    /// Raises `OutOfRange2` when a position lies beyond its text, and `BoundExceeded2` when the result is too long.
    StringBase& replace(std::uint32_t pos, std::uint32_t count, const StringBase& source, std::uint32_t sourcePos = 0,
                        std::uint32_t sourceCount = npos);

    /// Narrow strings compare byte by byte, wide strings as `compareIgnoringCase`.
    int compare(const StringBase& other) const;

    friend bool operator==(const StringBase& a, const StringBase& b) { return equalIgnoringCase(a.view(), b.view()); }
    friend bool operator==(const StringBase& a, const C* b) { return equalIgnoringCase(viewOf(a.c_str()), viewOf(b)); }
    friend bool operator<(const StringBase& a, const StringBase& b) {
        return compareIgnoringCase(a.view(), b.view()) < 0;
    }

    friend StringBase operator+(const StringBase& a, const StringBase& b) { return join(a.view(), b.view()); }
    friend StringBase operator+(const StringBase& a, const C* b) { return join(a.view(), viewOf(b)); }
    friend StringBase operator+(const C* a, const StringBase& b) { return join(viewOf(a), b.view()); }
    friend StringBase operator+(const StringBase& a, C b) { return join(a.view(), View(&b, 1)); }

    // The byte form of a wide string: a 32-bit byte count and that many bytes of UTF-8. A failure (`BufferOverflow`;
    // `DeserializationError`, `InvalidSequence`) moves no cursor.
    // clang-format off
    std::uint32_t serializedSize() const noexcept requires isWide;
    void serialize(ByteWriter& out) const requires isWide;
    void deserialize(ByteReader& in) requires isWide;
    // clang-format on

private:
    /// Asks for a text of `length` characters that the caller is about to write.
    struct Unwritten {
        std::uint32_t length;
    };

    static constexpr C nul = 0;

    explicit StringBase(Unwritten text);
    static StringBase join(View a, View b);
    static std::uint32_t indexOf(std::size_t found) noexcept { return static_cast<std::uint32_t>(found); }

    View part(std::uint32_t pos, std::uint32_t count) const;
    bool suits(std::uint32_t newLength) const noexcept;
    void makeRoomFor(std::uint32_t added);
    void adopt(void* buffer, std::uint32_t length, std::uint32_t capacity) noexcept;
    void setLength(std::uint32_t length) noexcept;

    C* begin_ = nullptr;
    C* end_ = nullptr;
    C* capacityEnd_ = nullptr;
};

extern template class StringBase<char>;
extern template class StringBase<wchar_t>;

using String = StringBase<char>;
using WString = StringBase<wchar_t>;

} // namespace zu::hox
