/*
 * Checks how exceptions thrown in a callable become result codes, fallback values and filled host
 * error clusters, and when a status already in a cluster keeps the callable from running. A table
 * pairs throwing functions with their expected codes, and one loop sends each through the
 * different wrappers. Clusters are compared as a tuple of status, code and source text.
 */
#include "zu/vantor/qd/ExportBoundary.h"

#include "tests/support/HostTest.h"

#include <stdexcept>
#include <tuple>

namespace zu::vantor::qd {
namespace {

using namespace test;

using ExportBoundary = HostTest;

void timeOut() {
    raise(hox::exception::Timeout());
}

using State = std::tuple<int, std::uint32_t, std::string>;

State stateOf(const host::Error& error) {
    return {error.status, error.code, error.sourceText()};
}

TEST_F(ExportBoundary, EveryKindOfExceptionBecomesAResult) {
    const struct {
        void (*body)();
        std::uint32_t code;
        const char* source;
    } cases[] = {
        {timeOut, 0x8ABC7003, "own"},
        {[] { throw std::bad_alloc(); }, 2, "foreign"},
        {[] { throw std::runtime_error("other"); }, 0x80004005, "foreign"},
        {[] { throw 7; }, 0x80004005, "foreign"},
    };
    for (const auto& row : cases) {
        std::uint32_t isError = 0;
        EXPECT_EQ(resultCode(&isError, row.body), code(row.code));
        EXPECT_EQ(isError, 1u);
        EXPECT_EQ(resultCode(reporting(Unexpected::Foreign, row.body)), code(row.code));
        // The comma expression gives the void body an int result; the 0 is not reached because the
        // body throws, so 42 is the fallback.
        EXPECT_EQ(resultOr(42, [&] { return row.body(), 0; }), 42);
        ignoreFailure(row.body);

        host::Error configuration, connection, answer;
        // The first text is the source for the hox exception and the second for the others, so a
        // thrown 7 yields "foreign".
        configurationCluster(&configuration, {"own", "foreign"}, row.body);
        EXPECT_EQ(stateOf(configuration), State(1, row.code, row.source));
        connectionCluster(&connection, [&](std::uint32_t*) { row.body(); });
        EXPECT_EQ(stateOf(connection), State(1, row.code, ""));
        EXPECT_FALSE(connectionAnswer(&answer, "question", [&] { return row.body(), true; }));
        EXPECT_EQ(stateOf(answer), State(1, row.code, "question"));
        configurationCluster(nullptr, "nobody", row.body);
    }
}

TEST_F(ExportBoundary, ConnectionsStopAtAnyStatusAndConfigurationOnlyAtOne) {
    for (const std::uint8_t status : {0, 1, 2}) {
        host::Error error(status, 9);
        bool ran = false;
        configurationCluster(&error, "source", [&] { ran = true; });
        EXPECT_EQ(ran, status != 1);
        EXPECT_EQ(connectionAnswer(&error, "source", [] { return true; }), status == 0);
        EXPECT_EQ(stateOf(error), State(status, 9, ""));

        // A returned code replaces the 9 only at status 0, and the status stays 0 even then.
        connectionCluster(&error, [](std::uint32_t*) { return 0x8BBB0006; });
        EXPECT_EQ(stateOf(error), State(status, status == 0 ? 0x8BBB0006 : 9, ""));
    }
}

TEST_F(ExportBoundary, StatusAndCodeAreSetEvenWhenTheSourceCannotBe) {
    host::Error error(1, 9);
    host::failNthAllocation(1);
    // The 9 set beforehand shows that the code is overwritten although storing the source fails.
    failureToCluster(&error, "source", timeOut);
    EXPECT_EQ(stateOf(error), State(1, 0x8ABC7003, ""));
}

} // namespace
} // namespace zu::vantor::qd
