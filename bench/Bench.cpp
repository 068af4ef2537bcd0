#include "bench/Bench.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <string>

#include <windows.h>

namespace zu::bench {
namespace {

auto& groups() {
    static std::map<std::string_view, void (*)(Table&)> byTitle;
    return byTitle;
}

double measureLockPair() {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    const double nanoseconds = nanosecondsPer(1'000'000, [&] {
        EnterCriticalSection(&section);
        LeaveCriticalSection(&section);
    });
    DeleteCriticalSection(&section);
    return nanoseconds;
}

/// Whole and large figures without decimals, small ones with two.
std::string quantity(double value, std::string_view unit) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.*f", std::abs(value) >= 100 || value == std::round(value) ? 0 : 2, value);
    return std::string(digits) + " " + std::string(unit);
}

} // namespace

Table::Table() : lockPair_(measureLockPair()) {
    std::printf("One lock pair takes %s on this machine.\n", quantity(lockPair_, "ns").c_str());
}

void Table::time(std::string_view name, double nanoseconds) {
    row(name, quantity(nanoseconds, "ns") + ", " + quantity(nanoseconds / lockPair_, "pairs"), nanoseconds, "ns", {});
}

void Table::figure(std::string_view name, double value, std::string_view unit, Target target) {
    row(name, quantity(value, unit), value, unit, target);
}

void Table::row(std::string_view name, std::string_view measured, double value, std::string_view unit, Target target) {
    std::printf("  %-58s %28s", std::string(name).c_str(), std::string(measured).c_str());
    if (target) {
        const bool met = value <= *target;
        if (!met) ++misses_;
        std::printf("  %s: at most %s", met ? "met" : "MISSED", quantity(*target, unit).c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
}

double median(std::vector<double> figures) {
    if (figures.empty()) return std::numeric_limits<double>::quiet_NaN();
    const auto middle = figures.begin() + figures.size() / 2;
    std::nth_element(figures.begin(), middle, figures.end());
    if (figures.size() % 2 != 0) return *middle;
    return (*middle + *std::max_element(figures.begin(), middle)) / 2;
}

double Turns::ratio() const {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < measured.size(); ++round) ratios.push_back(measured[round] / reference[round]);
    return median(ratios);
}

Turns Steps::growth() const {
    Turns turns;
    for (std::size_t round = 0; round < large.size(); ++round) {
        turns.measured.push_back(large[round] - middle[round]);
        turns.reference.push_back(middle[round] - small[round]);
    }
    return turns;
}

Group::Group(std::string_view title, void (*run)(Table&)) {
    groups().emplace(title, run);
}

} // namespace zu::bench

/// Runs the groups whose titles contain the argument, or all of them.
int main(int argc, char** argv) try {
    zu::bench::Table table;
    for (const auto& [title, run] : zu::bench::groups()) {
        if (argc > 1 && title.find(argv[1]) == title.npos) continue;
        std::printf("\n%s\n", std::string(title).c_str());
        run(table);
    }
    std::printf("\nTargets missed: %d\n", table.misses());
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
