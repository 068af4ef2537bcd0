#include "bench/Bench.h"
#include "orlix/bxstatic/VarData.h"
#include "standins/stack/varuved/Control.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/TaskMemory.h"

#include <cstring>
#include <string>

namespace zu::bench {
namespace {

/// Serialises into a buffer of its own, as a caller does.
auto serializing(const VarData& value) {
    return [&value] {
        hox::ByteBuffer buffer;
        keep(value.serializeTo(buffer, VarData::Form::Full));
    };
}

/// Serialises over and over into one buffer, which grows once. The writer alone is timed: a fresh block of a megabyte
/// would be mapped anew on every call, and its page faults weigh on the larger size alone.
class Reserialization {
public:
    explicit Reserialization(const VarData& value) : value_(value) { (*this)(); }

    void operator()() {
        buffer_.truncate(buffer_.size());
        keep(value_.serializeTo(buffer_, VarData::Form::Full));
    }

private:
    const VarData& value_;
    hox::ByteBuffer buffer_;
};

VarData numbers(std::uint32_t count) {
    VarData vector;
    for (std::uint32_t index = 0; index < count; ++index) vector.setElement(index, index * 0.5);
    return vector;
}

void inlineKinds(Table& table) {
    table.figure("size of a value", sizeof(VarData), "bytes", 16);

    const std::int64_t before = standins::varuved::control().created;
    table.time("make, copy and convert a number", nanosecondsPer(100'000, [] {
                   const VarData number(1.5, VarData::Tag::Float);
                   keep(number.convertedTo(VarData::Kind::Boolean).convertedTo(VarData::Kind::Null));
               }));
    table.figure("payloads made for inline kinds", static_cast<double>(standins::varuved::control().created - before),
                 "", 0);
}

void longString(Table& table) {
    const std::string text(1 << 20, 'x');
    const VarData value{std::string_view(text)};
    const auto copy = [&] {
        const hox::Owned<void*, hox::taskMemFree> block(hox::taskMemAlloc(text.size()));
        keep(std::memcpy(block.get(), text.data(), text.size()));
    };
    table.figure("serialise a 1 MB string / allocate and copy it", inTurns(100, 1, serializing(value), 1, copy).ratio(),
                 "x", 1.5);
}

void longVector(Table& table) {
    const VarData shorter = numbers(10'000);
    const VarData longer = numbers(100'000);
    const Turns turns = inTurns(31, 1, Reserialization(longer), 10, Reserialization(shorter));
    table.time("serialise one number of a vector", turns.measuredNanoseconds() / 100'000);
    table.figure("serialise 100,000 numbers / 10,000", turns.ratio(), "x", 14);
}

const Group group("VarData", [](Table& table) {
    inlineKinds(table);
    longString(table);
    longVector(table);
});

} // namespace
} // namespace zu::bench
