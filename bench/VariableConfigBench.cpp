/*
 * Measures what writing variable configurations costs, once for the conversion alone and once with
 * the storing. A `Batch` creates a process, gathers the arguments of its variables and hands them
 * over in a single call. Conversion is isolated by a last variable that makes the call fail before
 * anything is stored, and by subtracting the cost of a batch that holds nothing else. Creation is
 * timed at 100, 1,000 and 10,000 variables.
 */
#include "bench/Bench.h"
#include "standins/host/Host.h"
#include "tests/support/InstalledStandIns.h"
#include "zu/hox/OrlixURL.h"
#include "zu/vantor/qd/attributes/AttributeList.h"
#include "zu_vantor_qd_cpp.h"

#include <stdexcept>
#include <string>

#include <windows.h>

namespace zu::bench {
namespace {

namespace host = standins::host;
using vantor::qd::AttributeList;

constexpr int fewVariables = 1'000;
constexpr int manyVariables = 10'000;

// The number keeps the names in a batch distinct, as in "variable7"; a repeated name would replace
// a variable instead of creating one.
AttributeList twentyFields(int number) {
    return {
        {"Name", ("variable" + std::to_string(number)).c_str()},
        {"Initial Value:Value", "1.5"},
        {"Logging:LogEvents", "False"},
        {"Logging:LogData", "True"},
        {"Logging:Deadband", "0.5"},
        {"Network:UseBuffering", "True"},
        {"Network:BuffSize", "50"},
        {"Network:UseBinding", "True"},
        {"Network:URL", R"(\\localhost\Plant\boiler\level)"},
        {"Network:AccessType", "read only"},
        {"Alarming:HiHi:Enabled", "True"},
        {"Alarming:HiHi:Limit", "95.5"},
        {"Alarming:Lo:Enabled", "True"},
        {"Alarming:Lo:Priority", "3"},
        {"Scaling:Type", "Linear"},
        {"Scaling:RawMax", "4095"},
        {"Scaling:EngMax", "10"},
        {"Scaling:EngUnit", "bar"},
        {"Description:Description", "The pressure in the boiler"},
        {"Update Deadband:Source Deadband", "0.1"},
    };
}

/// Variables to be written to a store of their own.
class Batch {
public:
    explicit Batch(int count) {
        if (zu_vantor_qd_NewProcessG("localhost", "Plant", 0, 0, "", "", "", 0, 0, "", "", "", 0) != 0) {
            throw std::runtime_error("the process was not created");
        }
        for (int number = 0; number < count; ++number) add(twentyFields(number));
    }

    /// After this, a write converts every variable and then stores none.
    void endWithNamelessVariable() {
        // An empty list has no "Name", so the write is refused, and `write` must then take that
        // code as the expected outcome.
        add({});
        expectedCode_ = hox::errorCode::doesNotExist;
    }

    void write() const {
        host::Error error;
        zu_vantor_qd_WriteMultipleVariableConfig(parent_, variables_, pages_, dataTypes_, &error);
        if (static_cast<std::uint32_t>(error.code) != expectedCode_) {
            throw std::runtime_error("writing variables gave " + std::to_string(error.code));
        }
    }

private:
    // The three vectors grow together: one index stands for the fields, pages and data type of the
    // same variable.
    void add(AttributeList fields) {
        variables_.push_back(std::move(fields));
        pages_.push_back(
            {"Initial Value", "Logging", "Network", "Alarming", "Scaling", "Description", "Update Deadband"});
        dataTypes_.push_back(number_.get());
    }

    // Declared first, so it is constructed before the other members and before the constructor's
    // body creates the process, and is destroyed last.
    const test::InstalledStandIns installed_;
    const host::Variant number_{0.0};
    const hox::OrlixURL parent_{LR"(\\localhost\Plant)"};
    hox::Vector<AttributeList> variables_;
    hox::Vector<hox::Vector<hox::String>> pages_;
    hox::Vector<QdVariant*> dataTypes_;
    std::uint32_t expectedCode_ = 0;
};

int exceptionsThrownBy(auto action) {
    // Static because a lambda that becomes a plain function pointer cannot capture a local
    // variable.
    static int count;
    count = 0;
    // Called first for each exception, even one that is caught further in; continuing the search
    // leaves its handling unchanged.
    void* const handler = AddVectoredExceptionHandler(TRUE, [](EXCEPTION_POINTERS*) -> LONG {
        ++count;
        return EXCEPTION_CONTINUE_SEARCH;
    });
    action();
    RemoveVectoredExceptionHandler(handler);
    return count;
}

struct Cost {
    double nanoseconds;
    int exceptions;
};

Cost costOfConverting(int count) {
    Batch batch(count);
    batch.endWithNamelessVariable();
    const auto write = [&] { batch.write(); };
    // Braces evaluate from left to right, so the timing is over before the handler is installed.
    // The write can be repeated because a refused one stores nothing.
    return {nanosecondsPer(1, write), exceptionsThrownBy(write)};
}

double nanosecondsToCreate(int count) {
    // Made anew for each measurement and outside the timed part: a second write would replace
    // variables, not create them.
    const Batch batch(count);
    return nanosecondsOf(1, [&] { batch.write(); });
}

const Group group("Variable configuration", [](Table& table) {
    SetQDRTModule(host::module());

    // This batch still holds the nameless variable, so subtracting it cancels the cost and the
    // exceptions of the refusal.
    const Cost none = costOfConverting(0);
    const Cost some = costOfConverting(fewVariables);
    table.time("convert a variable with 20 fields", (some.nanoseconds - none.nanoseconds) / fewVariables);
    table.figure("exceptions thrown for missing fields", some.exceptions - none.exceptions, "", 0);

    // Each batch writes to a store of its own.
    const auto create = [](int count) { return [count] { return nanosecondsToCreate(count); }; };
    // If the cost is linear, the step to 10,000 adds 9,000 variables against 900 for the step to
    // 1,000, a ratio of 10.
    const Steps creating = stepsInTurns(5, 10, create(manyVariables), create(fewVariables), create(fewVariables / 10));
    table.time("write one variable of 1,000", median(creating.middle) / fewVariables);
    table.time("write one variable of 10,000", median(creating.large) / manyVariables);
    table.figure("write variables 1,000 to 10,000 / 100 to 1,000", creating.growth().ratio(), "x", 14);
});

} // namespace
} // namespace zu::bench
