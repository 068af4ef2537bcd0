#pragma once

#include "zu/hox/osdep/Handle.h"
#include "zu/vantor/config/rqs/Interfaces.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zu::standins::store {

namespace rqs = vantor::config::rqs;

/// Where the registry, under the maker's base key, names the folder of the store files.
inline constexpr const wchar_t* registryKey = L"Confluxer";
inline constexpr const wchar_t* folderValue = L"StandInStoreFolder";

/// The file of a machine's store; of this machine's for an empty name.
std::filesystem::path storeFile(const std::filesystem::path& folder, std::wstring_view machine = {});

/// The transaction lock of a store file, or null while somebody else has it. It is a second file, open without sharing,
/// so the system frees it when its holder dies.
hox::osdep::Handle tryLock(std::filesystem::path file);

/// Objects are numbered from 1, in the order of their creation.
using Serial = std::uint32_t;

/// The top byte of a property's identifier.
enum class PropertyType : std::uint8_t {
    Reference = 0x20,
    U32 = 0x58,
    I32 = 0x5A,
    F64 = 0x68,
    String = 0xB8,
    Guid = 0xE0,
    /// A string array is a blob too: its texts, each with its NUL.
    Blob = 0xE2,
    ReferenceArray = 0xEE,
};

constexpr PropertyType typeOf(rqs::PropertyId property) {
    return static_cast<PropertyType>(property >> 24);
}

/// One stored object. Every property is an array of some plain type, and empty until it is written.
struct Record {
    hox::Guid classId;
    std::map<rqs::PropertyId, std::string> properties;

    template <class T>
    std::vector<T> get(rqs::PropertyId property) const {
        const auto found = properties.find(property);
        if (found == properties.end()) return {};
        std::vector<T> elements(found->second.size() / sizeof(T));
        std::copy_n(found->second.data(), elements.size() * sizeof(T), reinterpret_cast<char*>(elements.data()));
        return elements;
    }

    void set(rqs::PropertyId property, const std::ranges::contiguous_range auto& elements) {
        const auto bytes = std::as_bytes(std::span(elements));
        properties[property].assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    /// Processes, folders and monads are nodes too.
    bool isA(const hox::Guid& wantedClass) const;
};

/// The content of one machine's store. Tests may load, inspect, change and save one behind the library's back.
class Database {
public:
    std::map<Serial, Record> objects;

    /// These raise `WinError`. Saving replaces the file in one step.
    static Database load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file);
    /// Whether `file` still holds what was last loaded from it or saved to it.
    bool isCurrent(const std::filesystem::path& file) const;

    Serial create(const hox::Guid& classId);
    std::vector<Serial> findAll(const hox::Guid& classId) const;

    /// The targets of a reference or a reference array, less those that have been removed.
    std::vector<Serial> targets(const Record& record, rqs::PropertyId property) const;

    /// Adds a class to the root's list, as the installer of its library would.
    void registerClass(std::wstring_view name, std::wstring_view libraryPath,
                       const std::vector<std::wstring>& platforms = {});

    /// All that can be reached from the root, a line to an object: `1 619299C0: EEC00008=[2]`, `2 948640E0:
    /// B8C00009="P"`. Objects are numbered as they are met, so equal trees read the same however they came about.
    std::string describe() const;

private:
    std::uint64_t generation_ = 0;
    Serial lastSerial_ = 0;
};

} // namespace zu::standins::store
