#include "standins/monads/ClassLibrary.h"

namespace zu::standins::monads {
namespace {

constexpr const wchar_t* categories[] = {L"I/O Servers", L"Simulation"};

bool hasNoNegativeNumber(const VarData& attributes, IMonadClass::Refusal& refusal) {
    VarData plain = attributes;
    plain.unwrap();
    if (plain.kind() == VarData::Kind::Dictionary) {
        for (const auto& [key, value] : plain) {
            refusal.path.push_back(key.toWideString());
            if (!hasNoNegativeNumber(value, refusal)) return false;
            refusal.path.pop_back();
        }
    } else if (plain.getDouble().value_or(0) < 0) {
        refusal.reason = L"must not be negative";
        return false;
    }
    return true;
}

} // namespace

constexpr ClassDefinition definition{ioServerClass, categories, hasNoNegativeNumber};

extern "C" __declspec(dllexport) IMonadLibrary* zu_monads_simulator_NewMonadLibrary() {
    return newLibrary();
}

} // namespace zu::standins::monads
