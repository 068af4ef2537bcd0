#include "zu/vantor/config/rqs/Accessors.h"

#include "security/Credentials.h"
#include "standins/security/SecurityClient.h"
#include "tests/support/Bytes.h"
#include "tests/zu/vantor/config/rqs/StoreTest.h"
#include "zu/hox/LoadSharedLibrary.h"
#include "zu/vantor/config/rqs/Monad.h"

namespace zu::vantor::config::rqs {
namespace {

using namespace test;

constexpr PropertyId blobProperty = 0xE2C00001;

class StoreAccessors : public StoreTest {
protected:
    void setBlob(const Bytes& bytes) {
        hox::RefPtr<IrqsBlob> blob;
        ASSERT_EQ(object.getBlob(blobProperty, blob.receive()), 0);
        ASSERT_EQ(blob->setBytes(static_cast<std::uint32_t>(bytes.size()), bytes.data()), 0);
    }

    std::string committedBlob() {
        transaction.configuration.commit();
        return toHex(installed.committed().objects.at(process.id().data1).get<std::uint8_t>(blobProperty));
    }

    Transaction transaction;
    Process process = transaction.addProcess(L"P");
    IrqsObject& object = *process.getObject();
};

TEST_F(StoreAccessors, TakeOnlyOneForTrue) {
    for (const std::int32_t stored : {1, 0, 2, -1}) {
        object.setI32(0x5AC00001, stored);
        EXPECT_EQ(getBoolean(object, 0x5AC00001), stored == 1);
    }
}

TEST_F(StoreAccessors, FilterReferencesOnlyWhereTheStoreCan) {
    const Object list[]{Folder::create(transaction.configuration), Connection::create(transaction.configuration),
                        Monad::create(transaction.configuration)};
    setReferenceArray<Object>(object, 0xEEC00008, list);
    EXPECT_EQ(process.getChildren(), (hox::Vector{Node(list[0]), Node(list[2])}));
    control().withholdFastObject = true;
    EXPECT_EQ(process.getChildren(), (hox::Vector{Node(list[0]), Node(list[1]), Node(list[2])}));
}

TEST_F(StoreAccessors, ReadAnEmptyBlobAsTheDefault) {
    EXPECT_TRUE(getVarData(object, blobProperty).isNull());
    EXPECT_EQ(getACL(object, blobProperty), security::ACL(false, true));
}

TEST_F(StoreAccessors, NeverTakeAnUnreadableBlobForAnEmptyOne) {
    const security::ACL nobody(false, false);
    setACL(object, blobProperty, nobody);
    EXPECT_EQ(getACL(object, blobProperty), nobody);
    for (const int call : {1, 2}) {
        control().failNth(Call::GetBytes, call);
        EXPECT_THROW(getACL(object, blobProperty), RQSException);
    }
    const auto failingLine = [&](auto read) {
        control().failNth(Call::GetBytes, 1);
        try {
            read();
        } catch (const RQSException& error) {
            return error.line();
        }
        return 0u;
    };
    const auto aclLine = failingLine([&] { getACL(object, blobProperty); });
    EXPECT_NE(aclLine, 0u);
    EXPECT_NE(aclLine, failingLine([&] { getVarData(object, blobProperty); }));
    setBlob({0x10, 0x00});
    EXPECT_THROW(getACL(object, blobProperty), hox::exception::DeserializationError);
    EXPECT_THROW(getVarData(object, blobProperty), DeserializationErrorException);
}

TEST_F(StoreAccessors, StoreAValueAsItsBareBodyAndOnlyIfItCanBeReadBack) {
    setVarData(object, blobProperty, 1.5);
    const std::string stored = committedBlob();
    EXPECT_EQ(stored, "03 00 00 00 00 00 00 00 00 00 F8 3F");

    VarData nested = true;
    for (int depth = 0; depth < 300; ++depth) {
        VarData outer = VarData::makeDictionary();
        outer.setEntry(1.0, nested);
        nested = outer;
    }
    EXPECT_THROW(setVarData(object, blobProperty, nested), hox::exception::Exception);
    EXPECT_EQ(committedBlob(), stored);
    EXPECT_EQ(getVarData(object, blobProperty).getDouble(), 1.5);
}

TEST_F(StoreAccessors, LetTheSecurityClientMakeTheCredentials) {
    namespace thinauth = security::domain::client::thinauth;
    const standins::securityClient::Control clientControl;
    const auto [module, client] = hox::LoadSharedLibrary<thinauth::ILibraryA>(thinauth::libraryName, 2);
    EXPECT_TRUE(getCredentials(object, blobProperty, *client)->isNobody());

    const Bytes record = fromHex("17000000 29000000 03000000 416E6E 01000000 02000000");
    hox::ByteReader in(record);
    setCredentials(object, blobProperty, *hox::makeRef<security::Credentials>(in));
    EXPECT_EQ(committedBlob(), toHex(record));
    EXPECT_EQ(getCredentials(object, blobProperty, *client)->userName().view(), L"Ann");

    using enum standins::securityClient::Fault;
    for (const auto fault : {NullAnswer, Throws}) {
        clientControl->fault = fault;
        for (const PropertyId property : {blobProperty, blobProperty + 1}) {
            EXPECT_EQ(codeOf([&] { getCredentials(object, property, *client); }), 0x8ABC700E);
        }
    }
}

} // namespace
} // namespace zu::vantor::config::rqs
