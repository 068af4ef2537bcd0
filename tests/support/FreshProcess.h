#pragma once

namespace zu::test {

/// For a test of what a process does at load or on first use, which only a process that has run no other test shows.
/// When another test has run in this process before, this runs the current test again, alone, in a new process of this
/// program, waits for it and fails the test with that process's output if the test fails there; then it returns true,
/// and the test returns at once. Otherwise it returns false, and the test goes on here.
[[nodiscard]] bool ranInAFreshProcess();

/// Lets `ranInAFreshProcess` know whether a test has run before. `main` calls it once.
void countTests();

} // namespace zu::test
