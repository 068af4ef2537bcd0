/*
 * Sets up the small configuration that the tests start from, and holds their helpers for building
 * arguments, checking failures and reading the store. Changes go through config, while the checks
 * read what installed has committed and what control() has counted. Both counts and store are
 * shared by a test's helpers, so it matters when the counts are reset.
 */
#include "tests/zu/vantor/tagcfg/ConfigTest.h"

#include "security/Credentials.h"
#include "tests/support/Bytes.h"

namespace zu::vantor::tagcfg {

hox::OrlixURL local(const char* path) {
    return hox::OrlixURL(LR"(\\.\)" + hox::WString(path));
}

VarData dictionary(std::initializer_list<std::pair<VarData, VarData>> entries) {
    VarData result = VarData::makeDictionary();
    for (const auto& [key, value] : entries) result.setEntry(key, value);
    return result;
}

security::ACL aclWithHost(const wchar_t* host) {
    auto acl = security::ACL::defaultList();
    acl.setHostAccess(host, security::allDenied);
    return acl;
}

hox::RefPtr<security::ICredentials> credentialsOfAnn() {
    const auto record = test::fromHex("17000000 29000000 03000000 416E6E 01000000 02000000");
    hox::ByteReader in(record);
    return hox::makeRef<security::Credentials>(in);
}

std::string joined(const hox::Vector<hox::WString>& names) {
    std::string text;
    for (const hox::WString& name : names) text.append(text.empty() ? "" : " ").append(hox::String(name).view());
    return text;
}

std::string joined(const hox::Vector<hox::OrlixURL>& paths) {
    hox::Vector<hox::WString> texts;
    for (const hox::OrlixURL& path : paths) texts.push_back(path.toString());
    return joined(texts);
}

// Parents are made before their children. The counts are reset last, so that a test sees only its
// own calls.
ConfigTest::ConfigTest() {
    addProcess(L"P");
    config->newFolder(L"F", local("P"));
    config->newMonad(L"Tag", L"V", local("P\\F"), dictionary({{100.0, 1.0}}), false);
    config->newMonad(L"Simulator", L"S", local("P"), dictionary({}), false);
    control().resetCounts();
}

ConfigTest::~ConfigTest() {
    config = nullptr;
    EXPECT_EQ(control().live, 0);
}

void ConfigTest::addProcess(const wchar_t* name) {
    config->newProcess(name, false, false, {}, false, {}, {}, 0, false);
}

std::string ConfigTest::children(const char* path) {
    // Both lists start with a stale entry, which would show up in the result if browseNode
    // appended to them instead of replacing their contents.
    hox::Vector<hox::OrlixURL> names{local("stale")};
    hox::Vector<NodeKind> kinds{NodeKind::Monad};
    config->browseNode(local(path), names, kinds);
    EXPECT_EQ(names.size(), kinds.size());

    hox::Vector<hox::WString> entries;
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        entries.push_back(names[i].toString() + L':' + std::to_wstring(static_cast<int>(kinds.at(i))).c_str());
    }
    return joined(entries);
}

// The counts are reset once, before the first call, and add up over the whole list.
void ConfigTest::expectFailures(const std::vector<Failure>& failures) {
    control().resetCounts();
    for (const auto& [call, message] : failures) {
        EXPECT_EQ(test::messageOf<std::exception>(call), message);
        EXPECT_EQ(control().count(Call::Commit), 0) << message;
        EXPECT_FALSE(installed.isLocked()) << message;
    }
}

void ConfigTest::expectRefusedOutright(const std::vector<Failure>& failures) {
    expectFailures(failures);
    // Relies on expectFailures leaving the counts as they are when it returns.
    EXPECT_EQ(control().calls(), 0);
}

std::vector<standins::store::Record> ConfigTest::stored(const hox::Guid& classId) const {
    const Database database = installed.committed();
    std::vector<standins::store::Record> records;
    // Copies each record, because the snapshot ends with this function.
    for (const auto serial : database.findAll(classId)) records.push_back(database.objects.at(serial));
    return records;
}

std::string ConfigTest::describeObjectWith(const char* text) const {
    // The added newline lets the search backwards find a line start even in the first line.
    const std::string all = '\n' + installed.committed().describe();
    const std::size_t found = all.find(text);
    // Without this check, a search from npos would return the last line for a text that isn't
    // there.
    if (found == all.npos) return "(none)";
    // Skips what precedes the first ": " of the line, so that the result starts with the
    // properties.
    const std::size_t start = all.find(": ", all.rfind('\n', found)) + 2;
    // In a last line without a newline the length comes out huge, and substr cuts it to what is
    // left.
    return all.substr(start, all.find('\n', found) - start);
}

} // namespace zu::vantor::tagcfg
