#include "bench/Bench.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu/variable/URL.h"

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

/// `actionFor(segments)` is the work for that many segments. Both sizes do the same amount of work in a round.
void growthRow(Table& table, const std::string& name, double target, auto actionFor) {
    const Turns turns = inTurns(15, 5, actionFor(10'000), 50, actionFor(1'000));
    table.figure(name + ", 10,000 segments against 1,000", turns.ratio(), "x", target);
}

void run(Table& table) {
    const WString text = LR"(\\host\process\folder\item)";
    table.time("parse a four-segment path", nanosecondsPer(20'000, [&] { keep(OrlixURL(text)); }));

    const auto longPath = [](int segments) { return longText(LR"(\\host\process)", LR"(\'it''s')", segments - 2); };
    growthRow(table, "parse a path", 20,
              [&](int segments) { return [path = longPath(segments)] { keep(OrlixURL(path)); }; });
    growthRow(table, "print a path", 20,
              [&](int segments) { return [url = OrlixURL(longPath(segments))] { keep(url.toString()); }; });
    growthRow(table, "parse and print a variable URL", 15, [](int segments) {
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
