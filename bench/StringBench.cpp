/*
 * Times equality, order and moves of narrow and wide strings, with a locale comparison of the same
 * wide pair as a yardstick. The group at the end pairs its title with `run`, which adds one row
 * after another to the table it is given.
 */
#include "bench/Bench.h"
#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"
#include "zu/hox/osdep/Locale.h"

#include <utility>

namespace zu::bench {
namespace {

using hox::String;
using hox::WString;

void run(Table& table) {
    // Both texts have 20 characters and differ in case alone, so unequal lengths cannot settle the
    // comparison early.
    const String narrowA = "Process\\Folder\\Item1", narrowB = "PROCESS\\folder\\ITEM1";
    table.time("equality of two ASCII texts, narrow", nanosecondsPer(200'000, [&] { keep(narrowA == narrowB); }));

    const WString wideA(narrowA), wideB(narrowB);
    table.time("equality of two ASCII texts, wide", nanosecondsPer(200'000, [&] { keep(wideA == wideB); }));
    table.time("the same by the locale",
               nanosecondsPer(20'000, [&] { keep(hox::osdep::localeCompare(wideA.view(), wideB.view())); }));

    const WString accentedA = L"Proc\u00E9s\\Folder\\Item1", accentedB = L"PROC\u00C9S\\folder\\ITEM1";
    table.time("equality of two other texts, wide", nanosecondsPer(20'000, [&] { keep(accentedA == accentedB); }));
    table.time("order of two ASCII texts, wide", nanosecondsPer(20'000, [&] { keep(wideA < wideB); }));

    WString moving = wideA;
    // The second move brings the text back, so the next repetition again moves a full string and
    // not an emptied one.
    table.time("move a wide string twice", nanosecondsPer(200'000, [&] {
                   WString moved = std::move(moving);
                   moving = std::move(moved);
               }));
    hox::Vector<WString> names = {wideA, wideB};
    table.time("move a vector of strings twice", nanosecondsPer(200'000, [&] {
                   hox::Vector<WString> moved = std::move(names);
                   names = std::move(moved);
               }));
}

const Group group("Strings", run);

} // namespace
} // namespace zu::bench
