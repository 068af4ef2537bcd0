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

namespace zu::vantor::qd {
class AttributeList;
struct TypedAttribute;
using TypedAttributes = hox::Vector<TypedAttribute>;
} // namespace zu::vantor::qd

namespace zu::vantor::tagcfg {
class IConfig;
}

// ==== Item properties ================================================================================================

namespace zu::vantor::qd {

/// A value that stands for the type of `variant`. An unsigned 32-bit variant with the attribute
/// "ZU_VARIABLE_HOX_BITFIELD" is a bit field. It never fails: what it cannot describe gives flex data. It needs no
/// session, and is exported under its decorated name.
VarData GetPrototypeFromVariant(QdVariant* variant) noexcept;

} // namespace zu::vantor::qd

extern "C" {

// ==== Variable configuration =========================================================================================

/// As `zu_vantor_qd_WriteVariableConfigG`, for many variables under one parent: all are stored, or none. `pages` and
/// `dataTypes` need an element for each of `variables` (0x8ABC700F).
void zu_vantor_qd_WriteMultipleVariableConfig(const zu::hox::OrlixURL& parent,
                                              const zu::hox::Vector<zu::vantor::qd::AttributeList>& variables,
                                              const zu::hox::Vector<zu::hox::Vector<zu::hox::String>>& pages,
                                              const zu::hox::Vector<QdVariant*>& dataTypes,
                                              ErrorCluster* error) noexcept;

// ==== Monads =========================================================================================================

/// As `zu_vantor_qd_NewMonadG`. Dots in an attribute's name nest it, at most 256 levels deep (0x8ABC700F), and a later
/// attribute replaces whatever is in its way.
std::int32_t zu_vantor_qd_NewMonad(const zu::hox::String& className, const zu::hox::String& name,
                                   const zu::hox::OrlixURL& parent,
                                   const zu::vantor::qd::TypedAttributes& attributes) noexcept;

/// The same for one monad to each element of `attributes`: all are stored, or none. A monad that exists keeps its
/// access-control list; a child of that name that is no monad of the class is deleted. An unknown class other than
/// "Tag" is 0x8ABC8002.
std::int32_t
zu_vantor_qd_WriteMultipleMonadsConfig(const zu::hox::Vector<zu::hox::WString>& classNames,
                                       const zu::hox::Vector<zu::hox::WString>& names, const zu::hox::OrlixURL& parent,
                                       const zu::hox::Vector<zu::vantor::qd::TypedAttributes>& attributes) noexcept;

/// Replaces what `attributes` held by the outermost attributes of the monad at the absolute or machine-relative `url`;
/// nested ones stay one value. A failure shows only as a release assertion and leaves what had been read before it. Of
/// a variable, whose attributes have numbers for names, that is nothing.
void zu_vantor_qd_GetMonadAttribs(const zu::hox::String& url, zu::vantor::qd::TypedAttributes& attributes) noexcept;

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
