#pragma once

#include "standins/monads/Monads.h"
#include "zu/vantor/monad/IMonadLibrary.h"

#include <span>

namespace zu::standins::monads {

using vantor::monad::IMonadClass;
using vantor::monad::IMonadLibrary;

/// The one class of a library.
struct ClassDefinition {
    const wchar_t* name;
    std::span<const wchar_t* const> categories;
    bool (*validate)(const VarData& attributes, IMonadClass::Refusal& refusal);
};

/// Each library defines it, as a constant.
extern const ClassDefinition definition;

/// What each library's entry point does.
IMonadLibrary* newLibrary();

} // namespace zu::standins::monads
