// The tests of the exports lean on these behaviours of the host.

#include "tests/exports/ExportTest.h"
#include "tests/support/Bytes.h"

#include <thread>

namespace zu::test {
namespace {

using HostStandIn = ExportTest;

// Null contents empty a variant but leave its type. The string shrinks from 0E to 0A bytes, as its
// three characters and the padding byte go; the array loses its one element of two bytes.
TEST_F(HostStandIn, KeepsTheTypeOfAVariantThatIsFlattenedOrEmptied) {
    const struct {
        const char* flex;
        QdTypeCode type;
        const char* emptied;
    } cases[] = {
        {"08 00 00 00 02 01 01 00", QdTypeCode::Boolean, "08 00 00 00 02 01 00 00"},
        {"0E 00 00 00 00 09 03 00 00 00 61 62 63 00", QdTypeCode::String, "0A 00 00 00 00 09 00 00 00 00"},
        {"14 00 00 00 00 08 01 00 06 00 00 00 01 01 01 00 00 00 07 00", QdTypeCode::Array,
         "12 00 00 00 00 08 01 00 06 00 00 00 01 01 00 00 00 00"},
        {"0E 00 00 00 02 09 08 00 00 00 00 02 07 00", QdTypeCode::Variant,
         "10 00 00 00 02 09 0A 00 00 00 05 03 00 00 00 00"},
    };
    host::Variant variant;
    for (const auto& row : cases) {
        variant.setFlex(fromHex(row.flex));
        EXPECT_EQ(variant.type(), row.type);
        EXPECT_EQ(toHex(variant.flex()), row.flex);
        EXPECT_EQ(QdVariantSetContents(variant.address(), nullptr, QdVariantGetType(variant.get())), 0);
        EXPECT_EQ(toHex(variant.flex()), row.emptied);
    }
}

// The data pointer leads into the variant itself. Six bytes are three elements of two; after
// writing 7 and a length of 2, the conversion yields only 7 and -2, in 16 bytes.
TEST_F(HostStandIn, LendsAnArrayForWritingInPlaceAndConvertsIt) {
    host::Variant shorts(std::vector<std::int16_t>{1, -2, 3});
    std::uint32_t size = 0, elementSize = 0, *length = nullptr;
    void* data = VarilinkRTSharedGetDataPtr(shorts.get(), &size, &elementSize, &length);
    EXPECT_EQ(std::pair(size, elementSize), std::pair(6u, 2u));
    *static_cast<std::int16_t*>(data) = 7;
    *length = 2;

    host::Variant doubles(std::vector<double>{}), text("text");
    EXPECT_EQ(VarilinkRTSharedConvertAndGetDataPtr(doubles.get(), shorts.get(), &data, &size), 0);
    EXPECT_EQ(size, 16u);
    EXPECT_EQ(doubles.elements<double>(), (std::vector<double>{7, -2}));
    // A text cannot take numbers, so the conversion must report an error.
    EXPECT_NE(VarilinkRTSharedConvertAndGetDataPtr(text.get(), shorts.get(), &data, &size), 0);
}

TEST_F(HostStandIn, RunsTheCleanUpProceduresThatAreStillRegistered) {
    const std::uint32_t kept = host::newOccurrence(), removed = host::newOccurrence();
    for (const std::uint32_t occurrence : {kept, removed}) RTSetCleanupProc(Occur, occurrence, QdCleanupMode::Register);
    RTSetCleanupProc(Occur, removed, QdCleanupMode::Remove);

    // The stop runs on its own thread, while this one waits for the occurrence.
    std::thread program(host::stopProgram);
    EXPECT_TRUE(host::waitFor(kept));
    program.join();
    // The first wait used up the firing, so an immediate second one finds nothing.
    EXPECT_FALSE(host::waitFor(kept, {}));
    EXPECT_EQ(host::timesFired(removed), 0);
    EXPECT_EQ(host::cleanupProcedures(), 0u);
}

} // namespace
} // namespace zu::test
