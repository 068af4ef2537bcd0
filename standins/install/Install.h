#pragma once

#include <filesystem>
#include <string_view>

namespace zu::standins {

/// The folder of the running program, which is where the build leaves the stand-ins too.
std::filesystem::path moduleFolder();

/// Writes the values under `HKEY_LOCAL_MACHINE` by which the store, the monad classes and the security client are
/// found, and gives this machine a fresh store in `storeFolder`.
void install(const std::filesystem::path& storeFolder);

/// Writes a store that holds a root and the two monad classes. An empty name is this machine.
void createStore(const std::filesystem::path& storeFolder, std::wstring_view machine);

} // namespace zu::standins
