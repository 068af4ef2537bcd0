#include "security/ILibraryA.h"

#include "standins/security/SecurityClient.h"
#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "tests/support/Slots.h"
#include "zu/hox/ByteBuffer.h"
#include "zu/hox/LoadSharedLibrary.h"

namespace zu::security::domain::client::thinauth {
namespace {

using namespace test;

TEST(SecurityClient, IsCalledThroughItsOwnSlots) {
    EXPECT_EQ(slotsOf(&ILibraryA::newCredentials, &ILibraryA::getUser, &IUser::credentials), (Slots{2, 7, 2}));
}

TEST(SecurityClient, ItsCredentialsAreReadAndWrittenAcrossTheModuleBoundary) {
    const standins::securityClient::Control control;
    {
        const auto client = hox::LoadSharedLibrary<ILibraryA>(libraryName, libraryVersion);
        EXPECT_TRUE(client.instance->getUser(defaultUser)->credentials()->isNobody());

        const Bytes record = fromHex("17000000 29000000 03000000 416E6E 01000000 02000000");
        hox::ByteReader in(record);
        const auto user = client.instance->newCredentials();
        user->deserialize(in);
        hox::ByteBuffer written;
        hox::SerializeToBuffer(*user, written);
        EXPECT_EQ(toHex(written.view()), toHex(record));
        EXPECT_THROW(user->deserialize(in), hox::exception::DeserializationError);
        EXPECT_EQ(control->liveObjects, 2);
    }
    EXPECT_EQ(control->liveObjects, 0);
    EXPECT_EQ(control->loaded, 0);
}

} // namespace
} // namespace zu::security::domain::client::thinauth
