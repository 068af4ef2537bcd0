// The locks that the compiler's run-time asks for: around the first use of a static, the locales and the reserve of
// exceptions. Those of its thread library allocate on first use, so they fail just when that reserve is needed, and
// they leave memory, handles and a TLS slot behind at unload. These own nothing, and with them that library is not
// linked. Code that needs more of it, such as `std::thread`, fails to link.

#include <atomic>
#include <utility>

#include <cxxabi.h>
#include <pthread.h>
#include <windows.h>

namespace {

/// Each lock is a word of its user's, which has this value while it is held. None is re-entrant.
constexpr int held = 1;

constinit SRWLOCK wordsLock = SRWLOCK_INIT;
constinit CONDITION_VARIABLE wordReleased = CONDITION_VARIABLE_INIT;

/// Waits until the word is not held, takes it and returns what it was.
template <class Word>
Word acquire(Word& word) noexcept {
    AcquireSRWLockExclusive(&wordsLock);
    while (word == held) SleepConditionVariableSRW(&wordReleased, &wordsLock, INFINITE, 0);
    const Word previous = std::exchange(word, held);
    ReleaseSRWLockExclusive(&wordsLock);
    return previous;
}

void release(auto& word, int value = 0) noexcept {
    AcquireSRWLockExclusive(&wordsLock);
    word = value;
    ReleaseSRWLockExclusive(&wordsLock);
    WakeAllConditionVariable(&wordReleased);
}

// The compiler reads the first byte of a static's guard itself. The rest is the run-time's.

std::atomic_ref<char> isInitialized(abi::__guard* guard) noexcept {
    return std::atomic_ref(reinterpret_cast<char*>(guard)[0]);
}

char& lockOf(abi::__guard* guard) noexcept {
    return reinterpret_cast<char*>(guard)[1];
}

} // namespace

int abi::__cxa_guard_acquire(__guard* guard) {
    acquire(lockOf(guard));
    if (!isInitialized(guard)) return true;
    release(lockOf(guard));
    return false;
}

void abi::__cxa_guard_release(__guard* guard) noexcept {
    isInitialized(guard) = true;
    release(lockOf(guard));
}

void abi::__cxa_guard_abort(__guard* guard) noexcept {
    release(lockOf(guard));
}

int pthread_once(pthread_once_t* once, void (*initialize)()) {
    constexpr int done = 2;
    if (acquire(*once) != done) initialize();
    release(*once, done);
    return 0;
}

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*) {
    *mutex = PTHREAD_MUTEX_INITIALIZER;
    return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*) {
    return 0;
}

int pthread_mutex_lock(pthread_mutex_t* mutex) {
    acquire(*mutex);
    return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
    release(*mutex);
    return 0;
}
