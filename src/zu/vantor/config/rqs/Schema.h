#pragma once

#include "zu/vantor/config/rqs/Interfaces.h"

#include <array>

// The classes and properties of the stored objects. Other programs read and write the same store: nothing here changes.

namespace zu::vantor::config::rqs {

namespace classId {
inline constexpr std::array<std::uint8_t, 8> commonTail{0x80, 0xDA, 0x87, 0xB1, 0x3D, 0xD1, 0xC8, 0xE7};

inline constexpr hox::Guid node{0xF9415CC0, 0x196C, 0x11DA, commonTail};
inline constexpr hox::Guid process{0x948640E0, 0x196D, 0x11DA, commonTail};
inline constexpr hox::Guid connection{0xF7A523BB, 0x196F, 0x11DA, commonTail};
inline constexpr hox::Guid vantor{0x619299C0, 0x1973, 0x11DA, commonTail};
inline constexpr hox::Guid monadClass{0x6FAC02D3, 0x196C, 0x11DA, commonTail};
inline constexpr hox::Guid monad{0xD2E05ACF, 0x196E, 0x11DA, commonTail};
inline constexpr hox::Guid serialPort{0xCE5509E7, 0x1970, 0x11DA, commonTail};
inline constexpr hox::Guid classConfiguration{0x33E1A2DF, 0x196C, 0x11DA, commonTail};
inline constexpr hox::Guid project{0x8D1327E0, 0x1970, 0x11DA, commonTail};
inline constexpr hox::Guid folder{0xB8EBABE4, 0x196E, 0x11DA, commonTail};
} // namespace classId

/// The properties of the first, second and third string of a `StringTriple`.
using PropertyTriple = std::array<PropertyId, 3>;

/// Of every object.
namespace property::object {
inline constexpr PropertyId classId = 0xE0C10003;
} // namespace property::object

namespace property::vantor {
inline constexpr PropertyId monadClasses = 0xEEC00006;
inline constexpr PropertyId projects = 0xEEC00007;
inline constexpr PropertyId processes = 0xEEC00008;
} // namespace property::vantor

/// Of processes, folders and monads too.
namespace property::node {
inline constexpr PropertyId name = 0xB8C00009;
inline constexpr PropertyId parent = 0x20C00007;
inline constexpr PropertyId children = 0xEEC00008;
inline constexpr PropertyId acl = 0xE2C0000A;
} // namespace property::node

namespace property::process {
inline constexpr PropertyId running = 0x5AC0000F;
inline constexpr PropertyId flagA = 0x5AC00010;
inline constexpr PropertyId flagB = 0x5AC00016;
inline constexpr PropertyTriple databaseA{0xB8C0000B, 0xB8C00012, 0xB8C0000C};
inline constexpr PropertyTriple databaseB{0xB8C00013, 0xB8C00014, 0xB8C00015};
inline constexpr PropertyId databaseKind = 0xB8C00011;
inline constexpr PropertyId time = 0x68C00017;
inline constexpr PropertyId number = 0x58C0000D;
inline constexpr PropertyId attributes = 0xE2C00018;
} // namespace property::process

namespace property::monad {
inline constexpr PropertyId className = 0xB8C0000B;
inline constexpr PropertyId attributes = 0xE2C0000D;
inline constexpr PropertyId connections = 0xEEC0000C;
} // namespace property::monad

namespace property::project {
inline constexpr PropertyId name = 0xB8C0000D;
inline constexpr PropertyTriple strings{0xB8C00007, 0xB8C00011, 0xB8C00008};
inline constexpr PropertyId active = 0x5AC0000C;
inline constexpr PropertyId acl = 0xE2C0000E;
inline constexpr PropertyId clientUser = 0xE2C0000F;
inline constexpr PropertyId alarmUser = 0xE2C00012;
inline constexpr PropertyId processes = 0xEEC0000B;
inline constexpr PropertyId classConfigurations = 0xEEC00006;
inline constexpr PropertyId serialPorts = 0xEEC00009;
} // namespace property::project

namespace property::monadClass {
inline constexpr PropertyId name = 0xB8C00006;
inline constexpr PropertyId libraryPath = 0xB8C0000A;
inline constexpr PropertyId platforms = 0xE2C08007;
} // namespace property::monadClass

/// Among the platforms of a monad class, marks one whose library is where its stored path says.
inline constexpr const wchar_t* platform64Bit = L"64BIT";

namespace property::classConfiguration {
inline constexpr PropertyId name = 0xB8C00006;
inline constexpr PropertyId configuration = 0xE2C00007;
} // namespace property::classConfiguration

namespace property::connection {
inline constexpr PropertyId monad = 0x20C00008;
inline constexpr PropertyId source = 0xB8C00006;
inline constexpr PropertyId memberPath = 0xB8C00007;
} // namespace property::connection

/// Those of the settings are in `serialPortFields`.
namespace property::serialPort {
inline constexpr PropertyId port = 0x58C00019;
inline constexpr PropertyId project = 0xB8C0001A;
} // namespace property::serialPort

} // namespace zu::vantor::config::rqs
