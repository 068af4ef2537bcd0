#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace zu::bench {

/// The most that a figure may be, where the project has promised something.
using Target = std::optional<double>;

/// The one table that every benchmark adds its rows to. A missed target is shown; it does not fail the run.
///
/// A time alone says little about the code, as machines differ by a factor of four and not alike for every kind of
/// work. So a time has no verdict; a verdict rests on a ratio to a reference that does the same kind of work in the
/// same run (see `inTurns`), or on a count.
class Table {
public:
    Table();

    /// A time, shown in nanoseconds and, for a rough comparison across machines, in lock pairs.
    void time(std::string_view name, double nanoseconds);

    /// Any other figure: a ratio ("x"), a count, a rate.
    void figure(std::string_view name, double value, std::string_view unit, Target target = {});

    int misses() const { return misses_; }

private:
    void row(std::string_view name, std::string_view measured, double value, std::string_view unit, Target target);

    double lockPair_;
    int misses_ = 0;
};

/// Defined at namespace scope, enters a group of rows. The groups run in the order of their titles.
struct Group {
    Group(std::string_view title, void (*run)(Table&));
};

/// Keeps the optimiser from dropping the work that made `value`.
void keep(const auto& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

/// The average time of one call of `action` over `calls` calls.
double nanosecondsOf(std::int64_t calls, auto&& action) {
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t call = 0; call < calls; ++call) action();
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(calls);
}

/// The time of one call of `action`: the best of `rounds` averages over `calls` calls, as noise only ever adds.
double nanosecondsPer(std::int64_t calls, auto action, int rounds = 7) {
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) best = std::min(best, nanosecondsOf(calls, action));
    return best;
}

/// The middle of the figures; of an even count, the mean of the two in the middle.
double median(std::vector<double> figures);

/// Two actions timed in turns, one round of each after the other, so that whatever the machine does at the time
/// weighs on both alike. Each round gives one time per call of each.
struct Turns {
    std::vector<double> measured;
    std::vector<double> reference;

    /// The median of the ratios of the rounds: the rounds that load on the machine disturbed fall to either side.
    double ratio() const;
    double measuredNanoseconds() const { return median(measured); }
    double referenceNanoseconds() const { return median(reference); }
};

/// A round makes `calls` calls of `measured` and then `referenceCalls` calls of `reference`.
Turns inTurns(int rounds, std::int64_t calls, auto&& measured, std::int64_t referenceCalls, auto&& reference) {
    Turns turns;
    for (int round = 0; round < rounds; ++round) {
        turns.measured.push_back(nanosecondsOf(calls, measured));
        turns.reference.push_back(nanosecondsOf(referenceCalls, reference));
    }
    return turns;
}

/// The times of one kind of work at three sizes, taken in the same rounds: one time per round of each size.
struct Steps {
    std::vector<double> small;
    std::vector<double> middle;
    std::vector<double> large;

    /// What the large size costs beyond the middle one, against what the middle size costs beyond the small one. A cost
    /// that each piece carries whatever its size falls out of both, however much the load on the machine makes of it.
    Turns growth() const;
};

/// Work that needs a fresh setting each time and carries a fixed cost besides, at three sizes: `timeLarge()`,
/// `timeMiddle()` and `timeSmall()` each set up one piece and return its time. A round times one large piece amid
/// `perLarge` middle and as many small ones, taken by turns, half before it and half after, so that the sizes meet the
/// machine alike.
Steps stepsInTurns(int rounds, int perLarge, auto&& timeLarge, auto&& timeMiddle, auto&& timeSmall) {
    Steps steps;
    for (int round = 0; round < rounds; ++round) {
        double middle = 0;
        double small = 0;
        const auto pieces = [&](int from, int to) {
            for (int piece = from; piece < to; ++piece) {
                middle += timeMiddle();
                small += timeSmall();
            }
        };
        pieces(0, perLarge / 2);
        steps.large.push_back(timeLarge());
        pieces(perLarge / 2, perLarge);
        steps.middle.push_back(middle / perLarge);
        steps.small.push_back(small / perLarge);
    }
    return steps;
}

} // namespace zu::bench
