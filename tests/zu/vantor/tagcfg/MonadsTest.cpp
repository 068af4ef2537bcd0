#include "standins/monads/Monads.h"
#include "tests/zu/vantor/tagcfg/ConfigTest.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/vantor/BadAttribute.h"
#include "zu/vantor/config/rqs/Monad.h"
#include "zu/vantor/config/rqs/Schema.h"
#include "zu/vantor/tagcfg/ClassLibraries.h"
#include "zu/vantor/tagcfg/Transaction.h"

#include <cmath>

namespace zu::vantor::tagcfg {
namespace {

namespace monads = standins::monads;

class Monads : public ConfigTest {
protected:
    ~Monads() override {
        EXPECT_EQ(tag->loaded + simulator->loaded, 0);
        EXPECT_EQ(tag->liveObjects + simulator->liveObjects, 0);
    }

    bool holds(const char* path, const VarData& attributes) {
        return config->getMonadAttributes(local(path)).compare(attributes) == 0;
    }

    /// Every operation that consults the library of variables fails in the same way.
    void expectLibraryFailure(std::uint32_t code, const char* message) {
        const std::function<void()> calls[]{
            [&] { config->newMonad(L"Tag", L"W", local("P"), one, false); },
            [&] { config->modifyMonad(local("P\\F\\V"), one, true); },
            [&] {
                config->mergeMonads({L"Simulator", L"Tag"}, {L"W", L"X"}, local("P"), {one, one}, {});
            },
        };
        for (const auto& call : calls) {
            EXPECT_EQ(codeOf(call), code) << message;
            expectFailures({{call, message}});
        }
    }

    const monads::Control tag{L"Tag"};
    const monads::Control simulator{L"Simulator"};
    const VarData one = dictionary({{100.0, 1.0}});
    const VarData two = dictionary({{100.0, 2.0}});
};

TEST_F(Monads, OverwritingKeepsTheListAndTheConnections) {
    config->setACL(local("P\\S"), aclWithHost(L"kept"));
    config->newConnection(local("Q\\x"), local("P\\S.a"));
    config->newMonad(L"Tag", L"s", local("P"), two, true);

    EXPECT_EQ(children("P"), "F:1 S:2");
    EXPECT_EQ(config->getMonadClass(local("P\\S")), L"Tag");
    EXPECT_TRUE(holds("P\\S", two));
    EXPECT_TRUE(config->getACL(local("P\\S")) == aclWithHost(L"kept"));
    EXPECT_NO_THROW(config->deleteConnection(local("Q\\x"), local("P\\S.a")));
}

TEST_F(Monads, ANodeOfTheWrongKindIsRefused) {
    expectFailures({
        {[&] { config->newMonad(L"Tag", L"S", local("P"), one, false); }, "The object already exists"},
        {[&] { config->newMonad(L"Tag", L"F", local("P"), one, true); }, "The object already exists"},
        {[&] { config->newMonad(L"Tag", L"W", local("P\\S"), one, true); },
         "Invalid argument(s): Parnet must be a folder or a process."},
        {[&] { config->mergeMonads({}, {}, local("P\\S"), {}, {}); },
         "Invalid argument(s): Parent must be a folder or process"},
        {[&] { config->modifyMonad(local("P\\F"), one, true); },
         "The object does not exist: An I/O Server was not found at the specified path"},
        {[&] { config->getMonadAttributes(local("P\\F")); },
         "The object does not exist: An I/O Server does not exists at the specified path"},
        {[&] { config->getMonadClass(local("P")); },
         "The object does not exist: An I/O Server does not exist at the specified path"},
    });
}

TEST_F(Monads, AClassMustBeRegisteredAndItsLibraryThere) {
    installed.change([](Database& database) {
        for (const auto serial : database.findAll(rqs::classId::monadClass)) database.objects.erase(serial);
        database.registerClass(L"Lost", L"Lost.mnd");
    });
    const char* const unregistered = "Class not found: This monad class was not found in the database.";
    expectFailures({
        {[&] { config->newMonad(L"Tag", L"W", local("P"), one, false); }, unregistered},
        {[&] { config->modifyMonad(local("P\\S"), one, true); }, unregistered},
    });
    const auto merge = [&](const wchar_t* name) { config->mergeMonads({name}, {L"W"}, local("P"), {one}, {}); };
    EXPECT_EQ(codeOf([&] { merge(L"tag"); }), 0x8ABC7022);
    EXPECT_EQ(codeOf([&] { merge(L"Simulator"); }), 0x8ABC8002);
    EXPECT_THROW(merge(L"Lost"), HOXExceptionCopy);
    EXPECT_THROW(config->newMonad(L"Lost", L"W", local("P"), one, false), hox::osdep::WinError);
}

TEST_F(Monads, WhatALibraryThrowsOutlivesItAsACopy) {
    for (const auto call : {monads::Call::FindClass, monads::Call::Validate}) {
        tag->failingCall = call;
        tag->failure = monads::Failure::Foundation;
        expectLibraryFailure(0x8ABCF00D, "unspecified exception");
        tag->failure = monads::Failure::Standard;
        expectLibraryFailure(0x80004005, "Unexpected Error: class library failure");
        tag->failure = monads::Failure::OutOfMemory;
        expectLibraryFailure(2, "std::bad_alloc");
        tag->failure = monads::Failure::Foreign;
        expectLibraryFailure(0x80004005, "Unexpected Error: std::bad_exception");
    }
}

TEST_F(Monads, OfALibrarysRefusalOnlyTheCodeComesOut) {
    tag->refusesEverything = true;
    expectLibraryFailure(1077, "unspecified exception");
    tag->hasNoClass = true;
    expectLibraryFailure(0x8ABC7022, "Class not found: This monad class was not found in its library.");

    simulator->forbidsInstances = true;
    EXPECT_EQ(codeOf([&] { config->newMonad(L"Simulator", L"W", local("P"), one, false); }), 0x8ABC700E);
    EXPECT_EQ(codeOf([&] { config->mergeMonads({L"Simulator"}, {L"S"}, local("P"), {one}, {}); }), 0x8ABC700E);
    EXPECT_NO_THROW(config->modifyMonad(local("P\\S"), one, true));
}

TEST_F(Monads, ARefusalNamesTheAttributeAndTheReason) {
    tag->refusesEverything = true;
    const MonadLibrary library(L"Tag.mnd");
    EXPECT_EQ(test::messageOf<BadAttribute>([&] { ThrowIfAttributesInvalid(*getClass(library, L"Tag"), one); }),
              "Invalid attributes were supplied to a Monad or Monad class: Any.Thing:  refused");
}

TEST_F(Monads, ModifyingMergesDictionaryByDictionaryOrReplaces) {
    const VarData page = dictionary({{400.0, true}});
    const VarData change = dictionary({{112.0, dictionary({{401.0, false}})}, {113.0, 5.0}, {114.0, page}});
    config->modifyMonad(local("P\\S"), dictionary({{100.0, 1.0}, {112.0, page}, {113.0, page}, {114.0, 6.0}}), true);

    config->modifyMonad(local("P\\S"), change, false);
    EXPECT_TRUE(holds(
        "P\\S",
        dictionary({{100.0, 1.0}, {112.0, dictionary({{400.0, true}, {401.0, false}})}, {113.0, 5.0}, {114.0, page}})));
    config->modifyMonad(local("P\\S"), change, true);
    config->modifyMonad(local("P\\S"), 1.0, false);
    EXPECT_TRUE(holds("P\\S", change));
}

TEST_F(Monads, MergingIntoASetThatIsNoDictionaryLosesNeitherSide) {
    const auto store = [&](const VarData& set) {
        rqs::Configuration session;
        Transaction transaction(session);
        rqs::Monad(rqs::Vantor(session.getVantor()).getNode(local("P\\S"))).setAttributes(set);
        transaction.commit();
    };
    store(VarData());
    config->modifyMonad(local("P\\S"), one, false);
    EXPECT_TRUE(holds("P\\S", one));

    store(L"text");
    expectFailures({{[&] { config->modifyMonad(local("P\\S"), one, false); },
                     "Invalid operation: The stored attributes are not a dictionary to merge into."}});
}

TEST_F(Monads, ABatchReplacesChildrenOfAnotherKindOrClassInOneWriteOfTheList) {
    config->newConnection(local("Q\\x"), local("P\\S.a"));
    control().resetCounts();
    config->mergeMonads({L"Simulator", L"Tag", L"Tag", L"Tag", L"TAG"}, {L"W", L"f", L"s", L"w", L"F"}, local("P"),
                        {one, one, one, two, two}, {});

    EXPECT_EQ(control().count(Call::SetReferenceArray), 1);
    EXPECT_EQ(tag->loads, 1);
    EXPECT_EQ(simulator->loads, 1);
    hox::Vector<hox::OrlixURL> paths;
    config->EnumerateNodes(local("P"), paths);
    EXPECT_EQ(joined(paths), R"(\\.\P\w \\.\P\s \\.\P\f)");
    EXPECT_TRUE(holds("P\\F", two) && holds("P\\S", one) && holds("P\\W", two));
    EXPECT_EQ(stored(rqs::classId::monad).size(), 3u);
    EXPECT_EQ(stored(rqs::classId::folder).size() + stored(rqs::classId::connection).size(), 0u);
}

TEST_F(Monads, ABatchLeavesNoReferenceToAChildThatItReplaced) {
    const auto listOfP = [&](Database & database) -> auto& {
        return database.objects.at(database.findAll(rqs::classId::process).at(0));
    };
    installed.change([&](Database& database) {
        auto children = listOfP(database).get<standins::store::Serial>(rqs::property::node::children);
        children.push_back(children.back());
        listOfP(database).set(rqs::property::node::children, children);
    });
    config->mergeMonads({L"Tag"}, {L"S"}, local("P"), {one}, {});

    Database database = installed.committed();
    for (const auto serial : listOfP(database).get<standins::store::Serial>(rqs::property::node::children)) {
        EXPECT_TRUE(database.objects.contains(serial)) << serial;
    }
    EXPECT_EQ(children("P"), "F:1 S:2");
    EXPECT_EQ(config->getMonadClass(local("P\\S")), L"Tag");
}

TEST_F(Monads, ABatchWritesOnlyWhatDiffers) {
    const auto writesOf = [&](const VarData& prototype, const hox::Vector<security::ACL>& acls) {
        control().resetCounts();
        config->mergeMonads({L"Tag"}, {L"W"}, local("P"), {dictionary({{10.0, 2.0}, {104.0, prototype}})}, acls);
        EXPECT_EQ(control().count(Call::Commit), 1);
        return control().writes();
    };
    writesOf(1.0, {aclWithHost(L"a")});
    EXPECT_EQ(writesOf(1.0, {aclWithHost(L"a")}), 0);
    EXPECT_EQ(writesOf(1.0, {}), 0);
    EXPECT_EQ(writesOf(1.0, {aclWithHost(L"b")}), 1);
    EXPECT_TRUE(config->getACL(local("P\\W")) == aclWithHost(L"b"));

    // Each of these compares equal to the one before it.
    for (const VarData& prototype :
         {VarData(1.0, VarData::Tag::Int32), VarData(1.0), VarData(std::nan("")), VarData(2.0)}) {
        EXPECT_EQ(writesOf(prototype, {}), 1);
        EXPECT_EQ(writesOf(prototype, {}), 0);
    }
}

} // namespace
} // namespace zu::vantor::tagcfg
