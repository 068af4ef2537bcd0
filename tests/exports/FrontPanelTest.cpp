/*
 * Tests the binding of a front panel control to a variable. The engine functions change the
 * variable's value, quality, status or access, and the library reports each to the host, which
 * files the updates under the binding's id. In the other direction, flex data written through the
 * refnum ends up in the variable. Checks wait for pending events and mostly look at the last
 * update of the newest binding.
 */
#include "orlix/bxstatic/VarData.h"
#include "tests/support/Bytes.h"
#include "tests/support/ConnectionTest.h"
#include "tests/support/FlexSamples.h"
#include "tests/support/HostOfThisThread.h"
#include "zu/hox/FlexData.h"

namespace zu::test {
namespace {

using orlix::ItemStatus;
using Status = host::PanelStatus;

class FrontPanel : public ConnectionTest {
protected:
    std::uint32_t bind(std::uint32_t validMask = 0x01, std::uint16_t flags = 0x09) {
        // Static, so that no two bindings of the program share an id and a test never sees updates
        // of an earlier one.
        static std::uint32_t bindings = 0;
        bindingId = ++bindings;
        const QdItemOptions options{validMask, flags, {}, 0, 0, 0};
        std::uint32_t refnum = 0;
        EXPECT_EQ(zu_vantor_qd_fpb_Connect(host::String(url).handle, bindingId, &options, &refnum), 0);
        return refnum;
    }

    /// Those of the newest binding.
    host::PanelUpdates updates() const {
        engine::awaitEvents();
        return host::panelUpdates(bindingId);
    }

    // Takes the last status, so a change that brings no update yields the status from before.
    Status statusWithRights(std::uint32_t rights, std::uint8_t flags = 0x04) const {
        engine::setAccess(path, {.flags = flags, .rights = rights});
        return updates().statuses.back();
    }

    Status statusAfter(ItemStatus status, std::uint32_t stackCode = 0) const {
        engine::setStatus(path, status, code(stackCode));
        return updates().statuses.back();
    }

    static std::int32_t writeFlex(std::uint32_t refnum, const Bytes& flex) {
        return zu_vantor_qd_fpb_Write(refnum, flex.data(), flex.size());
    }

    std::uint32_t bindingId = 0;
};

// The Int16 7 arrives as eight bytes of flex data, which begin with their own size and end in 07
// 00. Neither the empty value nor the new time stamp alone adds an update, and the waveform
// arrives unchanged.
TEST_F(FrontPanel, ValuesReachTheControlAsFlexDataUntilItIsUnbound) {
    const std::uint32_t refnum = bind(0x01, 0x03);
    const Bytes waveform = fromHex(flex::waveform);
    engine::publish(path, {7.0, VarData::Tag::Int16});
    engine::publish(path, VarData::makeEmpty(VarData::Kind::Cell));
    engine::touch(path);
    engine::publish(path, VarData(hox::FlexData(waveform)));
    const std::vector expected{fromHex("08000000 0002 0700"), waveform};
    EXPECT_EQ(updates().values, expected);
    EXPECT_EQ(host::cleanupProcedures(), 0u);

    EXPECT_EQ(zu_vantor_qd_fpb_Disconnect(refnum), 0);
    engine::publish(path, 1.0);
    // The 1.0 published after unbinding is missing, and the refnum is spent.
    EXPECT_EQ(updates().values, expected);
    EXPECT_EQ(zu_vantor_qd_fpb_Disconnect(refnum), code(0x8ABC701C));
}

TEST_F(FrontPanel, UpdatesGoToTheModuleOfTheThreadThatBound) {
    // Has to exist before bind(), because the thread that binds decides which module receives the
    // updates.
    const HostOfThisThread onlyHere;
    engine::publish(path, 1.0);
    bind();
    EXPECT_EQ(updates().values.size(), 1u);
}

// The first entry, 0x40, was reported before any change. 0x2000000000 has nothing in its low 32
// bits and gets the top bit as its mark. 0x1F00000020 keeps 0x20 without a mark, so 0x1F in the
// upper part does not count as bad.
TEST_F(FrontPanel, AQualityIsCutToItsLowWordAndMarkedWhenBad) {
    bind();
    engine::setQuality(path, 0x2000000000);
    engine::setQuality(path, 0x1F00000020, -1);
    EXPECT_EQ(updates().qualities, (std::vector<std::uint32_t>{0x40, 0x80000000, 0x20}));
}

TEST_F(FrontPanel, AnErrorOfTheStackOutranksDeniedAccessWhichOutranksTheStatus) {
    bind();
    EXPECT_EQ(updates().statuses, (std::vector<Status>{{5, 0}, {2, 0}}));
    EXPECT_EQ(statusAfter(ItemStatus::Disconnected, 9), (Status{2, 0}));
    EXPECT_EQ(statusAfter(ItemStatus::Connecting), (Status{1, 0}));

    // Full rights are 0x33. 0x11 lacks 0x02 and 0x20, 0x32 lacks 0x01 and 0x03 lacks 0x30, and
    // each gap has its own code. Full rights without the flag 0x04 give the same code as the last
    // gap.
    EXPECT_EQ(statusWithRights(0x11), (Status{4, code(0x8ABC0066)}));
    EXPECT_EQ(statusWithRights(0x32), (Status{4, code(0x8ABC0065)}));
    EXPECT_EQ(statusWithRights(0x03), (Status{4, code(0x8ABC0064)}));
    EXPECT_EQ(statusWithRights(0x33, 0), (Status{4, code(0x8ABC0064)}));
    // Access is still denied from the step before, so this shows the error winning. It then stays
    // even when access is restored, until a status without an error arrives.
    EXPECT_EQ(statusAfter(ItemStatus::Connected, 0x80001234), (Status{4, code(0x80001234)}));
    EXPECT_EQ(statusWithRights(0x33), (Status{4, code(0x80001234)}));
    EXPECT_EQ(statusAfter(ItemStatus::Connected), (Status{2, 0}));
}

// Rights of 0 withhold everything, and the flags are the same both times. The valid mask alone
// decides which denial is reported.
TEST_F(FrontPanel, OnlyTheAccessThatIsWantedCanBeDenied) {
    bind(0x00, 0x08);
    EXPECT_EQ(statusWithRights(0), (Status{4, code(0x8ABC0065)}));
    bind(0x01, 0x08);
    EXPECT_EQ(statusWithRights(0), (Status{4, code(0x8ABC0066)}));
}

TEST_F(FrontPanel, WritesThePlainValueWhereThereIsOne) {
    const std::uint32_t refnum = bind();
    engine::setQuality(path, 0x20, -1);
    EXPECT_EQ(writeFlex(refnum, host::Variant(2.5).flex()), 0);
    // A number is stored as a plain double, not wrapped in flex data. A waveform has no plain
    // counterpart and is stored byte for byte.
    EXPECT_EQ(engine::valueOf(path).getDouble(), 2.5);

    const Bytes waveform = fromHex(flex::waveform);
    EXPECT_EQ(writeFlex(refnum, waveform), 0);
    EXPECT_EQ(toHex(engine::valueOf(path).getFlexData().bytes()), toHex(waveform));

    // Two missing bytes at the end are enough for a refusal, which is told apart from an unknown
    // refnum and from an error of the stack.
    EXPECT_EQ(writeFlex(refnum, {waveform.begin(), waveform.end() - 2}), code(0x8ABC7014));
    EXPECT_EQ(writeFlex(refnum + 1, waveform), code(0x8ABC701C));
    engine::fail(engine::Call::Write, code(0x80001234));
    EXPECT_EQ(writeFlex(refnum, waveform), code(0x80001234));
}

TEST_F(FrontPanel, AFailedBindingGivesItsCodeAndNoRefnum) {
    const QdItemOptions options{};
    std::uint32_t refnum = untouched;
    const host::String process(R"(\\plant\tanks)");
    EXPECT_EQ(zu_vantor_qd_fpb_Connect(process.handle, 1, &options, &refnum), code(0x8ABC700F));
    // The refnum is set to 0 on failure, not left as it was.
    EXPECT_EQ(refnum, 0u);
}

} // namespace
} // namespace zu::test
