#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/ReservedProcess.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {
namespace {

constexpr const wchar_t* databaseKind = L"Morvast 5";

rqs::Process addProcess(rqs::Configuration& session, rqs::Vantor& root, const hox::WString& name) {
    auto processes = root.getProcesses();
    auto process = rqs::Process::create(session);
    process.setName(name);
    processes.push_back(process);
    root.setProcesses(processes);
    return process;
}

} // namespace

void Config::newProcess(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA, bool flagB,
                        const StringTriple& databaseB, const hox::AbsTime& time, std::uint32_t number, bool overwrite) {
    newProcess2(name, running, flagA, databaseA, flagB, databaseB, time, number, VarData(), overwrite);
}

void Config::newProcess2(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA, bool flagB,
                         const StringTriple& databaseB, const hox::AbsTime& time, std::uint32_t number,
                         const VarData& attributes, bool overwrite) {
    if (qd::IsReservedProcessName(name)) raise(ReservedProcessException());
    newReservedProcess(name, running, flagA, databaseA, flagB, databaseB, time, number, attributes, overwrite);
}

void Config::newReservedProcess(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA,
                                bool flagB, const StringTriple& databaseB, const hox::AbsTime& time,
                                std::uint32_t number, const VarData& attributes, bool overwrite) {
    if (!hox::OrlixURL::isValidName(name)) raise(hox::exception::InvalidArgument2("Process name is empty or invalid."));

    Transaction transaction(session_);
    auto process = root_.findProcess(name);
    if (process && !overwrite) raise(hox::exception::DuplicateException());
    if (!process) process = addProcess(session_, root_, name);

    process->setRunning(running);
    process->setDatabaseKind(databaseKind);
    process->setFlagA(flagA);
    process->setDatabaseA(databaseA);
    process->setTime(time.toDouble());
    process->setFlagB(flagB);
    process->setDatabaseB(databaseB);
    process->setNumber(number);
    process->setAttributes(attributes);
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
