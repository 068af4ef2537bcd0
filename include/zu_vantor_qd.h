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

/* ==== Connections ================================================================================================= */

/* ==== Read, write and status ====================================================================================== */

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
