// Installs the stand-ins on this machine, on a fresh store. It is meant for a Wine prefix, never for a real system.

#include "standins/install/Install.h"
#include "standins/service/ServiceInstaller.h"

#include <cstdio>

int main() {
    try {
        const auto storeFolder = std::filesystem::temp_directory_path() / "zu-store";
        remove_all(storeFolder);
        create_directories(storeFolder);
        zu::standins::install(storeFolder);
        zu::standins::service::install();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "install_standins: %s\n", error.what());
        return 1;
    }
}
