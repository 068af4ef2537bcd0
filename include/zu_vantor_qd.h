/* zu_vantor_qd.dll: network-published variables for programs of the Quadrel run-time.
 *
 * Unless an export says otherwise:
 * - It may be called on any thread, beside any other export, and no exception leaves it.
 * - Text is NUL-terminated and in the ANSI code page; a null pointer is the empty text.
 * - Arguments stay the caller's and are not used after the call has returned. A handle passed by address may be null,
 *   and is created or resized with the host's memory manager; the caller disposes of it.
 * - A result code is 0 for success, 2 when memory ran out, 0x80004005 for a failure that has no code of its own, and
 *   otherwise what the export lists.
 */
#ifndef ZU_VANTOR_QD_H
#define ZU_VANTOR_QD_H

#include <stdint.h>

#ifdef __cplusplus
#define ZU_QD_NOEXCEPT noexcept
extern "C" {
#else
#include <stdbool.h>
#define ZU_QD_NOEXCEPT
#endif

/* ==== The host's records ========================================================================================== */

/* A handle is the address of a pointer to a block. Only the host's memory manager creates, resizes or frees one, and
 * resizing may move the block. An array that is declared with one element has `count` of them. */

/** A text in the ANSI code page, or raw bytes, without a terminator. A null handle is empty. */
typedef struct LStr {
    int32_t count;
    uint8_t bytes[1];
} LStr, **LStrHandle;

/** An array of texts. A null handle is empty. Each element is a handle of its own. */
typedef struct LStrArray {
    int32_t count;
    LStrHandle elements[1];
} LStrArray, **LStrArrayHandle;

/** One field of a variable's configuration: a name such as "Network:URL", and its value as text. */
typedef struct AttributePair {
    LStrHandle name;
    LStrHandle value;
} AttributePair;

typedef struct AttributePairArray {
    int32_t count;
    AttributePair elements[1];
} AttributePairArray, **AttributePairArrayHandle;

/** A child of a node of the configuration. */
typedef struct NodeEntry {
    uint8_t kind; /**< 0 process, 1 folder, 2 monad */
    LStrHandle name;
} NodeEntry;

typedef struct NodeArray {
    int32_t count;
    NodeEntry elements[1];
} NodeArray, **NodeArrayHandle;

/** The type of a flattened host value. */
typedef struct TypeDescriptor {
    int32_t count;
    uint16_t elements[1];
} TypeDescriptor, **TypeDescriptorHandle;

/** How a failure travels through a host program. */
typedef struct ErrorCluster {
    uint8_t status;    /**< set when `code` is an error; clear when it is 0 or a warning */
    int32_t code;      /**< the result code */
    LStrHandle source; /**< where the error arose */
} ErrorCluster;

/** A time since 1904-01-01 00:00:00 UTC. The most negative `seconds`, with no fraction, is no time at all. */
typedef struct QdTimestamp {
    uint64_t fraction; /**< in units of 2^-64 s */
    int64_t seconds;
} QdTimestamp;

/** A value of any type. Only the host's functions look inside. */
typedef struct QdVariant QdVariant;

/* ==== Host binding ================================================================================================ */

/* The library imports nothing from the host. Each time it needs a host function, it looks the name up in the first of:
 *   1. the module in the calling thread's slot, if SetQDRTTLSIndex has named one;
 *   2. the module given to SetQDRTModule;
 *   3. the executable, if it exports "gQDRTVersion" or "AZNewHandle";
 *   4. "qdrt.dll" or else "qdffrt.dll", if it is loaded already.
 * The last two are searched for on every call, so a host that cares for speed names its module. Up to eight modules are
 * served at a time. With a ninth, with none, or with one that lacks the function, the process shows a message box
 * titled "Fatal Error" and ends with exit code 1. */

/** Names the host's run-time module (an HMODULE) for the threads that have none of their own; null withdraws it. The
 *  library takes no reference: the module stays loaded while it is named. It holds from the next host call on. */
void SetQDRTModule(void* module) ZU_QD_NOEXCEPT;

/** Names the thread-local-storage slot in which each host thread keeps its run-time module; 0xFFFFFFFF withdraws it.
 *  The slot stays the host's. On other threads the library fills it while it calls the host, and restores it. */
void SetQDRTTLSIndex(uint32_t index) ZU_QD_NOEXCEPT;

/** One empty function under two names. The two exports above end by calling it, so that a host can intercept them. */
void SetQDRTModuleHook(void) ZU_QD_NOEXCEPT;
void SetQDRTTLSIndexHook(void) ZU_QD_NOEXCEPT;

/* ==== Life cycle ================================================================================================== */

/* Start-ups and clean-ups are counted. The last clean-up closes every connection, without notice to the host, and ends
 * the session with the networking stack. It first waits for the calls that are using that session, so a host function
 * must not call it while the library is calling that function. A call that comes meanwhile starts a new session.
 *
 * Connections work without a start-up, but only a last clean-up ends their session. As long as a session lasts, the
 * library keeps itself loaded, because the stack may call it. */

/** Counts a start-up, unless memory runs out. It starts no thread and does not touch the network. */
void zu_vantor_qd_Startup(void) ZU_QD_NOEXCEPT;

/** Takes back one start-up. Does nothing when there is none. */
void zu_vantor_qd_Cleanup(void) ZU_QD_NOEXCEPT;

/** The same two, on the same count, with a result code. */
int32_t zu_vantor_qd_fpb_Initialize(void) ZU_QD_NOEXCEPT;
int32_t zu_vantor_qd_fpb_Finalize(void) ZU_QD_NOEXCEPT;

/* ==== Connections ================================================================================================= */

/* A connection is known by a refnum, which is never 0 and is given out again once it has been disconnected. Connecting
 * does not wait for the network: the host program waits on an occurrence, of which 0 is none.
 *
 * `url` is a path of the networking stack: "\\machine\process\item", "\\.\process\item" on this machine, or "item" in
 * this machine's process "System".
 *
 * The stack buffers up to `valueLimit` values and `byteLimit` bytes; 1 and 0xFFFFFFFF mean no buffering. `optionByte`
 * goes to the stack as it is.
 *
 * A read occurrence fires once: with the first value, or when it is known that the variable has none yet. That of a
 * blocking read fires then too, and again with every value and with every bad quality after the first good one. A write
 * occurrence fires once, when the connection is established.
 *
 * A failure leaves nothing behind and gives the refnum 0. Its code is the stack's own, or:
 *   0x8ABC7004  the URL is malformed
 *   0x8ABC700F  the URL names no item
 *   0x8BBB0044  the host has no networking session; every export that takes a connection's refnum may give this
 *
 * The exports with an ErrorCluster, here and in the next section, do nothing when its status is set. Otherwise they
 * store their code and error flag in it. */

/** Connects for reading or for writing, without buffering. The host disconnects it when the calling program stops. */
uint32_t zu_vantor_qd_Connect(const char* url, const uint8_t* timestamps, const uint8_t* isWrite,
                              const uint32_t* occurrence, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** The same with buffering. Any `*optionByte` but 0 is taken as 1. */
uint32_t zu_vantor_qd_ConnectBuffered(const char* url, const uint8_t* timestamps, const uint8_t* isWrite,
                                      uint32_t byteLimit, uint32_t valueLimit, const uint8_t* optionByte,
                                      const uint32_t* occurrence, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** Connects for reading or for writing. With this form and the next two, disconnecting is up to the caller. */
int32_t zu_vantor_qd_Connect2(const char* url, uint8_t timestamps, uint8_t isWrite, uint32_t byteLimit,
                              uint32_t valueLimit, uint8_t optionByte, uint32_t occurrence, uint32_t* refnum,
                              uint32_t* isError) ZU_QD_NOEXCEPT;

/** The same, but the occurrence is that of a blocking read, whatever `isWrite` says. */
int32_t zu_vantor_qd_ConnectForBlockingRead(const char* url, uint8_t timestamps, uint8_t isWrite, uint32_t byteLimit,
                                            uint32_t valueLimit, uint8_t optionByte, uint32_t occurrence,
                                            uint32_t* refnum, uint32_t* isError) ZU_QD_NOEXCEPT;

/** The bits of an access mode. */
enum { ZU_QD_ACCESS_READ = 0x1, ZU_QD_ACCESS_WRITE = 0x2 };

/** Connects for reading, for writing or for both. The access mode 0 gives code 1. */
int32_t zu_vantor_qd_Connect3(const char* url, uint8_t timestamps, uint32_t accessMode, uint32_t byteLimit,
                              uint32_t valueLimit, uint8_t optionByte, uint32_t readOccurrence,
                              uint32_t writeOccurrence, uint8_t blockingRead, uint32_t* refnum,
                              uint32_t* isError) ZU_QD_NOEXCEPT;

/** The refnum is unknown at once; calls that are using the connection finish undisturbed. Here and in the next section,
 *  the refnum 0 gives 0x8ABC701D, and any other that is not connected 0x8ABC701C. */
int32_t zu_vantor_qd_Disconnect2(uint32_t refnum) ZU_QD_NOEXCEPT;
void zu_vantor_qd_Disconnect(uint32_t refnum, ErrorCluster* error) ZU_QD_NOEXCEPT;

/* ==== Read, write and status ====================================================================================== */

/* Every value comes with a quality, 64 bits of which each names a condition, and with a status code. Reads and writes
 * sum the two up in their result code. A warning's code may be negative: only `isError` tells it from an error's. */

/** Reads the current value, or the oldest in the buffer. It never waits for one.
 *
 *  A bad quality leaves `variant` alone, and a variable without a value makes it the empty value of its own type. Where
 *  there is no time stamp, `*timestamp` is no time at all. `*isError` is NOT WRITTEN when quality and code are both 0.
 *  `readFlagClear`, which may be null, receives the negation of the stack's read flag. Among the warnings are:
 *    0x8BBB0006  there is no value to deliver
 *    0x8BBB000D  the stack has not yet reported on the connection
 *    0x8BBB003B  the read buffer overflowed
 *    0x0ABC7002  the read buffer is empty, and this is the last value again */
int32_t zu_vantor_qd_Read3(uint32_t refnum, QdVariant* variant, uint64_t* quality, QdTimestamp* timestamp,
                           uint32_t* isError, uint8_t* readFlagClear) ZU_QD_NOEXCEPT;
int32_t zu_vantor_qd_Read2(uint32_t refnum, QdVariant* variant, uint64_t* quality, QdTimestamp* timestamp,
                           uint32_t* isError) ZU_QD_NOEXCEPT;
void zu_vantor_qd_Read(uint32_t refnum, QdVariant** variant, uint64_t* quality, QdTimestamp* timestamp,
                       ErrorCluster* error) ZU_QD_NOEXCEPT;

/** Hands a value to the stack. The warnings 0x0ABC7003 and 0x0ABC7004 say that the write buffer overflowed. */
int32_t zu_vantor_qd_Write2(uint32_t refnum, QdVariant* variant, uint32_t* isError) ZU_QD_NOEXCEPT;
void zu_vantor_qd_Write(uint32_t refnum, QdVariant** variant, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** The quality and the status code that the stack last announced: 0x20000 and 0 before it has. */
int32_t zu_vantor_qd_GetQuality(uint32_t refnum, uint64_t* quality, uint32_t* code) ZU_QD_NOEXCEPT;

/** Whether the connection has ever been established. */
int32_t zu_vantor_qd_IsConnectionSuccessful(uint32_t refnum, uint8_t* successful) ZU_QD_NOEXCEPT;

/** Whether it has been established and is not lost at present. A null `connected` gives code 1. */
int32_t zu_vantor_qd_CurrentlyConnected(uint32_t refnum, uint8_t* connected) ZU_QD_NOEXCEPT;

/** Whether the stack has reported the connection's access rights. A bad refnum gives 0 and is no error. Only a failure
 *  touches the cluster, whose source it sets to the name of this export. */
uint8_t zu_vantor_qd_IsSubscriptionGood(uint32_t refnum, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** How full a buffer is: the read buffer for the selector 1, the write buffer for a higher one; 0 gives code 1. Each
 *  output may be null. */
int32_t zu_vantor_qd_GetBufferStats(uint32_t refnum, uint32_t selector, uint32_t* values, uint32_t* valueLimit,
                                    uint32_t* bytes, uint32_t* byteLimit) ZU_QD_NOEXCEPT;

/** Replaces the access mode; 0 gives code 1. The occurrences, and whether reads are buffered, stay as they are. */
int32_t zu_vantor_qd_ChangeConnectionReadWriteMode(uint32_t refnum, uint32_t accessMode) ZU_QD_NOEXCEPT;
int32_t zu_vantor_qd_ChangeConnectionTimestampMode(uint32_t refnum, uint8_t timestamps) ZU_QD_NOEXCEPT;

/** Sums up a quality and a status code as a read does. Each output may be null. */
void zu_vantor_qd_GetErrorClusterFromQuality(uint64_t quality, int32_t code, uint32_t* resultCode,
                                             uint32_t* isError) ZU_QD_NOEXCEPT;

/** One condition of a connection. */
typedef struct QdErrorStatus {
    int32_t code;
    uint8_t isError;
} QdErrorStatus;

/** A growable array: all null when it is new, and otherwise a block of the COM task allocator that its owner frees. */
typedef struct QdErrorStatusVector {
    QdErrorStatus* begin;
    QdErrorStatus* end;
    QdErrorStatus* capacityEnd;
} QdErrorStatusVector;

/** Appends every condition of what zu_vantor_qd_GetQuality gives: the code unless it is 0, then each quality bit's,
 *  gravest first. `statuses` may be null. */
int32_t zu_vantor_qd_GetCurrentErrorStatus(uint32_t refnum, QdErrorStatusVector* statuses) ZU_QD_NOEXCEPT;

/** Fills `variant` from a value in the stack's compact byte form. It needs no session. The null value gives 0x8BBB0006,
 *  and malformed bytes 0x80004005. */
int32_t zu_vantor_qd_SerializedVarDataToQdVariant(QdVariant* variant, const uint8_t* bytes,
                                                  uint32_t size) ZU_QD_NOEXCEPT;

/* ==== Front-panel binding ========================================================================================= */

/* ==== Flushing ==================================================================================================== */

/* ==== FIFO streaming ============================================================================================== */

/* ==== Item properties ============================================================================================= */

/* ==== Variable configuration ====================================================================================== */

/* ==== Monads ====================================================================================================== */

/* ==== Nodes ======================================================================================================= */

/* ==== Processes and projects ====================================================================================== */

/* ==== Access control, users and connections ======================================================================= */

/* ==== Classes ===================================================================================================== */

/* ==== Service and URLs ============================================================================================ */

#ifdef __cplusplus
}
#endif

#endif
