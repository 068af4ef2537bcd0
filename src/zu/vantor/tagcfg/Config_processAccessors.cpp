#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/Nodes.h"
#include "zu/vantor/tagcfg/Transaction.h"

#include <functional>

namespace zu::vantor::tagcfg {
namespace {

auto read(rqs::Configuration& session, const rqs::Vantor& root, const hox::WString& name, auto getter) {
    const Transaction transaction(session);
    return std::invoke(getter, root.getProcess(name));
}

/// Gives `value` to each of the setters.
void write(rqs::Configuration& session, const rqs::Vantor& root, const hox::WString& name, const auto& value,
           auto... setters) {
    Transaction transaction(session);
    rqs::Process process = root.getProcess(name);
    (std::invoke(setters, process, value), ...);
    transaction.commit();
}

hox::MorvastURL toURL(const StringTriple& database) {
    return database.first.empty() ? hox::MorvastURL() : hox::MorvastURL(database.first, database.second);
}

} // namespace

bool Config::processExists(const hox::WString& name) {
    const Transaction transaction(session_);
    return root_.findProcess(name).has_value();
}

void Config::getProcessList(hox::Vector<hox::WString>& names) {
    const Transaction transaction(session_);
    names.clear();
    names = namesOf(root_.getProcesses());
}

void Config::setProcessRunning(const hox::WString& name, bool running) {
    write(session_, root_, name, running, &rqs::Process::setRunning);
}

bool Config::getProcessRunning(const hox::WString& name) {
    return read(session_, root_, name, &rqs::Process::getRunning);
}

void Config::setProcessFlagA(const hox::WString& name, bool flag) {
    write(session_, root_, name, flag, &rqs::Process::setFlagA);
}

bool Config::getProcessFlagA(const hox::WString& name) {
    return read(session_, root_, name, &rqs::Process::getFlagA);
}

void Config::setProcessFlagB(const hox::WString& name, bool flag) {
    write(session_, root_, name, flag, &rqs::Process::setFlagB);
}

bool Config::getProcessFlagB(const hox::WString& name) {
    return read(session_, root_, name, &rqs::Process::getFlagB);
}

void Config::setProcessDatabases(const hox::WString& name, const StringTriple& database) {
    write(session_, root_, name, database, &rqs::Process::setDatabaseA, &rqs::Process::setDatabaseB);
}

StringTriple Config::getProcessDatabaseA(const hox::WString& name) {
    return read(session_, root_, name, &rqs::Process::getDatabaseA);
}

hox::MorvastURL Config::getProcessDatabaseAURL(const hox::WString& name) {
    return toURL(getProcessDatabaseA(name));
}

hox::AbsTime Config::getProcessTime(const hox::WString& name) {
    return hox::AbsTime::fromDouble(read(session_, root_, name, &rqs::Process::getTime));
}

StringTriple Config::getProcessDatabaseB(const hox::WString& name) {
    return read(session_, root_, name, &rqs::Process::getDatabaseB);
}

hox::MorvastURL Config::getProcessDatabaseBURL(const hox::WString& name) {
    return toURL(getProcessDatabaseB(name));
}

void Config::setProcessNumber(const hox::WString& name, std::uint32_t number) {
    write(session_, root_, name, number, &rqs::Process::setNumber);
}

std::uint32_t Config::getProcessNumber(const hox::WString& name) {
    return read(session_, root_, name, &rqs::Process::getNumber);
}

} // namespace zu::vantor::tagcfg
