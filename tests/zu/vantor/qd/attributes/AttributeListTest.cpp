/*
 * Checks a list of named attributes that keeps duplicates and their order, and a builder that
 * turns dotted attribute names into a nested tree. The tree is compared through its spelled-out
 * text.
 */
#include "zu/vantor/qd/attributes/AttributeList.h"

#include "tests/support/Expect.h"
#include "tests/support/HostTest.h"
#include "tests/zu/vantor/qd/attributes/Spelling.h"
#include "zu/vantor/qd/attributes/AttributeTree.h"

namespace zu::test {
namespace {

using namespace vantor::qd;
using AttributeLists = HostTest;

TEST_F(AttributeLists, KeepDuplicatesAndServeTheFirstInAnyCase) {
    host::PairArray pairs({{"Name", "first"}, {"NAME", "second"}});
    AttributeList list(pairs.handle);
    EXPECT_EQ(list.find("nAmE").view(), "first");
    EXPECT_EQ(messageOf<hox::exception::NotFound2>([&] { list.find("Other"); }), "Not found: Other");

    // Only the first match changes, and it keeps its stored spelling, Name; a name that is not
    // found is appended.
    list.set("name", "changed");
    list.set("Other", "added");
    list.copyTo(&pairs.handle);
    EXPECT_EQ(pairs.pairs(), (host::Pairs{{"Name", "changed"}, {"NAME", "second"}, {"Other", "added"}}));

    EXPECT_TRUE(AttributeList(AttributePairArrayHandle{}).empty());
}

hox::FlexData flex(const VarData& value) {
    return value.convertedTo(VarData::Kind::Flex).getFlexData();
}

TEST(AttributeTree, NestsByDotsAndLetsTheLaterAttributeWin) {
    // An empty part between or after dots is a key of its own: a..b nests b under an empty key.
    // When a and a.b both occur, the later one replaces a value by a branch or a branch by a
    // value.
    const std::pair<TypedAttributes, const char*> cases[] = {
        {{}, "{}"},
        {{{"S.Type", flex("x")}, {"S.Min", flex(1.0)}}, R"({L"S":{L"Min":1 L"Type":L"x"}})"},
        {{{"a..b", flex(true)}, {"c.", flex(2.0)}}, R"({L"a":{L"":{L"b":true}} L"c":{L"":2}})"},
        {{{"a.b", flex(1.0)}, {"a", flex(2.0)}}, R"({L"a":2})"},
        {{{"a", flex(2.0)}, {"a.b", flex(1.0)}}, R"({L"a":{L"b":1}})"},
        {{{"wide", hox::FlexData(std::int64_t{5})}}, R"({L"wide":flex 400})"},
    };
    for (const auto& [attributes, tree] : cases) EXPECT_EQ(spell(BuildAttributeTree(attributes)), tree);
}

} // namespace
} // namespace zu::test
