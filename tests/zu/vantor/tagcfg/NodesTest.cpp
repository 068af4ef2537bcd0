#include "standins/stack/bxsec/SecurityDatabase.h"
#include "tests/zu/vantor/tagcfg/ConfigTest.h"
#include "zu/vantor/config/rqs/Schema.h"

namespace zu::vantor::tagcfg {
namespace {

using Nodes = ConfigTest;

const hox::OrlixURL relative(L"P\\F");

TEST_F(Nodes, BrowsingListsEachChildAsOneSegment) {
    addProcess(L"Q");
    config->newFolder(L"it's a.b", local("Q"));
    EXPECT_EQ(children(""), "P:0 Q:0");
    EXPECT_EQ(children("p"), "F:1 S:2");
    EXPECT_EQ(children("Q"), "'it''s a.b':1");
    EXPECT_EQ(children("Q\\'it''s a.b'"), "");

    hox::Vector<hox::OrlixURL> names{relative};
    hox::Vector<NodeKind> kinds;
    config->browseNode(names[0], names, kinds);
    EXPECT_EQ(joined(names), "V");
}

TEST_F(Nodes, ListingsPassOverANodeOfNoKnownKind) {
    installed.change([](Database& database) {
        database.objects.at(database.findAll(rqs::classId::folder).at(0)).classId = rqs::classId::node;
    });
    EXPECT_EQ(children("P"), "S:2");
    hox::Vector<hox::OrlixURL> paths;
    config->EnumerateNodes(local("P"), paths);
    EXPECT_EQ(joined(paths), R"(\\.\P\S)");
}

TEST_F(Nodes, AListingFailsWhereTheStoreCannotTellAKind) {
    hox::Vector<hox::OrlixURL> paths;
    const std::function<void()> listings[]{
        [&] { children("P"); },
        [&] { config->EnumerateNodes(local("P"), paths); },
        [&] { config->getTagURLs(L"P", paths); },
        [&] { config->getIOServerURLs(L"P", paths); },
    };
    for (const auto& list : listings) {
        control().failNth(Call::GetGuid, 2);
        expectFailures({{list, "type error"}});
    }
}

TEST_F(Nodes, EnumerationAppendsFromTheLastChildToTheFirst) {
    hox::Vector<hox::OrlixURL> paths{local("kept")};
    config->EnumerateNodes(local("p"), paths);
    EXPECT_EQ(joined(paths), R"(\\.\kept \\.\P\S \\.\P\F \\.\P\F\V)");
    EXPECT_EQ(control().count(Call::Commit), 0);
}

TEST_F(Nodes, MonadsAreListedDepthFirstByWhetherTheyAreVariables) {
    config->newMonad(L"TAG", L"W", local("P"), dictionary({}), false);
    config->newMonad(L"Tag", L"X", local("P"), dictionary({}), false);
    config->moveNode(local("P\\X"), local("P\\S\\X"));

    hox::Vector<hox::OrlixURL> paths{local("stale")};
    config->getTagURLs(L"p", paths);
    EXPECT_EQ(joined(paths), R"(\\.\P\F\V \\.\P\S\X \\.\P\W)");
    config->getIOServerURLs(L"P", paths);
    EXPECT_EQ(joined(paths), R"(\\.\P\S)");
}

TEST_F(Nodes, AMoveRenamesInPlaceOrTakesTheSubtreeAlong) {
    addProcess(L"Q");
    config->moveNode(local("P\\F"), local("P\\G"));
    EXPECT_EQ(children("P"), "G:1 S:2");
    config->moveNode(local("P\\G"), local("Q\\g"));
    config->moveNode(local("Q"), local("R"));
    EXPECT_EQ(children("P"), "S:2");

    hox::Vector<hox::OrlixURL> paths;
    config->EnumerateNodes(local("R"), paths);
    EXPECT_EQ(joined(paths), R"(\\.\R\G \\.\R\G\V)");
}

TEST_F(Nodes, AMoveThatWouldBreakTheTreeIsRefused) {
    const auto move = [&](const char* from, const char* to) {
        return [=, this] { config->moveNode(local(from), local(to)); };
    };
    expectFailures({
        {move("P\\F", "G"), "Invalid operation: Only processes can live under machines."},
        {move("P", "P\\G"), "Invalid operation: A process can not be moved under another process."},
        {move("P\\F", "P\\F\\G"), "Invalid operation: A node can not be moved under itself."},
        {move("P\\F", "P\\f\\V\\G"), "Invalid operation: A node can not be moved under itself."},
        {move("P", "p"), "The object already exists: A process with the new name already exists."},
        {move("P\\F", "P\\f"), "The object already exists: A node with the new name already exists."},
        {move("P\\F\\V", "P\\S"), "The object already exists: A node with the new name already exists."},
        {move("P\\F", "P\\X\\G"), "The object does not exist: Child node"},
        {move("P\\F", ""), "Out of range"},
    });
}

TEST_F(Nodes, AMoveEndsThoughTheParentsGoRoundInACircle) {
    installed.change([](Database& database) {
        const auto folder = database.findAll(rqs::classId::folder).at(0);
        auto& properties = database.objects.at(folder).properties;
        const auto variable = database.findAll(rqs::classId::monad).at(0);
        properties[rqs::property::node::parent] =
            database.objects.at(variable).properties.at(rqs::property::node::parent);
    });
    config->moveNode(local("P\\S"), local("P\\F\\S"));
    EXPECT_EQ(children("P\\F"), "V:2 S:2");
}

TEST_F(Nodes, AListingEndsThoughTheChildrenGoRoundInACircle) {
    hox::Vector<hox::OrlixURL> paths{local("kept")};
    const auto enumerate = [&](const char* path) { return [&, path] { config->EnumerateNodes(local(path), paths); }; };
    const auto listTags = [&] { config->getTagURLs(L"P", paths); };
    const auto listServers = [&] { config->getIOServerURLs(L"P", paths); };
    // The folder goes on to list, after its variable, the first object of a class.
    const auto circle = [&](const hox::Guid& classId) {
        installed.change([&](Database& database) {
            auto& folder = database.objects.at(database.findAll(rqs::classId::folder).at(0));
            auto children = folder.get<standins::store::Serial>(rqs::property::node::children);
            children.resize(1);
            children.push_back(database.findAll(classId).at(0));
            folder.set(rqs::property::node::children, children);
        });
    };
    const char* const damaged = "A stored node is its own descendant: 0x80004005";

    circle(rqs::classId::folder);
    expectFailures(
        {{enumerate("P"), damaged}, {enumerate("P\\F"), damaged}, {listTags, damaged}, {listServers, damaged}});
    EXPECT_EQ(joined(paths), R"(\\.\kept)");

    circle(rqs::classId::process);
    expectFailures({{listTags, damaged}, {listServers, damaged}});
    config->EnumerateNodes(local("P"), paths);
    EXPECT_EQ(joined(paths), R"(\\.\kept \\.\P\S \\.\P\F \\.\P\F\V)");
}

TEST_F(Nodes, ANodeLeavesTheListThatHoldsItWhereverItsParentLinkLeads) {
    addProcess(L"Q");
    installed.change([](Database& database) {
        const auto processes = database.findAll(rqs::classId::process);
        const auto monads = database.findAll(rqs::classId::monad);
        database.objects.at(database.findAll(rqs::classId::folder).at(0)).properties.erase(rqs::property::node::parent);
        database.objects.at(monads.at(1)).set(rqs::property::node::parent, std::array{processes.at(1)});
    });
    config->moveNode(local("P\\S"), local("Q\\S"));
    EXPECT_EQ(children("P"), "F:1");
    EXPECT_EQ(children("Q"), "S:2");

    config->deleteNode(local("P\\F"));
    EXPECT_EQ(children("P"), "");
    EXPECT_EQ(stored(rqs::classId::folder).size(), 0u);
}

TEST_F(Nodes, DeletionLeavesNothingOfTheSubtree) {
    config->deleteNode(local("P\\F"));
    EXPECT_EQ(children("P"), "S:2");
    EXPECT_EQ(stored(rqs::classId::monad).size(), 1u);
    config->deleteNode(local("P"));
    EXPECT_EQ(children(""), "");
    EXPECT_EQ(stored(rqs::classId::monad).size() + stored(rqs::classId::process).size(), 0u);
}

TEST_F(Nodes, AFolderReplacesAMonadButNeverAFolder) {
    expectFailures({
        {[&] { config->newFolder(L"f", local("P")); },
         "The object already exists: A folder already exists with this name."},
        {[&] { config->newFolder(L"G", local("P\\S")); },
         "Invalid argument(s): Parent node must be a folder or process."},
    });
    control().failNth(Call::GetGuid, 2);
    expectFailures({{[&] { config->newFolder(L"F", local("P")); }, "type error"}});

    config->newFolder(L"s", local("P"));
    EXPECT_EQ(children("P"), "F:1 s:1");
    EXPECT_EQ(stored(rqs::classId::monad).size(), 1u);
}

TEST_F(Nodes, AChildIsReplacedOnlyWhereNothingBeyondTheParentGoesWithIt) {
    addProcess(L"Q");
    config->newFolder(L"G", local("Q"));
    config->newFolder(L"H", local("P"));
    config->moveNode(local("P\\H"), local("P\\S\\H"));
    // F lists the process Q and itself after its variable, and H, below S, lists S.
    installed.change([](Database& database) {
        const auto listAlso = [&](standins::store::Serial parent, standins::store::Serial child) {
            auto children = database.objects.at(parent).get<standins::store::Serial>(rqs::property::node::children);
            children.push_back(child);
            database.objects.at(parent).set(rqs::property::node::children, children);
        };
        const auto folders = database.findAll(rqs::classId::folder);
        listAlso(folders.at(0), database.findAll(rqs::classId::process).at(1));
        listAlso(folders.at(0), folders.at(0));
        listAlso(folders.at(2), database.findAll(rqs::classId::monad).at(1));
    });
    const auto merge = [&](const wchar_t* name, const char* parent) {
        return [=, this] { config->mergeMonads({L"Tag"}, {name}, local(parent), {VarData()}, {}); };
    };
    expectFailures({
        {[&] { config->newFolder(L"q", local("P\\F")); }, "type error"},
        {merge(L"Q", "P\\F"), "unspecified exception"},
        {merge(L"f", "P\\F"), "unspecified exception"},
        {[&] { config->newFolder(L"s", local("P\\S\\H")); }, "A stored node is its own descendant: 0x80004005"},
        {merge(L"S", "P\\S\\H"), "unspecified exception"},
    });
    EXPECT_EQ(children(""), "P:0 Q:0");
    EXPECT_EQ(children("Q"), "G:1");
    EXPECT_EQ(children("P\\F"), "V:2 Q:0 F:1");
    EXPECT_EQ(children("P\\S\\H"), "S:2");
}

TEST_F(Nodes, BadArgumentsAreRefusedBeforeTheLock) {
    const auto acl = security::ACL::defaultList();
    const SecurityClient noLibrary{};
    hox::Vector<hox::OrlixURL> paths;
    for (const hox::OrlixURL& bad : {relative, local("")}) {
        expectRefusedOutright({
            {[&] { config->EnumerateNodes(bad, paths); },
             "Invalid argument(s): Path must be a machine relative URL with at least one component."},
            {[&] { config->deleteNode(bad); },
             "Invalid argument(s): Path must be a machine relative URL with at least one component."},
            {[&] { config->newFolder(L"G", bad); },
             "Invalid argument(s): parent must be a machine relative url with at least one component."},
            {[&] { config->newSecurity(bad, L"Guest", false, true, true, true); },
             "Invalid argument(s): path must be a machine relative URL with at least one component."},
            {[&] { config->newMonad(L"Tag", L"W", bad, {}, false); },
             "Invalid argument(s): Parent must be a machine relative URL and have at least one component."},
            {[&] { config->newConnection(bad, bad); },
             "Invalid argument(s): Source must be a machine relative URL with at least one component."},
            {[&] { config->newConnection(local("P"), bad); },
             "Invalid argument(s): Sink must be a machine relative URL with at least one component."},
        });
    }
    expectRefusedOutright({
        {[&] { config->newFolder(L"", local("P")); }, "Invalid argument(s): Folder name is empty."},
        {[&] { config->newMonad(L"Tag", L"", local("P"), {}, false); }, "Invalid argument(s): Monad name is empty."},
        {[&] {
             config->mergeMonads({L"Tag", L"Tag"}, {L"W", L""}, local("P"), {1.0, 2.0}, {});
         },
         "Invalid argument(s): Monad name is empty."},
        {[&] { config->getACL(local("")); }, "Invalid argument(s): Path must have at least one component."},
        {[&] { config->getACL(relative); }, "Invalid argument(s): Path must be machine relative or an absolute URL"},
        {[&] { config->setACL(local(""), acl); }, "Invalid argument(s): Path must have at least one component."},
        {[&] { config->setACLs(local(""), {}, {}); }, "Invalid argument(s): parent must have at least one component."},
        {[&] {
             config->setACLs(local("P"), {L"F", L"S"}, {acl});
         },
         "Invalid argument(s)"},
        {[&] { config->mergeMonads({}, {L"W"}, local("P"), {VarData()}, {}); }, "Invalid argument(s)"},
        {[&] { config->mergeMonads({L"Tag"}, {}, local("P"), {VarData()}, {}); }, "Invalid argument(s)"},
        {[&] {
             config->mergeMonads({L"Tag", L"Tag"}, {L"W", L"X"}, local("P"), {1.0, 2.0}, {acl});
         },
         "Invalid argument(s)"},
        {[&] { config->setClientUser(L"A", nullptr); }, "Invalid argument(s)"},
        {[&] { config->getAlarmUser(L"A", noLibrary); }, "Invalid argument(s)"},
    });
}

/// The security client's database, which stays loaded from one test to the next: available when this is made, and
/// again when it goes.
struct SecurityDatabase : standins::bxsec::Control {
    SecurityDatabase() { (*this)->isUnavailable = false; }
    ~SecurityDatabase() { (*this)->isUnavailable = false; }
};

TEST_F(Nodes, APrincipalsRightsReplaceThoseItHad) {
    const SecurityDatabase database;
    config->newSecurity(local("P\\S"), L"Operator", false, true, true, false);
    config->newSecurity(local("P\\S"), L"Operators", true, false, true, false);
    config->newSecurity(local("P\\S"), L"Operator", false, true, false, true);

    auto expected = security::ACL::defaultList();
    expected.aces = {{{}, standins::bxsec::users[1].id, {0x9, 0}}, {{}, standins::bxsec::groups[1].id, {0x2, 0}}};
    EXPECT_TRUE(config->getACL(local("P\\S")) == expected);

    const auto grant = [&](const wchar_t* name, bool isGroup) {
        return [=, this] { config->newSecurity(local("P"), name, isGroup, true, true, true); };
    };
    expectFailures({{grant(L"Operators", false), "The object does not exist: User"},
                    {grant(L"Operator", true), "The object does not exist: Group"}});
    database->isUnavailable = true;
    expectFailures({{grant(L"Operator", false), "The object does not exist: User"}});
    EXPECT_EQ(database->liveObjects, 0);
}

TEST_F(Nodes, AHostIsAllowedOrDeniedEverything) {
    config->setHostAccess(L"P", L"friend", true);
    config->setHostAccess(L"P", L"*", false);
    const hox::Vector<security::HostEntry> expected{{L"*", {0, 0xFFFFFFFF}}, {L"friend", {0xFFFFFFFF, 0}}};
    EXPECT_TRUE(config->getACL(local("P")).hosts == expected);
}

TEST_F(Nodes, AListIsWrittenOnlyWhenItDiffers) {
    const auto standard = security::ACL::defaultList();
    config->setACL(relative, standard);
    EXPECT_EQ(control().count(Call::Commit), 0);
    config->setACLs(local("P"), {L"F"}, {standard});
    EXPECT_EQ(control().count(Call::Commit), 1);
    EXPECT_EQ(control().writes(), 0);

    config->setACL(local("P"), aclWithHost(L"a"));
    config->setACLs(local("P"), {L"s", L"F"}, {aclWithHost(L"b"), aclWithHost(L"c")});
    expectFailures({{[&] {
                         config->setACLs(local("P"), {L"S", L"X"}, {standard, standard});
                     },
                     "The object does not exist: Child Node: X"}});
    EXPECT_TRUE(config->getACL(local("P")) == aclWithHost(L"a"));
    EXPECT_TRUE(config->getACL(local("P\\S")) == aclWithHost(L"b"));
    EXPECT_TRUE(config->getACL(hox::OrlixURL(LR"(\\P\F)")) == aclWithHost(L"c"));
}

} // namespace
} // namespace zu::vantor::tagcfg
