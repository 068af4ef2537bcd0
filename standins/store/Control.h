#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace zu::standins::store {

/// The calls that are counted and can be made to fail. `IUnknown`'s and `rqsFree` are neither.
enum class Call {
    Initialize,
    Finalize,
    GetConfiguration,
    CanClientTransact,
    ClientTransactionComplete,
    Commit,
    CreateObjectQuery,
    EnumObjects,
    Next,
    GetObjectById,
    GetId,
    GetStorage,
    GetI32,
    GetU32,
    GetF64,
    GetGuid,
    GetString,
    GetStringArray,
    GetReference,
    GetReferenceArray,
    GetFilteredReferenceArray,
    GetBlob,
    GetBytes,
    // From here on, the writes.
    CreateInstance,
    RemoveObject,
    SetI32,
    SetU32,
    SetF64,
    SetString,
    SetReference,
    SetReferenceArray,
    SetBytes,
};

/// What a call that was told to fail returns, unless it was told otherwise.
inline constexpr std::uint32_t injectedFailure = 0x80040BAD;
/// The answer for a machine that has no store: "the RPC server is unavailable".
inline constexpr std::uint32_t unknownMachine = 0x800706BA;
/// The answer to a write or a commit outside a transaction.
inline constexpr std::uint32_t noTransaction = 0x8004D00E;

/// Steers and watches the store within this process. Any thread may use it.
class Control {
public:
    std::atomic<bool> withholdFastObject;
    std::atomic<bool> withholdErrorInfo;
    std::atomic<bool> withholdSynchronization;

    /// The next so many requests for the transaction lock are answered with no.
    std::atomic<std::int64_t> refusals;

    /// The interfaces and texts that were handed out and have not come back.
    std::atomic<std::int64_t> live;

    /// The bytes of the latest `ConfigurationRequest`. Its client name is still there; its machine name may be gone.
    std::array<std::uint8_t, 88> lastRequest;

    std::int64_t count(Call call) const;
    std::int64_t calls() const;
    /// The calls that change an object, which a commit does not.
    std::int64_t writes() const;
    void resetCounts();

    /// Makes the `n`th call from now fail, counting from 1; 0 calls that off. The failing call has no effect, except
    /// that `ClientTransactionComplete` frees the lock all the same.
    void failNth(std::int64_t n, std::uint32_t result = injectedFailure);
    /// The same, counting calls of one kind alone.
    void failNth(Call call, std::int64_t n, std::uint32_t result = injectedFailure);
    /// The call that the latest `failNth` hit, once it has come.
    std::optional<Call> failedCall() const { return failedCall_; }

    /// For the store: counts a call, and returns the failure that it is to give, or 0.
    std::uint32_t enter(Call call);

private:
    void arm(std::optional<Call> call, std::int64_t n, std::uint32_t result);

    std::array<std::atomic<std::int64_t>, static_cast<int>(Call::SetBytes) + 1> counts_;
    std::atomic<std::int64_t> callsUntilFailure_;
    std::atomic<std::uint32_t> failure_;
    std::atomic<std::optional<Call>> failingKind_;
    std::atomic<std::optional<Call>> failedCall_;
};

/// The one `Control` of the process. It lies in shared memory, so once a program has asked for it, it survives every
/// unloading of the store's libraries.
Control& control();

} // namespace zu::standins::store
