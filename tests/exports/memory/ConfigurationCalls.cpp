/*
 * Builds the table of configuration requests made while memory is short, and the store contents
 * they start from. A typical function prepares its arguments first, sends one export through the
 * `Shortage`, and packs the error and whatever came back into an `Answer`, which drops the results
 * when there is an error. populateStore runs some of the same functions through `plenty()`, so it
 * must come before the table's entries, which read, change or delete what it made. A request that
 * answers with a bare code is judged by what it leaves in the store.
 */
#include "tests/exports/memory/Calls.h"
#include "tests/support/Bytes.h"
#include "tests/support/InstalledService.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/vantor/qd/attributes/AttributeTree.h"
#include "zu/vantor/tagcfg/IConfig.h"

namespace zu::test {
namespace {

using host::String;
using host::StringArray;
using hox::OrlixURL;

// populateStore makes P with the folder F and the monad m in it, and the variable v in F. Entries
// that create something mostly use new names, such as w, n, Q or F\G.
constexpr const char* process = R"(\\localhost\P)";
constexpr const char* folder = R"(\\.\P\F)";
constexpr const char* variable = R"(\\localhost\P\F\v)";
constexpr const char* server = R"(\\localhost\P\m)";
constexpr const char* sink = R"(\\.\P\F\v.Value)";

// populateStore gives this record to `folder`, where GetACL reads it back. The SetACL entry gives
// it to `process` instead, so the same record still changes the store.
constexpr const char* hostXDenied = "29000000 02000000 01000000 1D000000 03000000 01000000 78"
                                    "10000000 03000000 00000000 FFFFFFFF";
// populateStore sets this as the client user, which GetStoredUser reads back. It sets no alarm
// user, so GetDefaultUser asks for one that was not set there.
constexpr const char* userAnn = "1D000000 2D000000 03000000 416E6E 02000000 00D2 0A000000 0C000000";

// The result is often a temporary whose handle is passed on. It lives until the end of the full
// expression, and so through the call.
String record(const char* hex) {
    return String(hox::asText(fromHex(hex)));
}

/// For an export whose last argument receives a string.
Answer textFrom(Shortage& shortage, auto* function, auto... arguments) {
    // Arguments in braces are evaluated from left to right, so the export has filled `text` before
    // text() reads it. Many functions here rely on this; in parentheses the order would be open.
    String text;
    return {shortage(function, arguments..., &text.handle), text.text()};
}

// Variables and monads.

Answer writeVariable(Shortage& shortage, const char* name, const char* description) {
    const host::PairArray fields({{"Name", name},
                                  {"Description:Description", description},
                                  {"Initial Value:Value", "2.5"},
                                  {"Network:UseBuffering", "True"},
                                  {"Network:BuffSize", "50"},
                                  {"Network:UseBinding", "True"},
                                  {"Network:URL", server},
                                  {"Alarming:Hi:Enabled", "True"},
                                  {"Alarming:Hi:Limit", "90"},
                                  {"Security:__hidden__ACL", "CAAAAAAAAAA="}});
    // The part of a field before its first colon is one of these pages: "Network:URL" belongs to
    // "Network". "Name" has no colon and no page.
    const StringArray pages({"Network", "Initial Value", "Alarming", "Security", "Description"});
    return shortage.withCluster(EXPORT(zu_vantor_qd_WriteVariableConfigG), R"(\\localhost\P\F)", fields.handle,
                                pages.handle, host::Variant(0.0f).get());
}

Answer readVariable(Shortage& shortage) {
    // These handles are passed by value, not by address as in listProcesses, so the objects must
    // exist before the call for the export to fill them.
    const host::PairArray fields;
    const StringArray pages;
    const host::Variant type;
    return {shortage(EXPORT(zu_vantor_qd_ReadVariableConfig2), variable, fields.handle, pages.handle, type.get()),
            fields.pairs(), pages.texts(), type.flex()};
}

Answer newMonad(Shortage& shortage, const char* monadName) {
    // A variant with the attribute a = "hi".
    String data = record("00000027 0004 0000 00000001 00000001 61 00000016 0008 0030 FFFF FFFF 00000002 6869 00000000");
    String className("Simulator");
    String name(monadName);
    // `descriptor` owns the handle and frees it on return. `type` is a copy, needed because the
    // export takes the address of a handle.
    const hox::Owned<TypeDescriptorHandle, DSDisposeHandle> descriptor(static_cast<TypeDescriptorHandle>(DSNewHClr(8)));
    TypeDescriptorHandle type = descriptor.get();
    (*type)->count = 2;
    std::ranges::copy(std::array<std::uint16_t, 2>{4, 0x53}, (*type)->elements);
    return shortage(EXPORT(zu_vantor_qd_NewMonadG), &className.handle, &name.handle, process, &type, &data.handle);
}

Answer writeMonads(Shortage& shortage) {
    // One set of attributes serves both monads. Flattening the double and building the lists
    // happens before memory runs out, so a refusal can only hit the export.
    const vantor::qd::TypedAttributes attributes{{"a.b", VarData(1.0).convertedTo(VarData::Kind::Flex).getFlexData()}};
    return shortage(EXPORT(zu_vantor_qd_WriteMultipleMonadsConfig), {L"Simulator", L"Simulator"}, {L"m", L"F"},
                    OrlixURL(LR"(\\.\P)"), {attributes, attributes});
}

Answer readMonad(Shortage& shortage) {
    host::Variant attributes;
    return {shortage.withCluster(EXPORT(zu_vantor_qd_GetMonadAttribsG), server, attributes.address()),
            attributes.flex()};
}

// Nodes, processes and projects.

Answer browse(Shortage& shortage) {
    const host::NodeList list;
    return {shortage.withCluster(EXPORT(BrowseNode), process, list.handle), list.nodes()};
}

Answer enumerate(Shortage& shortage) {
    hox::Vector<OrlixURL> nodes;
    const std::int32_t error = shortage(EXPORT(zu_vantor_qd_EnumerateNodes), process, &nodes);
    // The URLs are turned into text after the call, when requests succeed again. After an error
    // this text is dropped.
    std::vector<std::wstring> paths;
    for (const OrlixURL& node : nodes) paths.emplace_back(node.toString().view());
    return {error, paths};
}

Answer newProcess(Shortage& shortage, const char* machine, const char* name) {
    return shortage(EXPORT(zu_vantor_qd_NewProcessG), machine, name, 0, 1, "a1", "a3", "a2", 1.5, 1, "b1", "b3", "b2",
                    7);
}

Answer listProcesses(Shortage& shortage) {
    StringArray names;
    // "far" has a process because populateStore makes a P there too.
    return {shortage(EXPORT(zu_vantor_qd_GetProcessList), "far", &names.handle, 0), names.texts()};
}

Answer newProject(Shortage& shortage, const char* name) {
    return shortage.withCluster(EXPORT(NewProject), name, 1, "first", "third", "second");
}

// Classes.

Answer listCategories(Shortage& shortage) {
    StringArray categories;
    return {shortage(EXPORT(zu_vantor_qd_GetClassCategories), "Simulator", &categories.handle), categories.texts()};
}

Answer listClasses(Shortage& shortage) {
    StringArray names;
    return {shortage.withCluster(EXPORT(GetClassNamesByHost), "far", &names.handle), names.texts()};
}

Answer verifyClass(Shortage& shortage) {
    std::uint8_t available = 0;
    return {shortage(EXPORT(zu_vantor_qd_VerifyClassAvailability), "Tag", "far", &available), available};
}

// Service, interfaces and URLs.

Answer startService(Shortage& shortage) {
    // The service is made anew for each call and goes away on return, after isRunning() has been
    // read.
    const InstalledService service;
    return {shortage(EXPORT(zu_vantor_qd_StartLocalService)), service.isRunning()};
}

Answer stopService(Shortage& shortage) {
    const InstalledService service;
    // Starting happens with enough memory, so the shortage strikes stopping alone.
    EXPECT_EQ(EXPORT(zu_vantor_qd_StartLocalService)(), 0);
    return {shortage(EXPORT(zu_vantor_qd_StopLocalService)), service.isStopped()};
}

Answer getInterface(Shortage& shortage, auto* get, auto... machine) {
    // The library is not started up when a call begins, so this function starts it and cleans up
    // again before it returns.
    EXPORT(zu_vantor_qd_Startup)();
    const auto* const config = shortage(get, machine...);
    // The second request has enough memory. After a success it must give the same pointer; after a
    // failure the comparison is false but dropped along with the other results.
    const bool staysTheSame = config == get(machine...);
    EXPORT(zu_vantor_qd_Cleanup)();
    return {errorUnless(config), staysTheSame};
}

/// False with a text is the answer for what is no URL, and so no error.
Answer convertURL(Shortage& shortage, auto* convert, const char* url) {
    // True gives error 0. False with a text gives error 0 and the result false. False with a null
    // handle gives error 2.
    String text;
    const bool isConverted = shortage(convert, url, &text.handle);
    return {errorUnless(isConverted || text.handle), isConverted, text.text()};
}

Answer parseURL(Shortage& shortage) {
    String text;
    String machine;
    StringArray path;
    const std::int32_t result =
        shortage(EXPORT(zu_vantor_qd_ParseMonadURL), variable, &text.handle, &machine.handle, &path.handle, 1, 0);
    // Only the result 3 counts as a failure and becomes error 2. Any other result is part of the
    // answer and must match the one given with enough memory.
    return {errorUnless(result != 3), result, text.text(), machine.text(), path.texts()};
}

} // namespace

// The list is evaluated in order, and the order matters: P must exist before F and m can go into
// it, F before v, and both m and v before the connection between them. The whole list is made
// before the first check, so a failed step does not stop the later ones.
void populateStore() {
    for (const Answer& answer : {
             newProject(plenty(), "Plant"),
             newProcess(plenty(), "", "P"),
             newProcess(plenty(), "far", "P"),
             Answer(EXPORT(zu_vantor_qd_NewRecursiveFolders)("F", process)),
             newMonad(plenty(), "m"),
             writeVariable(plenty(), "v", "as it was"),
             Answer(plenty().withCluster(EXPORT(MakeConnection), R"(\\.\P\m.old)", sink)),
             Answer(EXPORT(zu_vantor_qd_SetACL)(folder, record(hostXDenied).handle)),
             Answer(EXPORT(zu_vantor_qd_SetClientUser)(record(userAnn).handle)),
         }) {
        EXPECT_EQ(answer.error, 0);
    }
}

// The names become parts of test names, so they must be unique within this table and consist of
// letters, digits and underscores. The lambdas capture nothing, since `make` is a plain function
// pointer. A new entry must return a result or change the store, or SetUp rejects it.
std::vector<Call> configurationCalls() {
    // clang-format off
    return {
        {"NewVariable", [](Shortage& s) { return writeVariable(s, "w", "new"); }},
        {"ChangeVariable", [](Shortage& s) { return writeVariable(s, "v", "changed"); }},
        {"ReadVariable", readVariable},
        {"NewMonad", [](Shortage& s) { return newMonad(s, "n"); }},
        {"WriteMonads", writeMonads},
        {"ReadMonad", readMonad},
        {"GetMonadClass", [](Shortage& s) { return textFrom(s, EXPORT(zu_vantor_qd_GetMonadClass), server); }},
        {"Browse", browse},
        {"Enumerate", enumerate},
        {"NewFolder", [](Shortage& s) -> Answer { return s.withCluster(EXPORT(NewFolder), "m", process); }},
        {"NewFolders", [](Shortage& s) -> Answer {
            // F exists already and G does not, so the export meets both cases on one path.
            return s(EXPORT(zu_vantor_qd_NewRecursiveFolders), R"(F\G)", process); }},
        {"DeleteNode", [](Shortage& s) -> Answer { return s(EXPORT(zu_vantor_qd_DeleteNode), process); }},
        {"NewProcess", [](Shortage& s) { return newProcess(s, "", "Q"); }},
        {"StartRemoteProcess", [](Shortage& s) -> Answer { return s(EXPORT(zu_vantor_qd_StartProcess), "far", "P"); }},
        {"ListProcesses", listProcesses},
        {"NewProject", [](Shortage& s) { return newProject(s, "Other"); }},
        {"GetACL", [](Shortage& s) { return textFrom(s, EXPORT(zu_vantor_qd_GetACL), folder); }},
        {"SetACL", [](Shortage& s) -> Answer {
            // The string that owns the handle is made before `s` is called, outside the shortage.
            return s(EXPORT(zu_vantor_qd_SetACL), process, record(hostXDenied).handle); }},
        {"GetStoredUser", [](Shortage& s) { return textFrom(s, EXPORT(zu_vantor_qd_GetClientUser)); }},
        {"GetDefaultUser", [](Shortage& s) { return textFrom(s, EXPORT(zu_vantor_qd_GetAlarmUser)); }},
        {"SetUser", [](Shortage& s) -> Answer { return s(EXPORT(zu_vantor_qd_SetAlarmUser), record(userAnn).handle); }},
        {"MakeConnection", [](Shortage& s) -> Answer {
            return s.withCluster(EXPORT(MakeConnection), R"(\\.\P\m.new)", R"(\\.\P\m.Input)"); }},
        {"DeleteConnection", [](Shortage& s) -> Answer {
            // Both ends must match the connection made in populateStore, or there would be nothing
            // to delete.
            return s.withCluster(EXPORT(DeleteConnection), R"(\\.\P\m.old)", sink); }},
        {"ListCategories", listCategories},
        {"ListClasses", listClasses},
        {"VerifyClass", verifyClass},
        {"StartService", startService},
        {"StopService", stopService},
        {"GetLocalInterface", [](Shortage& s) { return getInterface(s, EXPORT(zu_vantor_qd_GetLocalIConfig)); }},
        {"GetRemoteInterface", [](Shortage& s) {
            return getInterface(s, EXPORT(zu_vantor_qd_GetRemoteIConfig), L"far"); }},
        {"URLToPath", [](Shortage& s) {
            // The %20 is an escaped space, so the conversion has something to decode.
            return convertURL(s, EXPORT(zu_vantor_qd_DynamicURLToOrlixURL), "zu.var.qmb://plant/P/a%20b"); }},
        {"PathToURL", [](Shortage& s) { return convertURL(s, EXPORT(zu_vantor_qd_OrlixURLToDynamicURL), variable); }},
        {"ParseURL", parseURL},
    };
    // clang-format on
}

} // namespace zu::test
