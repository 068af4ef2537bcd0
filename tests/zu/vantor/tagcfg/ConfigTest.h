#pragma once

#include "tests/support/Expect.h"
#include "tests/support/InstalledStandIns.h"
#include "zu/vantor/tagcfg/Config.h"

#include <functional>
#include <string>
#include <vector>

namespace zu::vantor::tagcfg {

using standins::store::Call;
using standins::store::control;
using standins::store::Database;
using test::codeOf;

/// The machine-relative path of `P\F`.
hox::OrlixURL local(const char* path);

VarData dictionary(std::initializer_list<std::pair<VarData, VarData>> entries);

/// The default list with one more host.
security::ACL aclWithHost(const wchar_t* host);

hox::RefPtr<security::ICredentials> credentialsOfAnn();

/// The texts in their own letter case, with a blank between them.
std::string joined(const hox::Vector<hox::WString>& names);
std::string joined(const hox::Vector<hox::OrlixURL>& paths);

/// A call that is to fail with `message`.
struct Failure {
    std::function<void()> call;
    const char* message;
};

/// A local configuration whose store holds the process P with the folder F, the variable F\V and the I/O server S.
class ConfigTest : public testing::Test {
protected:
    ConfigTest();
    ~ConfigTest() override;

    void addProcess(const wchar_t* name);

    /// The children and their kinds, as in "F:1 S:2".
    std::string children(const char* path);

    /// None of the calls commits, or leaves the lock taken.
    void expectFailures(const std::vector<Failure>& failures);
    /// The same, and none asks for the lock.
    void expectRefusedOutright(const std::vector<Failure>& failures);

    /// The committed objects of a class, reachable or not.
    std::vector<standins::store::Record> stored(const hox::Guid& classId) const;

    /// The line of `Database::describe` that holds `text`.
    std::string describeObjectWith(const char* text) const;

    test::InstalledStandIns installed;
    hox::RefPtr<IConfig2> config = Config::create();
};

} // namespace zu::vantor::tagcfg
