#include "bench/Bench.h"

#include "bench/Allocations.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/fd/ConvertArray.h"
#include "zu/hox/fd/Waveform.h"

#include <cstring>
#include <vector>

namespace zu::bench {
namespace {

using hox::fd::Order;
using hox::fd::TypeCode;

void convertSamples(Table& table) {
    constexpr std::uint32_t count = 100'000;
    const std::vector<double> source(count, 1.5);
    std::vector<double> destination(count);

    const auto copy = [&] {
        std::memcpy(destination.data(), source.data(), count * sizeof(double));
        keep(destination);
    };
    const auto againstCopy = [&](TypeCode code) {
        const auto convert = [&] {
            hox::fd::convertArray(count, TypeCode::Float64, Order::RawRecord, source.data(), code, Order::FlexData,
                                  destination.data());
            keep(destination);
        };
        return inTurns(100, 5, convert, 5, copy).ratio();
    };
    table.figure("convert 100,000 doubles to doubles, against memcpy", againstCopy(TypeCode::Float64), "x", 1.5);
    table.figure("convert 100,000 doubles to int32, against memcpy", againstCopy(TypeCode::Int32), "x");
}

void moveWaveforms(Table& table) {
    constexpr std::uint32_t count = 1000;
    std::vector<std::uint8_t> record(hox::fd::waveformHeadSize + count * sizeof(double));
    hox::FlexData waveform;
    const auto build = [&] { waveform.setWaveform(TypeCode::Float64, count, record); };
    table.figure("allocations to build a waveform",
                 taskAllocationsOf([&] { hox::FlexData().setWaveform(TypeCode::Float64, count, record); }), "", 1);
    table.time("build a waveform of 1,000 doubles", nanosecondsPer(10'000, build));
    table.time("read a waveform of 1,000 doubles",
               nanosecondsPer(10'000, [&] { waveform.getWaveform(count, record); }));
}

const Group group("FlexData", [](Table& table) {
    convertSamples(table);
    moveWaveforms(table);
});

} // namespace
} // namespace zu::bench
