#pragma once

#include "tests/support/HostTest.h"

namespace zu::test {

/// This program is linked against the built DLL and none of the library's exporting layers, so an export that a test
/// calls by its name is the one that ships.
class ExportTest : public HostTest {};

} // namespace zu::test
