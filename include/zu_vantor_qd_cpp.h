// zu_vantor_qd.dll: the exports that take the library's own C++ types, for modules inside the host's process.
//
// What zu_vantor_qd.h says of all exports holds for these too. A caller is built with the library's compiler and the
// headers of the types, which this one only names. Strings and vectors live on the task allocator, so either side may
// resize or destroy what the other has made.
#pragma once

#include "zu_vantor_qd.h"

#include <cstdint>

class VarData;

namespace zu::hox {
template <class C>
class StringBase;
template <class T>
class Vector;
class FlexData;
class OrlixURL;

using String = StringBase<char>;
using WString = StringBase<wchar_t>;
} // namespace zu::hox

namespace zu::vantor::tagcfg {
class IConfig;
}

// ==== Item properties ================================================================================================

extern "C" {

// ==== Variable configuration =========================================================================================

// ==== Monads =========================================================================================================

// ==== Nodes ==========================================================================================================

/// Appends the machine-relative path of every folder and monad below `parent`, which is a process or a node in one:
/// a folder before its contents, and siblings from the last to the first.
std::int32_t zu_vantor_qd_EnumerateNodes(const char* parent, zu::hox::Vector<zu::hox::OrlixURL>* nodes) noexcept;

// ==== Processes ======================================================================================================

/// As `zu_vantor_qd_NewProcessG`. The process gets the null value for attributes.
std::int32_t zu_vantor_qd_NewProcess(const zu::hox::String& machine, const zu::hox::String& name, std::uint8_t running,
                                     std::uint8_t flagA, const zu::hox::String& databaseA1,
                                     const zu::hox::String& databaseA3, const zu::hox::String& databaseA2, double time,
                                     std::uint8_t flagB, const zu::hox::String& databaseB1,
                                     const zu::hox::String& databaseB3, const zu::hox::String& databaseB2,
                                     std::uint32_t number) noexcept;

/// The same with attributes.
std::int32_t zu_vantor_qd_NewProcess2(const zu::hox::String& machine, const zu::hox::String& name, std::uint8_t running,
                                      std::uint8_t flagA, const zu::hox::String& databaseA1,
                                      const zu::hox::String& databaseA3, const zu::hox::String& databaseA2, double time,
                                      std::uint8_t flagB, const zu::hox::String& databaseB1,
                                      const zu::hox::String& databaseB3, const zu::hox::String& databaseB2,
                                      std::uint32_t number, const VarData& attributes) noexcept;

/// The same again, except that a reserved name is accepted.
std::int32_t zu_vantor_qd_NewReservedProcess(const zu::hox::String& machine, const zu::hox::String& name,
                                             std::uint8_t running, std::uint8_t flagA,
                                             const zu::hox::String& databaseA1, const zu::hox::String& databaseA3,
                                             const zu::hox::String& databaseA2, double time, std::uint8_t flagB,
                                             const zu::hox::String& databaseB1, const zu::hox::String& databaseB3,
                                             const zu::hox::String& databaseB2, std::uint32_t number,
                                             const VarData& attributes) noexcept;

// ==== Classes ========================================================================================================

/// As `zu_vantor_qd_GetClassCategories`. Success replaces what the vector held.
std::int32_t zu_vantor_qd_GetClassCategoriesInHOXString(const char* className,
                                                        zu::hox::Vector<zu::hox::WString>* categories) noexcept;

// ==== The configuration interface ====================================================================================

/// This machine's configuration, the same object on every call; null before `zu_vantor_qd_Startup` and when the store
/// cannot be opened. The pointer is BORROWED: it is good until the last `zu_vantor_qd_Cleanup`, which must not run
/// beside this call. To keep it longer, or to release it, first call `AddRef`.
zu::vantor::tagcfg::IConfig* zu_vantor_qd_GetLocalIConfig() noexcept;

/// The same for a named machine, with one object to a name, ignoring case. This machine's own name gives another
/// object than `zu_vantor_qd_GetLocalIConfig`.
zu::vantor::tagcfg::IConfig* zu_vantor_qd_GetRemoteIConfig(const wchar_t* host) noexcept;

} // extern "C"
