#pragma once

#include "zu/hox/exception/Exception.h"

namespace zu::vantor {

inline constexpr std::uint32_t reservedProcessCode = 0x8BBB003F;

struct ReservedProcessException : hox::exception::Fixed<"Process name can not be set to a reserved process name.",
                                                        reservedProcessCode, hox::exception::InvalidArgument> {};

namespace qd {

/// Whether the name, ignoring case, is kept for the maker's own processes.
bool IsReservedProcessName(const hox::WString& name);

} // namespace qd
} // namespace zu::vantor
