/*
 * Keeps a store in memory as a map from serials to records, and reads or writes it as one whole
 * file. Loading and saving walk the same layout, so a change to one needs the same change in the
 * other. The generation at the head of the file grows with each save, which lets a session find
 * out cheaply whether its copy is out of date. A named mutex covers single reads and replacements,
 * while the lock from `tryLock` spans a whole transaction.
 */
#include "standins/store/Database.h"

#include "zu/hox/Ascii.h"
#include "zu/hox/Noncopyable.h"
#include "zu/hox/osdep/Handle.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/vantor/config/rqs/Schema.h"

#include <cstdio>
#include <limits>

#include <windows.h>

// A store file holds the generation and the last serial, and then for each object its serial, its class, the number of
// its properties and, for each of those, the identifier, the size and the bytes.

namespace zu::standins::store {
namespace {

using hox::osdep::Handle;
using hox::osdep::WinError;
using std::filesystem::path;

/// Windows replaces no file that is open, so the readers and the writer of one take turns, across processes.
class FileTurn : hox::Noncopyable {
public:
    explicit FileTurn(const path& file) {
        // The path is hashed because a mutex name may not hold its backslashes. Processes must
        // spell the path alike to meet here; two files with the same hash merely wait for each
        // other.
        const std::wstring name = L"zu-store-file-" + std::to_wstring(hash_value(file));
        mutex_.reset(CreateMutexW(nullptr, false, name.c_str()));
        if (!mutex_) raise(WinError());
        // Windows also grants a mutex whose owner died, so a process that ends in the middle of
        // its turn does not block the rest.
        WaitForSingleObject(mutex_.get(), INFINITE);
    }

    ~FileTurn() { ReleaseMutex(mutex_.get()); }

private:
    Handle mutex_;
};

Handle open(const path& file, DWORD access, DWORD disposition) {
    const HANDLE handle = CreateFileW(file.c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) raise(WinError());
    return Handle(handle);
}

std::string readFile(const path& file, DWORD limit = std::numeric_limits<DWORD>::max()) {
    const FileTurn turn(file);
    const Handle handle = open(file, GENERIC_READ, OPEN_EXISTING);
    DWORD size = std::min(GetFileSize(handle.get(), nullptr), limit);
    std::string bytes(size, '\0');
    if (!ReadFile(handle.get(), bytes.data(), size, &size, nullptr)) raise(WinError());
    return bytes;
}

void replaceFile(const path& file, std::string_view bytes) {
    const FileTurn turn(file);
    const path draft = path(file).concat(L".new");
    DWORD size = static_cast<DWORD>(bytes.size());
    // The temporary handle closes at the end of this condition. The move needs that, since the
    // draft is opened without delete sharing. Until the move, the old file stays whole, so a
    // failed write costs only the draft.
    if (!WriteFile(open(draft, GENERIC_WRITE, CREATE_ALWAYS).get(), bytes.data(), size, &size, nullptr))
        raise(WinError());
    if (!MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING)) raise(WinError());
}

template <class T>
void append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string format(const char* pattern, auto value) {
    // The longest text made here is a double under `%.17g`, at most 24 characters and the NUL.
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string describeValue(const Record& record, rqs::PropertyId property) {
    switch (typeOf(property)) {
    case PropertyType::I32: return std::to_string(record.get<std::int32_t>(property).at(0));
    case PropertyType::U32: return std::to_string(record.get<std::uint32_t>(property).at(0));
    // Seventeen significant digits tell two different doubles apart, so a description shows even
    // the smallest change.
    case PropertyType::F64: return format("%.17g", record.get<double>(property).at(0));
    case PropertyType::String: {
        const auto text = record.get<wchar_t>(property);
        return '"' + std::string(hox::String(text.data(), text.data() + text.size()).view()) + '"';
    }
    default:
        std::string digits;
        for (const auto byte : record.get<std::uint8_t>(property)) digits += format("%02X", byte);
        return '<' + digits + '>';
    }
}

} // namespace

path storeFile(const path& folder, std::wstring_view machine) {
    // Escaped, so that no name can lead out of the folder.
    std::string name = "store-";
    for (const wchar_t c : machine.empty() ? L"localhost" : machine) {
        constexpr std::uint32_t digitsAndLetters = 36;
        // For example, `my-pc` gives `store-my_002dpc.rqs`. The underscore is itself escaped, as
        // `_005f`, so an escaped name cannot coincide with one that was spelt that way.
        name += format(hox::digitValue(c, digitsAndLetters) ? "%c" : "_%04x", hox::asciiLower(c));
    }
    return folder / (name + ".rqs");
}

Handle tryLock(path file) {
    const HANDLE handle =
        CreateFileW(file.concat(L".lock").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return Handle(handle);
    // Only a sharing violation means that the lock is taken. Other errors, such as a missing
    // folder, are raised, or the caller would take them for a refusal and keep trying.
    if (GetLastError() != ERROR_SHARING_VIOLATION) raise(WinError());
    return nullptr;
}

bool Record::isA(const hox::Guid& wantedClass) const {
    const bool isNode =
        classId == rqs::classId::process || classId == rqs::classId::folder || classId == rqs::classId::monad;
    return classId == wantedClass || (isNode && wantedClass == rqs::classId::node);
}

Database Database::load(const path& file) {
    const std::string bytes = readFile(file);
    hox::ByteReader in(hox::asBytes(bytes));
    Database database;
    database.generation_ = in.read<std::uint64_t>();
    database.lastSerial_ = in.read<Serial>();
    // There is no count of objects: records follow one another until the bytes run out, and a
    // store without objects ends right after the last serial.
    while (!in.atEnd()) {
        Record& record = database.objects[in.read<Serial>()];
        record.classId.deserialize(in);
        for (auto count = in.read<std::uint32_t>(); count > 0; --count) {
            const auto property = in.read<rqs::PropertyId>();
            record.set(property, in.take(in.read<std::uint32_t>()));
        }
    }
    return database;
}

void Database::save(const path& file) {
    std::string bytes;
    // The file gets the next generation, but the member follows only after the replacement has
    // succeeded. From 4, the file says 5 and then so does this copy, while a session still at 4
    // sees that it must reload. Nothing here checks for a newer file, so save only under the
    // transaction lock.
    append(bytes, generation_ + 1);
    append(bytes, lastSerial_);
    for (const auto& [serial, record] : objects) {
        append(bytes, serial);
        append(bytes, record.classId);
        append(bytes, static_cast<std::uint32_t>(record.properties.size()));
        for (const auto& [property, value] : record.properties) {
            append(bytes, property);
            append(bytes, static_cast<std::uint32_t>(value.size()));
            bytes += value;
        }
    }
    replaceFile(file, bytes);
    ++generation_;
}

bool Database::isCurrent(const path& file) const {
    const std::string header = readFile(file, sizeof generation_);
    return hox::ByteReader(hox::asBytes(header)).read<std::uint64_t>() == generation_;
}

Serial Database::create(const hox::Guid& classId) {
    // The first serial is 1. The counter is saved with the objects, so removing one does not free
    // its number, and an old reference cannot come to mean a newer object.
    objects[++lastSerial_].classId = classId;
    return lastSerial_;
}

std::vector<Serial> Database::findAll(const hox::Guid& classId) const {
    std::vector<Serial> found;
    for (const auto& [serial, record] : objects) {
        if (record.isA(classId)) found.push_back(serial);
    }
    return found;
}

std::vector<Serial> Database::targets(const Record& record, rqs::PropertyId property) const {
    auto serials = record.get<Serial>(property);
    // Removing an object leaves the references to it in place, and they are filtered out here. A
    // stored list of 2, 3 and 5 reads as 2 and 5 once 3 is gone.
    std::erase_if(serials, [&](Serial serial) { return !objects.contains(serial); });
    return serials;
}

void Database::registerClass(std::wstring_view name, std::wstring_view libraryPath,
                             const std::vector<std::wstring>& platforms) {
    std::wstring platformTexts;
    // `a` and `bc` become `a`, NUL, `bc`, NUL, the form that `getStringArray` splits again.
    for (const std::wstring& platform : platforms) platformTexts += platform + L'\0';

    // Throws if the store has no root. The reference stays good through the `create` below,
    // because inserting into a `std::map` moves no other element.
    Record& root = objects.at(findAll(rqs::classId::vantor).at(0));
    auto classes = targets(root, rqs::property::vantor::monadClasses);
    classes.push_back(create(rqs::classId::monadClass));
    root.set(rqs::property::vantor::monadClasses, classes);

    Record& added = objects.at(classes.back());
    added.set(rqs::property::monadClass::name, name);
    added.set(rqs::property::monadClass::libraryPath, libraryPath);
    added.set(rqs::property::monadClass::platforms, platformTexts);
}

std::string Database::describe() const {
    std::vector<Serial> met;
    std::map<Serial, std::size_t> numbers;
    const auto numberOf = [&](Serial serial) {
        // An object met before keeps its number and is not queued again, so cycles come to an end.
        const auto [entry, isNew] = numbers.try_emplace(serial, met.size() + 1);
        if (isNew) met.push_back(serial);
        return std::to_string(entry->second);
    };
    const auto describeTargets = [&](const Record& record, rqs::PropertyId property) {
        std::string list;
        for (const Serial target : targets(record, property)) list += (list.empty() ? "" : " ") + numberOf(target);
        return '[' + list + ']';
    };

    std::ranges::for_each(findAll(rqs::classId::vantor), numberOf);
    std::string text;
    // Goes by index because `numberOf` appends to `met` during the loop, which makes this a
    // breadth-first walk. If the root refers to serials 7 and 4 in that order, they become 2 and
    // 3, and a later reference to 4 prints 3 again.
    for (std::size_t i = 0; i < met.size(); ++i) {
        const Record& record = objects.at(met[i]);
        text += std::to_string(i + 1) + format(" %08X:", record.classId.data1);
        for (const auto& [property, value] : record.properties) {
            const bool refers =
                typeOf(property) == PropertyType::Reference || typeOf(property) == PropertyType::ReferenceArray;
            text += format(" %08X=", property) +
                    (refers ? describeTargets(record, property) : describeValue(record, property));
        }
        text += '\n';
    }
    return text;
}

} // namespace zu::standins::store
