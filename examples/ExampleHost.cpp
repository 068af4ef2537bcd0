// A host program in small: it loads the library, writes a variable on one connection, and is woken to read it on
// another. The host's run-time and the networking stack are the stand-ins.

#include "standins/host/Host.h"
#include "zu_vantor_qd.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include <windows.h>

namespace {

namespace host = zu::standin::host;

constexpr const char* url = R"(\\.\plant\tank1\level)";
constexpr std::uint32_t noByteLimit = 0xFFFFFFFF;
constexpr std::uint32_t bufferedValues = 10;
constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

/// The library, loaded by name as the host does it, and started up.
class Library {
    HMODULE module_ = LoadLibraryW(L"zu_vantor_qd.dll");

    template <class Function>
    Function* find(const char* name) const {
        const auto address = reinterpret_cast<void (*)()>(module_ ? GetProcAddress(module_, name) : nullptr);
        if (!address) throw std::runtime_error(std::string("cannot find ") + name + " in zu_vantor_qd.dll");
        return reinterpret_cast<Function*>(address);
    }

public:
    Library() {
        find<decltype(SetQDRTModule)>("SetQDRTModule")(host::module());
        find<decltype(zu_vantor_qd_Startup)>("zu_vantor_qd_Startup")();
    }

    Library(const Library&) = delete;

    ~Library() {
        cleanup();
        FreeLibrary(module_);
    }

    decltype(zu_vantor_qd_Connect3)* const connect = find<decltype(zu_vantor_qd_Connect3)>("zu_vantor_qd_Connect3");
    decltype(zu_vantor_qd_Write2)* const write = find<decltype(zu_vantor_qd_Write2)>("zu_vantor_qd_Write2");
    decltype(zu_vantor_qd_Read2)* const read = find<decltype(zu_vantor_qd_Read2)>("zu_vantor_qd_Read2");
    decltype(zu_vantor_qd_Disconnect2)* const disconnect =
        find<decltype(zu_vantor_qd_Disconnect2)>("zu_vantor_qd_Disconnect2");
    decltype(zu_vantor_qd_Cleanup)* const cleanup = find<decltype(zu_vantor_qd_Cleanup)>("zu_vantor_qd_Cleanup");
};

/// Only the flag tells an error from a warning. It is taken by reference, as the call beside it sets it.
void check(const char* what, std::int32_t code, const std::uint32_t& isError) {
    if (isError) throw std::runtime_error(std::string(what) + " failed with code " + std::to_string(code));
}

void await(std::uint32_t occurrence) {
    if (!host::waitFor(occurrence)) throw std::runtime_error("the occurrence did not fire");
}

/// Connects, and waits until the connection is of use. A reader's occurrence fires again with every value.
std::uint32_t connect(const Library& library, std::uint32_t accessMode, std::uint32_t occurrence) {
    const bool reads = accessMode == ZU_QD_ACCESS_READ;
    std::uint32_t refnum = 0;
    std::uint32_t isError = 0;
    check("connecting",
          library.connect(url, /*timestamps=*/true, accessMode, noByteLimit, bufferedValues, /*optionByte=*/0,
                          reads ? occurrence : 0, reads ? 0 : occurrence, /*blockingRead=*/reads, &refnum, &isError),
          isError);
    await(occurrence);
    std::printf("connected to %s for %s: refnum %u\n", url, reads ? "reading" : "writing", refnum);
    return refnum;
}

void write(const Library& library, std::uint32_t refnum, double level) {
    const host::Variant value(level);
    std::uint32_t isError = 0;
    check("writing", library.write(refnum, value.get(), &isError), isError);
    std::printf("wrote %5.2f", level);
}

void read(const Library& library, std::uint32_t refnum) {
    const host::Variant value;
    std::uint64_t quality = 0;
    QdTimestamp timestamp{};
    std::uint32_t isError = 0;
    check("reading", library.read(refnum, value.get(), &quality, &timestamp, &isError), isError);
    const auto second = static_cast<int>(timestamp.seconds % secondsPerDay);
    std::printf(", was woken and read %5.2f, quality %llu, stamped %02d:%02d:%02d UTC\n", value.as<double>(),
                static_cast<unsigned long long>(quality), second / 3600, second / 60 % 60, second % 60);
}

} // namespace

int main() try {
    const Library library;
    const std::uint32_t updated = host::newOccurrence();
    const std::uint32_t writer = connect(library, ZU_QD_ACCESS_WRITE, host::newOccurrence());
    const std::uint32_t reader = connect(library, ZU_QD_ACCESS_READ, updated);

    for (const double level : {1.25, 7.5, 42.0}) {
        write(library, writer, level);
        await(updated);
        read(library, reader);
    }

    library.disconnect(reader);
    library.disconnect(writer);
    std::printf("disconnected\n");
} catch (const std::exception& error) {
    std::fprintf(stderr, "example host: %s\n", error.what());
    return 1;
}
