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

    const double copy = nanosecondsPer(200, [&] {
        std::memcpy(destination.data(), source.data(), count * sizeof(double));
        keep(destination);
    });
    const auto convertTo = [&](TypeCode code) {
        return nanosecondsPer(200, [&] {
            hox::fd::convertArray(count, TypeCode::Float64, Order::RawRecord, source.data(), code, Order::FlexData,
                                  destination.data());
            keep(destination);
        });
    };
    table.figure("convert 100,000 doubles to doubles, against memcpy", convertTo(TypeCode::Float64) / copy, "x", 1.5);
    table.figure("convert 100,000 doubles to int32, against memcpy", convertTo(TypeCode::Int32) / copy, "x");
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
