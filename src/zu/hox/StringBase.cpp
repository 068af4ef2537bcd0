#include "zu/hox/StringBase.h"

#include "zu/hox/ByteCursor.h"
#include "zu/hox/NumericCast.h"
#include "zu/hox/SafeInteger.h"
#include "zu/hox/TaskMemory.h"
#include "zu/hox/Utf8.h"
#include "zu/hox/osdep/CodePage.h"

#include <algorithm>
#include <functional>

namespace zu::hox {
namespace {

constexpr std::uint32_t largestSize = 0xFFFFFFFF;
constexpr std::uint32_t countFieldSize = sizeof(std::uint32_t);

template <class C>
std::uint32_t lengthOf(std::basic_string_view<C> text) {
    return NumericCast<std::uint32_t>(text.size());
}

template <class C>
std::uint32_t bufferSize(std::uint32_t capacity) {
    return ((SafeSize(capacity) + 1) * sizeof(C)).value();
}

template <class C>
std::basic_string_view<C> clip(std::basic_string_view<C> text, std::uint32_t pos, std::uint32_t count) {
    return text.substr(std::min<std::size_t>(pos, text.size()), count);
}

/// Copies to a place that may overlap the source, and returns the end of the copy.
template <class C>
C* place(std::basic_string_view<C> text, C* destination) noexcept {
    return std::char_traits<C>::move(destination, text.data(), text.size()) + text.size();
}

std::uint32_t convertedLength(std::string_view text) {
    return osdep::AnsiToWide(text, osdep::ansiLocale);
}

std::uint32_t convertedLength(std::wstring_view text) {
    return osdep::WideToAnsi(text, osdep::ansiLocale);
}

} // namespace

static_assert(sizeof(String) == 3 * sizeof(void*) && sizeof(WString) == 3 * sizeof(void*));

template <class C>
StringBase<C>::StringBase(Unwritten text) {
    adopt(taskMemAlloc(bufferSize<C>(text.length)), text.length, text.length);
}

template <class C>
StringBase<C>::StringBase(View text) : StringBase(Unwritten{lengthOf(text)}) {
    place(text, begin_);
}

template <class C>
StringBase<C>::StringBase(std::uint32_t count, C character) : StringBase(Unwritten{count}) {
    std::fill(begin_, end_, character);
}

template <class C>
StringBase<C>::StringBase(std::basic_string_view<OtherChar> text) : StringBase(Unwritten{convertedLength(text)}) {
    if constexpr (isWide) {
        setLength(osdep::AnsiToWide(text, osdep::ansiLocale, {begin_, end_}));
    } else {
        setLength(osdep::WideToAnsi(text, osdep::ansiLocale, {begin_, end_}));
    }
}

template <class C>
StringBase<C>::~StringBase() {
    taskMemFree(begin_);
}

template <class C>
StringBase<C>& StringBase<C>::assign(View text) {
    const std::uint32_t newLength = lengthOf(text);
    if (!suits(newLength)) return *this = StringBase(text);
    place(text, begin_);
    setLength(newLength);
    return *this;
}

template <class C>
StringBase<C> StringBase<C>::substr(std::uint32_t pos, std::uint32_t count) const {
    const View rest = part(pos, npos);
    const bool takesRest = count == npos || (SafeSize(pos) + count).value() > length();
    return StringBase(takesRest ? rest : rest.substr(0, count));
}

template <class C>
StringBase<C>& StringBase<C>::append(View text) {
    if (text.empty()) return *this;
    // Growing may move the buffer, and a source inside it along with it.
    const bool isOwn = std::less_equal<>()(begin_, text.data()) && std::less_equal<>()(text.data(), end_);
    const std::ptrdiff_t ownOffset = isOwn ? text.data() - begin_ : 0;
    const std::uint32_t added = lengthOf(text);
    makeRoomFor(added);
    place(isOwn ? View(begin_ + ownOffset, added) : text, end_);
    setLength(length() + added);
    return *this;
}

template <class C>
StringBase<C>& StringBase<C>::append(std::uint32_t count, C character) {
    if (count == 0) return *this;
    makeRoomFor(count);
    std::fill_n(end_, count, character);
    setLength(length() + count);
    return *this;
}

template <class C>
StringBase<C>& StringBase<C>::append(const StringBase& other, std::uint32_t pos, std::uint32_t count) {
    return append(clip(other.view(), pos, count));
}

template <class C>
StringBase<C>& StringBase<C>::append(const Other& other, std::uint32_t pos, std::uint32_t count) {
    return append(StringBase(clip(other.view(), pos, count)));
}

template <class C>
StringBase<C>& StringBase<C>::erase(std::uint32_t pos, std::uint32_t count, bool shrink) {
    const std::uint32_t removed = lengthOf(part(pos, count));
    const View tail = view().substr(pos + removed);
    if (shrink && !suits(length() - removed)) return *this = join(view().substr(0, pos), tail);
    if (removed == 0) return *this;
    place(tail, begin_ + pos);
    setLength(length() - removed);
    return *this;
}

template <class C>
StringBase<C>& StringBase<C>::replace(std::uint32_t pos, std::uint32_t count, const StringBase& source,
                                      std::uint32_t sourcePos, std::uint32_t sourceCount) {
    if (&source == this) return replace(pos, count, StringBase(source, sourcePos, sourceCount));
    const View removed = part(pos, count);
    const View inserted = source.part(sourcePos, sourceCount);
    const View tail = view().substr(pos + removed.size());
    const std::size_t total = pos + inserted.size() + tail.size();
    if (total >= largestSize) raise(exception::BoundExceeded2("Resulting string too large"));

    const auto newLength = static_cast<std::uint32_t>(total);
    if (inserted.size() == removed.size()) {
        place(inserted, begin_ + pos);
    } else if (suits(newLength)) {
        place(tail, begin_ + pos + inserted.size());
        place(inserted, begin_ + pos);
        setLength(newLength);
    } else {
        StringBase result(Unwritten{newLength});
        place(tail, place(inserted, place(view().substr(0, pos), result.begin_)));
        swap(result);
    }
    return *this;
}

template <class C>
int StringBase<C>::compare(const StringBase& other) const {
    return isWide ? compareIgnoringCase(view(), other.view()) : view().compare(other.view());
}

template <class C>
std::uint32_t StringBase<C>::serializedSize() const noexcept requires isWide {
    return countFieldSize + wideUtf8Length(view(), largestSize - countFieldSize);
}

template <class C>
void StringBase<C>::serialize(ByteWriter& out) const requires isWide {
    const std::uint32_t size = serializedSize();
    out.require(size);
    out.write<std::uint32_t>(size - countFieldSize);
    if (!empty()) wideToUtf8(view(), out.take(size - countFieldSize));
}

template <class C>
void StringBase<C>::deserialize(ByteReader& in) requires isWide {
    ByteReader ahead = in;
    const ByteView utf8 = ahead.take(ahead.read<std::uint32_t>());
    const std::uint32_t newLength = utf8WideLength(utf8);
    if (!suits(newLength)) *this = StringBase(Unwritten{newLength});
    setLength(utf8ToWide(utf8, {begin_, newLength}));
    in = ahead;
}

template <class C>
StringBase<C> StringBase<C>::join(View a, View b) {
    StringBase result(Unwritten{(SafeSize(lengthOf(a)) + lengthOf(b)).value()});
    place(b, place(a, result.begin_));
    return result;
}

template <class C>
auto StringBase<C>::part(std::uint32_t pos, std::uint32_t count) const -> View {
    if (pos > length()) raise(exception::OutOfRange2("String offset out of range"));
    return view().substr(pos, count);
}

/// Whether the buffer holds a text of this length without being more than half empty.
template <class C>
bool StringBase<C>::suits(std::uint32_t newLength) const noexcept {
    return begin_ && newLength <= capacity() && std::uint64_t{newLength} * 2 >= capacity();
}

template <class C>
void StringBase<C>::makeRoomFor(std::uint32_t added) {
    const std::uint32_t kept = length();
    const std::uint32_t needed = (SafeSize(kept) + added).value();
    if (needed <= capacity()) return;

    // The spare room is a luxury: go without it rather than fail.
    const std::uint64_t generousSize = (std::uint64_t{needed} * 2 + 1) * sizeof(C);
    if (void* const generous = generousSize <= largestSize ? tryTaskMemRealloc(begin_, generousSize) : nullptr) {
        adopt(generous, kept, needed * 2);
    } else {
        adopt(taskMemRealloc(begin_, bufferSize<C>(needed)), kept, needed);
    }
}

template <class C>
void StringBase<C>::adopt(void* buffer, std::uint32_t length, std::uint32_t capacity) noexcept {
    begin_ = static_cast<C*>(buffer);
    capacityEnd_ = begin_ + capacity;
    setLength(length);
}

template <class C>
void StringBase<C>::setLength(std::uint32_t length) noexcept {
    end_ = begin_ + length;
    *end_ = nul;
}

template class StringBase<char>;
template class StringBase<wchar_t>;

} // namespace zu::hox
