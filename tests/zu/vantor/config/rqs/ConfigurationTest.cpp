#include "zu/vantor/config/rqs/Configuration.h"

#include "tests/support/Bytes.h"
#include "tests/support/Slots.h"
#include "tests/zu/vantor/config/rqs/StoreTest.h"
#include "zu/hox/osdep/LocalHost.h"

#include <windows.h>

namespace zu::vantor::config::rqs {
namespace {

using namespace test;

using StoreSession = StoreTest;

TEST_F(StoreSession, AsksWithTheRequestThatTheStoreExpects) {
    installed.addMachine(L"plant-7");
    for (const auto& [machine, flags] : {std::pair(L"", 0x22u), {L"PLANT-7", 0x23u}}) {
        const Configuration configuration(machine);
        hox::ByteReader request(control().lastRequest);
        EXPECT_EQ(request.read<std::uint32_t>(), 0x58u);
        EXPECT_EQ(request.read<std::uint32_t>(), flags);
        EXPECT_EQ(request.read<std::uintptr_t>() != 0, flags == 0x23);
        EXPECT_EQ(request.read<std::uint32_t>(), 0x1840u);
        EXPECT_EQ(toHex(request.take(20)), toHex(Bytes(20)));
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(request.read<std::uintptr_t>()), L"ZU Varilink");
        EXPECT_EQ(toHex(request.rest()), toHex(Bytes(40)));
    }
}

TEST_F(StoreSession, ReachesTheStoreOfTheMachineNamed) {
    installed.addMachine(L"plant-7");
    {
        Transaction local;
        local.addProcess(L"P");
        local.configuration.commit();
    }
    const auto processesOn = [](const hox::WString& machine) {
        return Vantor(Configuration(machine).getVantor()).getProcesses().size();
    };
    EXPECT_EQ(processesOn(L"plant-7"), 0u);
    EXPECT_EQ(processesOn(L"LocalHost"), 1u);
    EXPECT_EQ(processesOn(L"127.0.0.1"), 1u);
    EXPECT_EQ(processesOn(hox::osdep::GetLocalHostName()), 1u);
    EXPECT_EQ(codeOf([&] { processesOn(L"192.0.2.1"); }), 0x800706BA);
}

TEST_F(StoreSession, ReportsWhyItCannotOpenAndLeavesNothingLoaded) {
    const auto open = [] { Configuration().getVantor(); };
    control().failNth(Call::GetConfiguration, 1, 0x80040313);
    EXPECT_EQ(codeOf(open), 0x8ABC8003);

    installed.change([](Database& database) { database.objects.clear(); });
    EXPECT_EQ(codeOf(open), 0x8ABC8001);
    EXPECT_EQ(messageOf<RQSVantorObjNotFound>(open), "Not Found: rqs::Vantor not in rqs database");

    control().withholdSynchronization = true;
    EXPECT_EQ(messageOf<RQSException>(open), "Failed to get CFX Synchronize Interface: 0x80004002");
    EXPECT_EQ(GetModuleHandleW(L"rqs.dll"), nullptr);
}

TEST_F(StoreSession, QuotesTheStoresErrorInformationWhereThereIsAny) {
    Transaction transaction;
    const auto failedCommit = [&] {
        control().failNth(Call::Commit, 1, 0x800400AB);
        transaction.configuration.commit();
    };
    EXPECT_EQ(codeOf(failedCommit), 0x800400AB);
    EXPECT_EQ(
        messageOf<RQSException>(failedCommit),
        "A CrqsException was encountered (0x800400ab): What:IrqsStorage::Commit Source:rqs Description:The store could not do that.");
    control().withholdErrorInfo = true;
    EXPECT_EQ(messageOf<RQSException>(failedCommit),
              "A CrqsException was encountered (0x800400ab): What:IrqsStorage::Commit");
    EXPECT_STREQ(RQSMonadClassNotFound(L"Pump").what(), "Not Found: RQS monad class: Pump");
    EXPECT_EQ(RQSMonadClassNotFound(L"Pump").code(), 0x8ABC8002);
}

// The stand-in shares these declarations, so only literals can show a mistake in them.
TEST(StoreInterfaces, HaveTheStoresSlotsAndIdentifiers) {
    using S = IrqsStorage;
    using O = IrqsObject;
    using L = IrqsSynchronizedConfiguration;
    EXPECT_EQ(slotsOf(&S::queryInterface, &S::AddRef, &S::Release, &S::createObjectQuery, &S::commit,
                      &S::createInstance, &S::removeObject, &S::getObject, &S::enumObjects),
              (Slots{0, 1, 2, 7, 12, 17, 20, 22, 30}));
    EXPECT_EQ(
        slotsOf(&O::getId, &O::setI32, &O::setU32, &O::setF64, &O::setString, &O::setReference, &O::setReferenceArray),
        (Slots{3, 10, 11, 12, 14, 16, 22}));
    EXPECT_EQ(slotsOf(&O::getI32, &O::getU32, &O::getF64, &O::getGuid, &O::getString, &O::getBlob, &O::getReference,
                      &O::getStringArray, &O::getReferenceArray, &O::getStorage),
              (Slots{23, 24, 25, 26, 27, 28, 29, 34, 35, 42}));
    EXPECT_EQ(slotsOf(&IrqsFastObject::getReferenceArray, &IrqsBlob::setBytes, &IrqsBlob::getBytes, &IrqsEnumID::next,
                      &L::canClientTransact, &L::clientTransactionComplete),
              (Slots{4, 3, 4, 3, 3, 4}));

    const std::pair<hox::Guid, const wchar_t*> identifiers[]{
        {S::iid, L"{F43DF304-FF3D-11D2-BFF4-006097B78002}"},
        {O::iid, L"{F43DF302-FF3D-11D2-BFF4-006097B78002}"},
        {L::iid, L"{D6DE0D39-16A8-47DA-848C-DD2DDA76D823}"},
        {IrqsFastObject::iid, L"{9524E331-1E94-48F9-9FD5-53ED34719F00}"},
        {IrqsBlob::iid, L"{1E1D57D1-2B2D-11D3-8001-006097B78002}"},
        {IrqsEnumID::iid, L"{F43DF307-FF3D-11D2-BFF4-006097B78002}"},
        {IErrorInfoSupport::iid, L"{DF0B3D60-548F-101B-8E65-08002B2BD119}"},
    };
    for (const auto& [iid, text] : identifiers) EXPECT_EQ(iid, hox::Guid(text)) << text;
}

} // namespace
} // namespace zu::vantor::config::rqs
