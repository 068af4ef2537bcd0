#pragma once

#include "standins/store/Database.h"

#include <mutex>

namespace zu::standins::store {

/// One client's view of a store file: what was committed when it opened or last began a transaction, and its own
/// changes. Hold `mutex` around every use.
class Session {
public:
    std::mutex mutex;

    explicit Session(std::filesystem::path file);

    const Database& read();
    /// Raises `COMError` outside a transaction, as does `commit`.
    Database& write();
    void commit();

    /// Takes the store's lock, unless another session or another thread has it. Grants nest.
    bool tryBegin();
    /// The end of the outermost grant drops what is not committed and frees the lock.
    void end() noexcept;

private:
    void requireTransaction() const;

    std::filesystem::path file_;
    Database database_;
    bool isChanged_ = false;

    hox::osdep::Handle lockFile_;
    std::uint32_t holdingThread_ = 0;
    int grants_ = 0;
};

} // namespace zu::standins::store
