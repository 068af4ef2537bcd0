/*
 * Gives C callers entry points that create processes and a project, start and stop processes, and
 * list them in a tag configuration. Process creation is a chain: zu_vantor_qd_NewProcessG turns C
 * texts into String, zu_vantor_qd_NewProcess adds a default VarData as attributes,
 * zu_vantor_qd_NewProcess2 refuses reserved names, and zu_vantor_qd_NewReservedProcess opens the
 * machine and creates the process. No state is kept between calls, as each obtains its own
 * configuration object. Failures leave as a result code or, in NewProject, through the error
 * cluster, because an exception must not get out of these noexcept functions.
 */
#include "zu/hox/qd/HostArray.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/ReservedProcess.h"
#include "zu_vantor_qd_cpp.h"

#include <algorithm>

namespace zu::vantor::qd {
namespace {

using hox::String;
using hox::WString;

// Takes its texts in the order of the fields, whereas the exports receive the third text before
// the second. All have the same type, so the compiler cannot notice a swap, and callers must match
// the arguments by name.
tagcfg::StringTriple tripleOf(const String& first, const String& second, const String& third) {
    tagcfg::StringTriple triple;
    triple.first = WString(first);
    triple.second = WString(second);
    triple.third = WString(third);
    return triple;
}

// Converting the texts and opening the machine happen inside the lambda, so that a failure there
// becomes a code as well. Outside it, an exception would end the process.
std::int32_t setRunning(const char* machine, const char* process, bool running) noexcept {
    return resultCode([&] { openMachine(WString(machine))->setProcessRunning(WString(process), running); });
}

// Returns the names in the order of the configuration's list. With runningOnly the state is asked
// for one name at a time after the list was taken, so the result is no snapshot: a process that
// stops in between is judged at its own query.
hox::Vector<WString> processesOf(tagcfg::IConfig& config, bool runningOnly) {
    hox::Vector<WString> names;
    config.getProcessList(names);
    if (runningOnly) {
        const auto isStopped = [&](const WString& name) { return !config.getProcessRunning(name); };
        // remove_if only moves the kept names to the front, and erase cuts off what is left
        // behind. With A, B and C, of which B is stopped, A and C move up and the last place is
        // erased.
        names.erase(std::remove_if(names.begin(), names.end(), isStopped), names.end());
    }
    return names;
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor;
using namespace zu::vantor::qd;

// Does not test the name, so this is the way to create a process with a reserved name.
extern "C" std::int32_t zu_vantor_qd_NewReservedProcess(const String& machine, const String& name, std::uint8_t running,
                                                        std::uint8_t flagA, const String& databaseA1,
                                                        const String& databaseA3, const String& databaseA2, double time,
                                                        std::uint8_t flagB, const String& databaseB1,
                                                        const String& databaseB3, const String& databaseB2,
                                                        std::uint32_t number, const VarData& attributes) noexcept {
    return resultCode([&] {
        constexpr bool overwrite = true;
        // The signature has the texts as 1, 3, 2, and this call puts them back as 1, 2, 3. The
        // same holds for databaseB.
        const auto databaseA = tripleOf(databaseA1, databaseA2, databaseA3);
        const auto databaseB = tripleOf(databaseB1, databaseB2, databaseB3);
        const ConfigPtr config = openMachine(WString(machine));
        // The flags come as bytes, and any value but 0 counts as true, so 255 means the same as 1.
        config->newReservedProcess(WString(name), running != 0, flagA != 0, databaseA, flagB != 0, databaseB,
                                   hox::AbsTime::fromDouble(time), number, attributes, overwrite);
    });
}

extern "C" std::int32_t zu_vantor_qd_NewProcess2(const String& machine, const String& name, std::uint8_t running,
                                                 std::uint8_t flagA, const String& databaseA1, const String& databaseA3,
                                                 const String& databaseA2, double time, std::uint8_t flagB,
                                                 const String& databaseB1, const String& databaseB3,
                                                 const String& databaseB2, std::uint32_t number,
                                                 const VarData& attributes) noexcept {
    return resultCode([&] {
        // Raised before the machine is opened, so a reserved name has no effect on the
        // configuration.
        if (IsReservedProcessName(WString(name))) raise(ReservedProcessException());
        // The called export has already turned its own failures into a code, which is handed on
        // here. The texts keep the 1, 3, 2 order, because the reordering happens there and must
        // happen only once.
        return zu_vantor_qd_NewReservedProcess(machine, name, running, flagA, databaseA1, databaseA3, databaseA2, time,
                                               flagB, databaseB1, databaseB3, databaseB2, number, attributes);
    });
}

extern "C" std::int32_t zu_vantor_qd_NewProcess(const String& machine, const String& name, std::uint8_t running,
                                                std::uint8_t flagA, const String& databaseA1, const String& databaseA3,
                                                const String& databaseA2, double time, std::uint8_t flagB,
                                                const String& databaseB1, const String& databaseB3,
                                                const String& databaseB2, std::uint32_t number) noexcept {
    return zu_vantor_qd_NewProcess2(machine, name, running, flagA, databaseA1, databaseA3, databaseA2, time, flagB,
                                    databaseB1, databaseB3, databaseB2, number, VarData());
}

extern "C" std::int32_t zu_vantor_qd_NewProcessG(const char* machine, const char* name, std::uint8_t running,
                                                 std::uint8_t flagA, const char* databaseA1, const char* databaseA3,
                                                 const char* databaseA2, double time, std::uint8_t flagB,
                                                 const char* databaseB1, const char* databaseB3, const char* databaseB2,
                                                 std::uint32_t number) noexcept {
    // Copying the texts can fail.
    return resultCode([&] {
        // The C texts become temporary String objects in this call. They live until it returns, so
        // the references passed down the chain stay valid.
        return zu_vantor_qd_NewProcess(machine, name, running, flagA, databaseA1, databaseA3, databaseA2, time, flagB,
                                       databaseB1, databaseB3, databaseB2, number);
    });
}

extern "C" std::int32_t zu_vantor_qd_StartProcess(const char* machine, const char* process) noexcept {
    return setRunning(machine, process, true);
}

extern "C" std::int32_t zu_vantor_qd_StopProcess(const char* machine, const char* process) noexcept {
    return setRunning(machine, process, false);
}

extern "C" std::int32_t zu_vantor_qd_GetProcessList(const char* machine, LStrArrayHandle* names,
                                                    std::uint8_t runningOnly) noexcept {
    // The temporary from openMachine lives to the end of the whole statement, so the reference
    // given to processesOf stays valid. C++ does not fix which argument is evaluated first, so a
    // missing output may be noticed only after the machine was queried.
    return resultCode(
        [&] { hox::qd::setLStrArray(processesOf(*openMachine(WString(machine)), runningOnly != 0), required(names)); });
}

extern "C" void NewProject(const char* name, std::uint8_t active, const char* first, const char* third,
                           const char* second, ErrorCluster* error) noexcept {
    // There is no machine argument: the project goes to a newly created Config, not to one from
    // openMachine. Here too the third text precedes the second in the signature.
    configurationCluster(error, "zu_vantor_qd_NewProject", [&] {
        tagcfg::Config::create()->newProject(WString(name), active != 0, tripleOf(first, second, third));
    });
}
