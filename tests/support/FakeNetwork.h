#pragma once

#include "tests/support/RedirectedImports.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zu::test {

/// Answers in place of the resolver and the adapter list while it lives, by redirecting the imports of one module.
/// The others keep the real ones. There is one at a time.
class FakeNetwork {
public:
    struct Adapter {
        std::uint32_t type;
        std::vector<std::uint8_t> hardware;
        std::vector<std::string> addresses;
    };

    /// Takes the name of a loaded DLL, or null for this program.
    explicit FakeNetwork(const wchar_t* moduleName = nullptr);
    ~FakeNetwork();

    /// Names and the texts of their addresses. The canonical name of a host is its name and ".example".
    std::map<std::string, std::vector<std::string>> hosts;
    /// With none, the query fails.
    std::vector<Adapter> adapters;

    int lookups = 0;
    int adapterQueries = 0;

private:
    RedirectedImports imports_;
};

} // namespace zu::test
