#include "standins/monads/ClassLibrary.h"

namespace zu::standins::monads {
namespace {

constexpr const wchar_t* categories[] = {L"Variables"};

bool acceptAnything(const VarData&, IMonadClass::Refusal&) {
    return true;
}

} // namespace

constexpr ClassDefinition definition{tagClass, categories, acceptAnything};

extern "C" __declspec(dllexport) IMonadLibrary* zu_monads_tag_NewMonadLibrary() {
    return newLibrary();
}

} // namespace zu::standins::monads
