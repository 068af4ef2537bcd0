#pragma once

#include "zu/hox/StringBase.h"

namespace zu::vantor::config::rqs {

/// The three strings of a project, or of a process's reference to a historical database.
struct StringTriple {
    hox::WString first;
    hox::WString second;
    hox::WString third;
};

} // namespace zu::vantor::config::rqs
