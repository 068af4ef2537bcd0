#pragma once

#include "tests/exports/config/ConfigExportTest.h"
#include "zu/vantor/tagcfg/IConfig.h"

namespace zu::test {

/// What an export returned, or what it left in its error cluster.
struct Outcome {
    std::int32_t code = 0;
    std::string source{};

    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out) {
        *out << std::hex << outcome.code << " from \"" << outcome.source << '"';
    }
};

/// Calls an export that ends with an error cluster.
Outcome withCluster(auto* function, auto... arguments) {
    host::Error error;
    function(arguments..., &error);
    EXPECT_EQ(error.status, error.code != 0);
    return {error.code, error.sourceText()};
}

/// This machine has the process P, with the folder F and in it the variable "a.b". The library is not started up.
class PopulatedConfigTest : public ConfigExportTest {
protected:
    PopulatedConfigTest() {
        addProcess("P");
        EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders("F", R"(\\.\P)"), 0);
        localConfig()->newMonad(L"Tag", L"a.b", hox::OrlixURL(LR"(\\.\P\F)"), VarData::makeDictionary(), false);
    }

    /// For what no export can set or read.
    static hox::RefPtr<vantor::tagcfg::IConfig> localConfig() {
        zu_vantor_qd_Startup();
        hox::RefPtr config(zu_vantor_qd_GetLocalIConfig());
        zu_vantor_qd_Cleanup();
        return config;
    }

    static host::Nodes children(const std::string& url) {
        const host::NodeList list;
        EXPECT_EQ(withCluster(BrowseNode, url.c_str(), list.handle), Outcome()) << url;
        return list.nodes();
    }

    /// The one object of a class in this machine's store.
    store::Record only(const hox::Guid& classId) const {
        const store::Database database = installed.committed();
        const auto found = database.findAll(classId);
        EXPECT_EQ(found.size(), 1u);
        return database.objects.at(found.at(0));
    }

    static std::wstring textOf(const store::Record& record, std::uint32_t property) {
        const auto characters = record.get<wchar_t>(property);
        return {characters.begin(), characters.end()};
    }

    static constexpr std::int32_t syntaxError = code(0x8ABC7004);
    static constexpr std::int32_t notFound = code(0x8ABC700A);
    static constexpr std::int32_t invalidArgument = code(0x8ABC700F);
    /// The store's answer for the machine 192.0.2.9, which has none.
    static constexpr std::int32_t unreachable = code(0x800706BA);
};

} // namespace zu::test
