#pragma once

#include "zu/hox/Noncopyable.h"

#include <cstdint>
#include <string>

namespace zu::test {

/// Gives this process an empty `HKEY_LOCAL_MACHINE` of its own while it lives. Keys are named from that root.
class PrivateRegistry : hox::Noncopyable {
public:
    PrivateRegistry();
    ~PrivateRegistry();

    void set(const std::wstring& key, const std::wstring& name, const std::wstring& text);
    void set(const std::wstring& key, const std::wstring& name, std::uint32_t number);
    void remove(const std::wstring& key, const std::wstring& name);

private:
    std::wstring path_;
};

} // namespace zu::test
