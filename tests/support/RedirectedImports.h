#pragma once

#include "zu/hox/Noncopyable.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zu::test {

/// The file names of the modules that a loaded module imports.
std::vector<std::string> importedModules(const wchar_t* moduleName);

/// Redirects a loaded module's calls of the functions that it imports by name, while it lives. The module may be
/// unloaded meanwhile.
class RedirectedImports : hox::Noncopyable {
public:
    struct Redirection {
        Redirection(std::string_view name, auto* replacement)
            : name(name), replacement(reinterpret_cast<void*>(replacement)) {}

        std::string_view name;
        void* replacement;
    };

    /// A null `moduleName` is this program. A function that the module does not import is passed over.
    RedirectedImports(const wchar_t* moduleName, std::initializer_list<Redirection> redirections);
    ~RedirectedImports();

private:
    void replace(void*& entry, void* replacement);

    const wchar_t* moduleName_;
    /// The entries of the module's import table that are replaced, with what they held.
    std::vector<std::pair<void**, void*>> replaced_;
};

} // namespace zu::test
