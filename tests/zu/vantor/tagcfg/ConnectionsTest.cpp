/*
 * Checks how a connection's sink is split into the monad that owns the connection and the path of
 * a member within it, and how connections are found again for deletion. The tests create them
 * through the configuration and then read the stored objects. No process Q is ever made here: the
 * source is kept as a path and need not exist.
 */
#include "tests/zu/vantor/tagcfg/ConfigTest.h"
#include "zu/vantor/config/rqs/Schema.h"

namespace zu::vantor::tagcfg {
namespace {

using Connections = ConfigTest;

TEST_F(Connections, OneBelongsToTheDeepestMonadOfItsSink) {
    config->moveNode(local("P\\F\\V"), local("P\\S\\V"));
    // The sink runs through S to V, so V owns the connection and a\b is left as the member. The
    // next sink stops at S and leaves no member.
    config->newConnection(local("Q\\first"), local("P\\S\\V.a\\b"));
    config->newConnection(local("Q\\second"), local("P\\S"));

    EXPECT_TRUE(describeObjectWith("=\"S\"").ends_with("EEC00008=[7] EEC0000C=[8]"));
    EXPECT_EQ(describeObjectWith("first"), R"(20C00008=[7] B8C00006="\\.\Q\first" B8C00007="a\b")");
    EXPECT_EQ(describeObjectWith("second"), R"(20C00008=[6] B8C00006="\\.\Q\second" B8C00007="")");
    config->deleteConnection(local("Q\\second"), local("P\\S"));
    EXPECT_EQ(describeObjectWith("second"), "(none)");
}

TEST_F(Connections, AMembersPathIsWhatTheSinkGoesOnToNameWhateverTheParentLinksSay) {
    installed.change([](Database& database) {
        // The fixture creates V and then S, so the second monad is S. Without its parent link, S
        // can only be reached by going down from the root.
        const auto server = database.findAll(rqs::classId::monad).at(1);
        database.objects.at(server).properties.erase(rqs::property::node::parent);
    });
    config->newConnection(local("Q\\first"), local("P\\S.a"));
    EXPECT_TRUE(describeObjectWith("first").ends_with(R"(B8C00007="a")"));
    config->deleteConnection(local("Q\\first"), local("P\\S.a"));
    EXPECT_EQ(stored(rqs::classId::connection).size(), 0u);
}

TEST_F(Connections, EqualOnesRepeatAndGoOneAtATime) {
    const auto remove = [&](const char* source, const char* sink) {
        // The returned lambda runs after `remove` has ended, so it copies the two pointers.
        return [=, this] { config->deleteConnection(local(source), local(sink)); };
    };
    config->newConnection(local("Q\\x"), local("P\\S.a"));
    config->newConnection(local("Q\\x"), local("P\\S.a"));
    expectFailures({
        {remove("Q\\y", "P\\S.a"), "Not found: Connection"},
        {remove("Q\\x", "P\\S.b"), "Not found: Connection"},
        {remove("Q\\x", "P\\F.a"), "Not found: A Monad node was not found at the given path in the database."},
    });
    // Source and sink are matched without regard to case. Each call takes away one of the two
    // equal connections, leaving 1 and then 0.
    for (const std::size_t left : {1, 0}) {
        remove("q\\X", "p\\s\\A")();
        EXPECT_EQ(stored(rqs::classId::connection).size(), left);
    }
}

} // namespace
} // namespace zu::vantor::tagcfg
