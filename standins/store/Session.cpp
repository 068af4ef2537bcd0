/*
 * Gives one client a private copy of the store and guards its changes with nested grants on the
 * store's lock. A transaction runs from `tryBegin` through `write` and `commit` to `end`; changes
 * left uncommitted are discarded by the next `read` after that.
 */
#include "standins/store/Session.h"

#include "standins/store/Control.h"

#include <windows.h>

namespace zu::standins::store {

Session::Session(std::filesystem::path file) : file_(std::move(file)), database_(Database::load(file_)) {}

const Database& Session::read() {
    // Rolling back can fail and `end` cannot, so it is put off until here.
    if (isChanged_ && grants_ == 0) {
        database_ = Database::load(file_);
        isChanged_ = false;
    }
    return database_;
}

Database& Session::write() {
    requireTransaction();
    isChanged_ = true;
    return database_;
}

void Session::commit() {
    requireTransaction();
    // Without changes nothing is saved, so the generation stays and other sessions need not
    // reload.
    if (isChanged_) database_.save(file_);
    isChanged_ = false;
}

bool Session::tryBegin() {
    if (grants_ == 0) {
        auto lock = tryLock(file_);
        if (!lock) return false;
        // Checked only once the lock is held, or another session could still commit in between.
        // `read` comes first because uncommitted leftovers do not alter the generation. If loading
        // throws, the local `lock` frees the file again.
        if (!read().isCurrent(file_)) database_ = Database::load(file_);
        lockFile_ = std::move(lock);
        holdingThread_ = GetCurrentThreadId();
    }
    if (holdingThread_ != GetCurrentThreadId()) return false;
    ++grants_;
    return true;
}

void Session::end() noexcept {
    if (grants_ > 0 && --grants_ == 0) lockFile_.reset();
}

void Session::requireTransaction() const {
    if (grants_ == 0) raise(hox::exception::COMError(noTransaction));
}

} // namespace zu::standins::store
