#include "tests/exports/config/PopulatedConfigTest.h"
#include "tests/support/TaskAllocations.h"

#include <windows.h>

namespace zu::test {
namespace {

using NodeExports = PopulatedConfigTest;
using host::Nodes;

TEST_F(NodeExports, BrowsingGivesKindsAndQuotedNames) {
    addProcess("Q");
    for (const char* machine : {R"(\\.)", R"(\\.\)", R"(\\localhost)", R"(\\127.0.0.1)"}) {
        EXPECT_EQ(children(machine), (Nodes{{0, "P"}, {0, "Q"}}));
    }
    EXPECT_EQ(children(R"(\\localhost\p)"), (Nodes{{1, "F"}}));
    EXPECT_EQ(children(R"(\\.\P\F)"), (Nodes{{2, "'a.b'"}}));
    EXPECT_EQ(children(R"(\\.\Q)"), Nodes());
    EXPECT_EQ(GetModuleHandleW(L"rqs.dll"), nullptr);
}

TEST_F(NodeExports, ABadPathGivesItsCodeAndChangesNothing) {
    const std::string before = stored();
    const std::pair<const char*, std::int32_t> cases[] = {
        {R"(P\F)", invalidArgument},  {R"(\P\F)", invalidArgument}, {nullptr, invalidArgument},
        {R"(\\.\P\'F)", syntaxError}, {R"(\\.\P\none)", notFound},  {R"(\\192.0.2.9\P)", unreachable},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url ? url : "null");
        const host::NodeList list;
        hox::Vector<hox::OrlixURL> nodes;
        EXPECT_EQ(withCluster(BrowseNode, url, list.handle), (Outcome{expected, "zu_vantor_qd_BrowseNode"}));
        EXPECT_EQ(list.nodes(), Nodes());
        EXPECT_EQ(withCluster(NewFolder, "G", url), (Outcome{expected, "zu_vantor_qd_newFolder"}));
        EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders("G", url), expected);
        EXPECT_EQ(zu_vantor_qd_EnumerateNodes(url, &nodes), expected);
        EXPECT_EQ(zu_vantor_qd_DeleteNode(url), expected);
        EXPECT_FALSE(zu_vantor_qd_IsEmptyProcessOrFolder(url));
    }
    EXPECT_EQ(stored(), before);
}

TEST_F(NodeExports, BrowsingLeavesOnlyFilledElementsWhenTheHostRunsOut) {
    addProcess("Q");
    const Nodes filled[] = {{}, {}, {{0, "P"}}};
    for (int failing = 1; const Nodes& expected : filled) {
        const host::NodeList list;
        host::failNthAllocation(failing++);
        EXPECT_EQ(withCluster(BrowseNode, R"(\\.\)", list.handle),
                  (Outcome{code(0x8ABC7017), "zu_vantor_qd_BrowseNode"}));
        EXPECT_EQ(list.nodes(), expected);
    }
}

TEST_F(NodeExports, EnumeratingAppendsWholeSubtrees) {
    hox::Vector<hox::OrlixURL> nodes{hox::OrlixURL(L"kept")};
    EXPECT_EQ(zu_vantor_qd_EnumerateNodes(R"(\\localhost\P)", &nodes), 0);
    EXPECT_EQ(zu_vantor_qd_EnumerateNodes(R"(\\localhost)", &nodes), invalidArgument);

    std::vector<std::wstring> texts;
    for (const hox::OrlixURL& node : nodes) texts.emplace_back(node.toString().view());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"kept", LR"(\\.\P\F)", LR"(\\.\P\F\'a.b')"}));
}

TEST_F(NodeExports, AnAbsolutePathChoosesTheMachine) {
    const std::string local = stored();
    addProcess("P", "far");
    EXPECT_TRUE(zu_vantor_qd_IsEmptyProcessOrFolder(R"(\\far\P)"));
    EXPECT_EQ(withCluster(NewFolder, "x.y", R"(\\far\P)"), Outcome());
    EXPECT_FALSE(zu_vantor_qd_IsEmptyProcessOrFolder(R"(\\far\P)"));
    EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders(R"(F\G)", R"(\\far\P)"), 0);
    EXPECT_EQ(children(R"(\\far\P\F)"), (Nodes{{1, "G"}}));
    EXPECT_EQ(zu_vantor_qd_DeleteNode(R"(\\far\P\F)"), 0);
    EXPECT_EQ(children(R"(\\far\P)"), (Nodes{{1, "'x.y'"}}));
    EXPECT_EQ(stored(), local);
}

TEST_F(NodeExports, AFolderNeedsAProcessAndAFreeName) {
    store::control().resetCounts();
    for (const char* machine : {R"(\\.\)", R"(\\far)", R"(\\)"}) {
        EXPECT_EQ(withCluster(NewFolder, "G", machine), (Outcome{invalidArgument, "zu_vantor_qd_newFolder"}));
    }
    EXPECT_EQ(store::control().calls(), 0);
    EXPECT_EQ(withCluster(NewFolder, "f", R"(\\.\P)"), (Outcome{code(0x8ABC7009), "zu_vantor_qd_newFolder"}));
}

TEST_F(NodeExports, AFolderThatRunsOutOfMemoryNamesItsOtherSource) {
    TaskAllocations allocations;
    allocations.failNth(1);
    EXPECT_EQ(withCluster(NewFolder, "G", R"(\\.\P)"), (Outcome{2, "zu_vantor_qd_NewFolder"}));
}

TEST_F(NodeExports, RecursiveFoldersKeepTheLevelsThatExist) {
    EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders(R"(F\B\C)", R"(\\.\P)"), 0);
    EXPECT_EQ(children(R"(\\.\P\F)"), (Nodes{{2, "'a.b'"}, {1, "B"}}));
    EXPECT_EQ(children(R"(\\.\P\F\B)"), (Nodes{{1, "C"}}));

    const std::string before = stored();
    EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders(R"(F\B\C)", R"(\\localhost\P)"), 0);
    EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders(R"(\G)", R"(\\.\P)"), 1);
    EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders(R"(..\G)", R"(\\.\P\F)"), syntaxError);
    EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders("'G", R"(\\.\P)"), syntaxError);
    EXPECT_EQ(stored(), before);
}

} // namespace
} // namespace zu::test
