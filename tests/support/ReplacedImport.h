#pragma once

#include "zu/hox/Noncopyable.h"

#include <type_traits>

#include <windows.h>

namespace zu::test {

/// Redirects this program's calls of one system function while it lives, for answers that Wine cannot give.
/// The entry of the import table is declared as `extern "C" decltype(&Name) __imp_Name;`.
template <class Function>
class ReplacedImport : hox::Noncopyable {
public:
    ReplacedImport(Function*& entry, std::type_identity_t<Function>* replacement) : entry_(entry), original_(entry) {
        DWORD protection = 0;
        VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &protection);
        entry = replacement;
    }
    ~ReplacedImport() { entry_ = original_; }

    /// What the entry held before: a replacement calls the system's function through it.
    Function* original() const { return original_; }

private:
    Function*& entry_;
    Function* original_;
};

} // namespace zu::test
