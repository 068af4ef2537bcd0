#include "bench/Bench.h"
#include "orlix/bxstatic/VarData.h"
#include "standins/stack/varuved/Control.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/TaskMemory.h"

#include <cstring>
#include <string>

namespace zu::bench {
namespace {

/// For an action long enough to be timed singly: of many calls, one runs undisturbed.
double fastestCall(auto action) {
    return nanosecondsPer(1, action, 100);
}

double nanosecondsToSerialize(const VarData& value) {
    return fastestCall([&] {
        hox::ByteBuffer buffer;
        keep(value.serializeTo(buffer, VarData::Form::Full));
    });
}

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
    const double copy = fastestCall([&] {
        const hox::Owned<void*, hox::taskMemFree> block(hox::taskMemAlloc(text.size()));
        keep(std::memcpy(block.get(), text.data(), text.size()));
    });
    table.figure("serialise a 1 MB string / allocate and copy it",
                 nanosecondsToSerialize(std::string_view(text)) / copy, "x", 1.5);
}

void longVector(Table& table) {
    const double shorter = nanosecondsToSerialize(numbers(10'000));
    const double longer = nanosecondsToSerialize(numbers(100'000));
    table.time("serialise one number of a vector", longer / 100'000);
    table.figure("serialise 100,000 numbers / 10,000", longer / shorter, "x", 12);
}

const Group group("VarData", [](Table& table) {
    inlineKinds(table);
    longString(table);
    longVector(table);
});

} // namespace
} // namespace zu::bench
