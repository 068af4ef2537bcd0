#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace zu::bench {

/// The most that a figure may be, where the project has promised something.
using Target = std::optional<double>;

/// The one table that every benchmark adds its rows to. A missed target is shown; it does not fail the run.
class Table {
public:
    Table();

    /// The cost of entering and leaving a critical section on this machine, by which times compare across machines.
    double lockPairNanoseconds() const { return lockPair_; }

    /// A time, shown in nanoseconds and in lock pairs. The target is in lock pairs.
    void time(std::string_view name, double nanoseconds, Target lockPairs = {});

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

/// The time of one call of `action`: the best of `rounds` averages over `calls` calls, as noise only ever adds.
double nanosecondsPer(std::int64_t calls, auto action, int rounds = 7) {
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (std::int64_t call = 0; call < calls; ++call) action();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / static_cast<double>(calls));
    }
    return best;
}

} // namespace zu::bench
