#include "orlix/SecureSession.h"

#include "standins/stack/bxsec/SecurityDatabase.h"
#include "tests/support/Expect.h"

namespace orlix {
namespace {

using zu::hox::RefPtr;

TEST(SecureSession, IsImportedAndKeepsUsersApartFromGroups) {
    const zu::standins::bxsec::Control control;
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    {
        RefPtr<ISecureSession> session;
        EXPECT_NE(NewSecureSession(system, L"other.sec", L"Local", session.receive()), 0);
        ASSERT_EQ(NewSecureSession(system, L"brelmar.sec", L"Local", session.receive()), 0);

        RefPtr<IPrincipal> found;
        EXPECT_NE(session->findGroup(L"Operator", found.receive()), 0);
        ASSERT_EQ(session->findUser(L"Operator", found.receive()), 0);
        zu::hox::Guid id;
        found->getId(id);
        EXPECT_EQ(id.data1, 0xA0000002);
        EXPECT_EQ(control->liveObjects, 2);
    }
    EXPECT_EQ(control->liveObjects, 0);
}

} // namespace
} // namespace orlix
