#include "zu/vantor/config/rqs/Process.h"

#include "zu/vantor/config/rqs/Accessors.h"

namespace zu::vantor::config::rqs {

Process Process::create(Configuration& configuration) {
    return Process(Object::create(configuration, classId::process));
}

bool Process::getRunning() const {
    return getBoolean(stored(), property::process::running);
}

void Process::setRunning(bool running) {
    setBoolean(stored(), property::process::running, running);
}

bool Process::getFlagA() const {
    return getBoolean(stored(), property::process::flagA);
}

void Process::setFlagA(bool flag) {
    setBoolean(stored(), property::process::flagA, flag);
}

bool Process::getFlagB() const {
    return getBoolean(stored(), property::process::flagB);
}

void Process::setFlagB(bool flag) {
    setBoolean(stored(), property::process::flagB, flag);
}

StringTriple Process::getDatabaseA() const {
    return getStrings(stored(), property::process::databaseA);
}

void Process::setDatabaseA(const StringTriple& database) {
    setStrings(stored(), property::process::databaseA, database);
}

StringTriple Process::getDatabaseB() const {
    return getStrings(stored(), property::process::databaseB);
}

void Process::setDatabaseB(const StringTriple& database) {
    setStrings(stored(), property::process::databaseB, database);
}

void Process::setDatabaseKind(const hox::WString& kind) {
    setString(stored(), property::process::databaseKind, kind);
}

double Process::getTime() const {
    return getF64(stored(), property::process::time);
}

void Process::setTime(double time) {
    setF64(stored(), property::process::time, time);
}

std::uint32_t Process::getNumber() const {
    return getU32(stored(), property::process::number);
}

void Process::setNumber(std::uint32_t number) {
    setU32(stored(), property::process::number, number);
}

void Process::setAttributes(const VarData& attributes) {
    setVarData(stored(), property::process::attributes, attributes);
}

} // namespace zu::vantor::config::rqs
