#include "bench/Bench.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu/variable/URL.h"

#include <algorithm>
#include <limits>
#include <string>

namespace zu::bench {
namespace {

using hox::OrlixURL;
using hox::WString;

WString longText(const wchar_t* start, const wchar_t* segment, int segments) {
    WString text = start;
    for (int i = 0; i < segments; ++i) text.append(segment);
    return text;
}

/// `actionFor(segments)` is the work for that many segments. Both sizes do the same amount of work in all, and they
/// take turns, so that a burst of load on the machine weighs on both alike.
void growthRow(Table& table, const std::string& name, auto actionFor) {
    constexpr int rounds = 9;
    const auto large = actionFor(10'000);
    const auto small = actionFor(1'000);
    double largeTime = std::numeric_limits<double>::infinity();
    double smallTime = largeTime;
    for (int round = 0; round < rounds; ++round) {
        largeTime = std::min(largeTime, nanosecondsPer(5, large, 1));
        smallTime = std::min(smallTime, nanosecondsPer(50, small, 1));
    }
    table.figure(name + ", 10,000 segments against 1,000", largeTime / smallTime, "x", 15);
}

void run(Table& table) {
    const WString text = LR"(\\host\process\folder\item)";
    table.time("parse a four-segment path", nanosecondsPer(20'000, [&] { keep(OrlixURL(text)); }));

    const auto longPath = [](int segments) { return longText(LR"(\\host\process)", LR"(\'it''s')", segments - 2); };
    growthRow(table, "parse a path",
              [&](int segments) { return [path = longPath(segments)] { keep(OrlixURL(path)); }; });
    growthRow(table, "print a path",
              [&](int segments) { return [url = OrlixURL(longPath(segments))] { keep(url.toString()); }; });
    growthRow(table, "parse and print a variable URL", [](int segments) {
        return [url = longText(L"zu.var.qmb:", L"/a%2Fb", segments)] {
            variable::Status status;
            keep(variable::URL::create(url, status)->toString(true));
        };
    });

    const WString& name = hox::osdep::GetLocalHostName();
    table.time("IsLocalMachine of a known name",
               nanosecondsPer(20'000, [&] { keep(hox::osdep::IsLocalMachine(name)); }));
}

const Group group("Addresses", run);

} // namespace
} // namespace zu::bench
