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

#include <stddef.h>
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
 * library keeps itself loaded, because the stack may call it. A program's clean-up procedures stay with the host until
 * that program stops, also beyond their session, so the host unloads the library only after that. */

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

/** Fills `variant` from a value in the stack's compact byte form, after its 32-bit length. It needs no session. The
 * null value gives 0x8BBB0006, and malformed bytes 0x8ABC7014. */
int32_t zu_vantor_qd_SerializedVarDataToQdVariant(QdVariant* variant, const uint8_t* bytes,
                                                  uint32_t size) ZU_QD_NOEXCEPT;

/* ==== Front-panel binding ========================================================================================= */

/* A binding is a connection whose events go to a control of the host, on the stack's threads and possibly before
 * zu_vantor_qd_fpb_Connect has returned. The library calls these host functions with the binding's id:
 *   OnQMBDataUpdate     with each value that has a form as flattened FlexData;
 *   OnQMBQualityUpdate  with the low 32 bits of each quality, and 0x80000000 added to one of 0x2000000000 or more;
 *   OnQMBStatusUpdate   with 5 (not yet connected), 1 (connecting) or 2 (connected) and the code 0, or with 4 (error)
 *                       and the stack's code, or else one for the access that the binding wants and is denied:
 *                       0x8ABC0064 reading and writing, 0x8ABC0065 reading, 0x8ABC0066 writing. */

/** How the networking stack is to connect. */
typedef struct QdItemOptions {
    uint32_t validMask; /**< the fields that count: 0x01 flags, 0x10 valueLimit, 0x20 byteLimit, 0x40 optionByte */
    uint16_t flags;     /**< 0x01 read, 0x02 time stamps, 0x08 write, 0x40 buffered reads */
    uint8_t reserved[10];
    uint32_t valueLimit;
    uint32_t byteLimit;
    uint8_t optionByte;
} QdItemOptions;

/** Binds a control. `url` and the failures are those of a connection. `options` go to the stack as they are; without
 *  valid flags the binding wants to read. Unbinding is up to the caller. */
int32_t zu_vantor_qd_fpb_Connect(LStrHandle url, uint32_t bindingId, const QdItemOptions* options,
                                 uint32_t* refnum) ZU_QD_NOEXCEPT;

/** Writes a flattened FlexData, as the plain value in it where it has one. The variable's quality does not show in the
 *  result; a write that the stack refuses does, and so do malformed bytes. */
int32_t zu_vantor_qd_fpb_Write(uint32_t refnum, const uint8_t* flexData, uint32_t size) ZU_QD_NOEXCEPT;

/** The same as zu_vantor_qd_Disconnect2. */
int32_t zu_vantor_qd_fpb_Disconnect(uint32_t refnum) ZU_QD_NOEXCEPT;

/* ==== Flushing ==================================================================================================== */

/* A flush waits until the networking stack has sent every value that has been written. It uses the session, so the
 * last clean-up waits for it. Its result is 0, also when it timed out, or else the stack's failure or 0x8BBB0044. */

/** Starts a flush on a thread of its own, which fires `*occurrence` when it has ended. `timeout` is in milliseconds,
 *  and 0 is none. Flushes have refnums of their own; a failure gives the refnum 0.
 *
 *  The library keeps itself loaded until the flush is collected, which the host does when the calling program stops.
 *  The thread has no module in its slot: see "Host binding" for the one that it calls. */
int32_t zu_vantor_qd_FlushAllConnections(uint32_t timeout, const uint32_t* occurrence, uint32_t* refnum) ZU_QD_NOEXCEPT;

/** Collects a flush: frees its refnum, waits until it has ended and returns its result. The refnum 0 gives 0x8ABC701D,
 *  and any other that is not a flush 0x8ABC701C; both leave `*timedOut` alone. */
int32_t zu_vantor_qd_FinishFlushAllConnections(uint32_t refnum, uint32_t* timedOut) ZU_QD_NOEXCEPT;

/** Flushes on the calling thread, for as long as it takes. */
int32_t zu_vantor_qd_FlushAllConnectionsNoTimeout(void) ZU_QD_NOEXCEPT;

/* ==== FIFO streaming ============================================================================================== */

/* A streaming variable joins a published variable to one of the host's FIFOs. A read variable pushes each update into
 * the FIFO, on the stack's thread. One thread drains the FIFOs of all write variables, for as long as the stack's write
 * buffer has room, every 10 ms or as "netvar.pollrate" in the section [QDRT] of c:\zu-rt.ini says. That setting is read
 * whenever a variable is opened while no other is.
 *
 * With an `elementType` of 0, an element is the data of `hostValue`. An update is converted to that variant's type; for
 * writing, a string or an array must come at the greatest length that an element may have.
 *
 * Any other `elementType` is the FlexData type code of a waveform's samples, and an element is made of records: a
 * QdTimestamp t0, a double dt and the packed samples.
 * - With a `depth` of 0 it is one waveform: one record of at most `valuesPerRecord` samples.
 * - Otherwise it is an array of waveforms: `depth` records of exactly `valuesPerRecord` samples, filled up with zeros.
 * An update is cut to what an element holds.
 *
 * Dropped without notice are an update of a type that does not fit, an element that is too long or that is shorter than
 * the head of a record, and an element that the stack refuses.
 *
 * The last clean-up does not close streaming variables, but ends their connections for good: no more updates come, and
 * elements stay in the FIFO. The library keeps itself loaded while one is open, and a process may end with some open.
 * The two exports must not be called from the three host functions below, nor while the loader lock is held. */

/** What each call of a FIFO function is given. The library sets it up as zeros and a function that returns 0. */
typedef struct QdFifoContext {
    uint64_t reserved1;
    int32_t (*callback)(void);
    uint64_t reserved2;
    uint8_t reserved3;
} QdFifoContext;

/** Takes one element without waiting. `*size` is the room at `data`, and becomes the size of the element. A result or
 *  an `*isEmpty` other than 0 means that none was taken. */
typedef int32_t (*QdFifoRead)(uint64_t fifoRef, void* data, uint32_t* size, uint32_t zero, uint32_t* isEmpty,
                              void** unused, QdFifoContext* context);

/** Adds one element without waiting, and returns 0 unless it failed. `*overflowed` is 1 on entry, and must become 0
 *  unless the FIFO overflowed. `timestamp` is null unless time stamps are wanted. */
typedef int32_t (*QdFifoWrite)(uint64_t fifoRef, const void* data, uint32_t size, uint32_t zero, uint32_t* overflowed,
                               void** unused, QdFifoContext* context, const QdTimestamp* timestamp);

typedef void (*QdFifoNotify)(uint32_t notifyArg);

/** Opens a streaming variable. `url` is that of a connection, as wide text. The host functions may be called before
 *  this returns, and without a module in the thread's slot. The library takes `hostValue` over, also when it fails,
 *  unless `handle` is null.
 *
 *  Until the variable is closed, `*statusWord` follows the connection's quality: 0, a negative error code, or a
 *  warning's code made positive. `statusWord` may be null. A read variable writes it only on a change, so preset it to
 *  0. It is 0x7444FFC5 while the FIFO overflows and there is no error, unless `ignoreOverflow` is set.
 *
 *  A read variable uses `ignoreOverflow`, `wantTimestamps` and `fifoWrite`. A write variable uses `fifoRead` and the
 *  limits of the stack's write buffer, of which 0 is the stack's default; unless `notifyArg` is 0, it calls `notifyFn`
 *  once, when the connection is established. The FIFO function that a variable uses must not be null.
 *
 *  A failure leaves `*handle` alone. Its code is that of a connection, the host's own, or:
 *     1  `handle` is null
 *     2  there is no memory for an element, or the `hostValue` of a write variable has no data
 *    42  anything else, such as an element of 4 GB */
int32_t netvar_subscribe3(const wchar_t* url, uint64_t fifoRef, QdVariant* hostValue, uint32_t depth,
                          uint32_t valuesPerRecord, uint32_t elementType, uint8_t isRead, uint8_t ignoreOverflow,
                          uint8_t wantTimestamps, uint32_t valueLimit, uint32_t byteLimit, uint32_t* statusWord,
                          uint32_t notifyArg, QdFifoRead fifoRead, QdFifoWrite fifoWrite, QdFifoNotify notifyFn,
                          uint64_t* handle) ZU_QD_NOEXCEPT;

/** Closes a streaming variable; a write variable first drains its FIFO once more. When this returns, the FIFO and the
 *  status word are no longer in use. Closing the last one ends the polling thread, which may take one period. A handle
 *  that is not open gives 42. */
int32_t netvar_unsubscribe(uint64_t handle) ZU_QD_NOEXCEPT;

/* ==== Item properties ============================================================================================= */

/** Asks the networking stack for the type of a published variable, and makes `*variant` a value of that type, creating
 *  it if it is null. `url` is a path of the stack, which must name the process. A failure's code is the stack's or the
 *  host's own, or:
 *    0x8ABC7004  the URL is malformed
 *    0x8ABC700F  the URL is empty
 *    0x8ABC700A  there is no such variable
 *    0x8ABC7023  the variable has no type
 *    0x8BBB0044  the host has no networking session */
int32_t zu_vantor_qd_GetItemProperties(const char* url, QdVariant** variant) ZU_QD_NOEXCEPT;

/** How many values and bytes a buffer for `bufferCount` values of the type of `*variant` has to hold. `elementCount` is
 *  the length of a string or an array, and `pointsPerWaveform` that of a waveform; other types ignore them. For a void
 *  variant `bufferCount` counts bytes, and `*valueCount` is 0xFFFFFFFF. A byte size beyond 32 bits is 0xFFFFFFFF.
 *  When memory runs out the outputs are left alone. It needs no session. */
void zu_vantor_qd_GetBufferingSizes(QdVariant** variant, uint32_t bufferCount, uint32_t elementCount,
                                    int32_t pointsPerWaveform, uint32_t* valueCount, uint32_t* byteSize) ZU_QD_NOEXCEPT;

/* ==== Variable configuration ====================================================================================== */

/* A variable is edited as a list of page titles, a list of text fields named "Page:Field", and a value of its data
 * type. Titles, names and choices may be in any case. Reading a variable, changing a field and writing it back changes
 * that field alone, though one that switches something on or off brings or takes the fields that belong to it. A
 * missing field has its default. An unknown one is ignored, and one that does not suit the data type may be.
 *
 *   page                fields
 *   (none)              Name, which is required; Version and Type, which are only read
 *   Network             UseBuffering, BuffSize, ElemSize, PointsPerWaveform (a missing size is 1), UseBinding, URL,
 *                       ProjectBinding, ProjectPath, AccessType ("read only", "write only", "read/write"),
 *                       SingleWriter; and OnScan and ConnectionType ("UpFront"), which are read only when they are
 *                       "False" and "UpFront"
 *   Initial Value       Value, for a number, a boolean or a string
 *   Logging             LogEvents, LogData; for a number other than a 64-bit integer ValueRes and Deadband; for a
 *                       string LogFormat ("String", "HOX 7.1 Text", "HOX 7.1 Blob")
 *   Security            __hidden__ACL, the record of zu_vantor_qd_GetACL in Base64
 *   Alarming            EventOnDataChange and, only together with it, EventOnUserInputOnly; the alarms below
 *   Scaling             Type ("Linear", "Square Root", "Bitwise", "Invert", "Custom"); for a number RawMin, RawMax,
 *                       EngMin, EngMax, Coerce and EngUnit; for a bit field InvertMask and SelectMask; for a boolean
 *                       Invert
 *   Real-Time Features  UseBuffering, BufferLength, ArrayLength, DatapointsInWaveform, all kept as text
 *   Description         Description
 *   Update Deadband     Source Deadband, User Deadband; a text that is no number is 0
 *
 * The page "Network" is required. Leaving out another switches its feature off; its fields are still stored, except
 * those of "Security", "Real-Time Features" and "Description".
 *
 * The fields of an alarm are named "Alarming:Kind:Field". Every kind has Enabled, Name, Priority, AckType ("Auto",
 * "User", "Each Occurrence"), Area, Description and AllowLog. An alarm that has only Enabled "False" is not stored.
 *
 *   kind                further fields
 *   HiHi, Hi, Lo, LoLo  Limit, Deadband
 *   BitArray            InvertMask, SelectMask, AlarmOn ("All", "Any")
 *   Boolean             AlarmOn ("High", "Low")
 *   ROC                 ROCChange, ROCTime in milliseconds
 *   Custom              VIPath, which is read only where the alarm has a program or is stored as a custom one
 *   Status              none
 *
 * A boolean is true when it is "True" or "on". Numbers have a decimal point in every locale. Sizes, masks, Priority and
 * ROCTime are unsigned 32-bit decimals, where "-1" is 4294967295. A data type is a bit field when it is an unsigned
 * 32-bit integer with the variant attribute "ZU_VARIABLE_HOX_BITFIELD". */

/** Creates the variable that the field "Name" names, or replaces its whole configuration. `parentUrl` is the absolute
 *  path of a process or folder. A variable that is written WITHOUT THE PAGE "Security" GETS THE DEFAULT LIST, which
 *  allows every host everything, whatever list it had. A child of that name that is no variable is deleted. A "URL" in
 *  the parent's own process is stored as its path from the parent where it lies inside it, else from the root of the
 *  process, so that it follows them when they are moved.
 *
 *  Nothing is stored when `error` has status 1 on entry, nor after a failure: 0x8ABC700A without "Name" or the page
 *  "Network"; 0x8ABC700F for a bad parent, choice or mask; 0x8ABC7034 for a bad number; 0x8ABC7004 for a malformed
 *  path. The source is "zu_vantor_qd_writeMultipleVariableConfig", except that a `parentUrl` or an array that cannot be
 *  read is reported under this export's name, and whatever the status. */
void zu_vantor_qd_WriteVariableConfigG(const char* parentUrl, AttributePairArrayHandle attributes,
                                       LStrArrayHandle pages, QdVariant* dataType, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** Reads a variable back. The two arrays and the variant must exist (0x8ABC700F), and are filled in place.
 *  "Network:URL" comes back as an absolute path. Returns 1, and writes nothing, unless `url` is absolute and names at
 *  least a machine, a process and a variable; 0x8ABC700A when there is no such variable; 0x8ABC700F for a stored value
 *  that no field can show. After a failure `dataType` may have been set. A variable of the older layout, which is keyed
 *  by names, shows the defaults of the values that it lacks, so that writing it back changes none of them. */
int32_t zu_vantor_qd_ReadVariableConfig2(const char* url, AttributePairArrayHandle attributes, LStrArrayHandle pages,
                                         QdVariant* dataType) ZU_QD_NOEXCEPT;

/* ==== Monads ====================================================================================================== */

/* A monad is a configured item of any class: a variable is one of the class "Tag". A path of another kind than an
 * export asks for, and a null address for an output, give 0x8ABC700F unless it says otherwise. */

/** Creates a monad in the process or folder at the absolute or machine-relative `parentUrl`, or gives the monad of that
 *  name a new class and new attributes. `type` and `data` are a flattened host variant, whose own attributes become the
 *  monad's. Returns 0x8ABC700F for a null handle or a bad parent, 0x8ABC7007 for a negative count, 0x8ABC7004 or
 *  0x8ABC7034 for a variant that is malformed or cannot be stored, 0x8ABC7022 for an unknown class, and 1077 when the
 *  class refuses the attributes. */
int32_t zu_vantor_qd_NewMonadG(LStrHandle* className, LStrHandle* name, const char* parentUrl,
                               TypeDescriptorHandle* type, LStrHandle* data) ZU_QD_NOEXCEPT;

/** Puts all attributes of the monad at the absolute or machine-relative `url` into `*attributes`, which is made if it
 *  is null. It runs whatever the status of `error`. 0x8ABC700A when there is no such monad. */
void zu_vantor_qd_GetMonadAttribsG(const char* url, QdVariant** attributes, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** Gives the name of a monad's class. Returns 1, and writes nothing, unless `url` is absolute and names at least a
 *  machine, a process and a monad; 0x8ABC700A when there is no such monad. */
int32_t zu_vantor_qd_GetMonadClass(const char* url, LStrHandle* className) ZU_QD_NOEXCEPT;

/* ==== Nodes ======================================================================================================= */

/* Each machine has a configuration database: processes, which hold folders and monads, and projects. The exports that
 * work on it need no start-up. Each call opens the database afresh, and each change is one transaction, made whole or
 * not at all. Names are compared ignoring case.
 *
 * A node is named by a path that is absolute, as in \\host\process\folder\item, or machine-relative, as in
 * \\.\process\item. A name that holds a point, a quote or a line end stands between single quotes, its quotes doubled.
 *
 * Result codes, besides the store's own:
 *   0x8ABC7003  the database stayed locked for ten seconds
 *   0x8ABC7004  a text is no path
 *   0x8ABC7009  the name is taken
 *   0x8ABC700A  there is no such node, process or project
 *   0x8ABC700F  an argument is unusable, such as a path of another kind or a null output
 *
 * An export with an error cluster does nothing when its status is 1. A failure sets status, code and source; success
 * leaves the cluster as it is. */

/** Lists the children of a node, or the processes for a path that ends at the machine. Names are quoted as in a path.
 *  `names` must exist and be empty: strings that it holds are not disposed of. After a failure its count covers what
 *  was filled in. 0x8ABC7017 when the host has no room. */
void BrowseNode(const char* url, NodeArrayHandle names, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** Whether BrowseNode would succeed and list nothing. */
bool zu_vantor_qd_IsEmptyProcessOrFolder(const char* url) ZU_QD_NOEXCEPT;

/** Deletes a node and all below it. */
int32_t zu_vantor_qd_DeleteNode(const char* url) ZU_QD_NOEXCEPT;

/** Creates a folder in a process or folder. A folder of that name is a failure; a monad of that name is DELETED. */
void NewFolder(const char* name, const char* parentUrl, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** Does as NewFolder for each level of `folderPath` that is not yet a folder. Each level is a transaction, so those
 *  before a failure stay. Returns 1 when `folderPath` is not a relative path. */
int32_t zu_vantor_qd_NewRecursiveFolders(const char* folderPath, const char* parentUrl) ZU_QD_NOEXCEPT;

/* ==== Processes and projects ====================================================================================== */

/* `machine` is a bare host name or address; the empty text is this machine. */

/** Creates a process, or gives these settings to the one of that name, which keeps its nodes. Each of the two
 *  historical databases is named by three texts, which are passed in the order first, third, second. `time` is in
 *  seconds.
 *  Returns 0x8BBB003F for a reserved name: "System", "QD", "FP", "__HIDDEN_ZU_FAKE_PROCESS__", and any that begins
 *  with "ZU_" but not with "ZU_TLMQ_". */
int32_t zu_vantor_qd_NewProcessG(const char* machine, const char* name, uint8_t running, uint8_t flagA,
                                 const char* databaseA1, const char* databaseA3, const char* databaseA2, double time,
                                 uint8_t flagB, const char* databaseB1, const char* databaseB3, const char* databaseB2,
                                 uint32_t number) ZU_QD_NOEXCEPT;

/** These only store whether the process is to run. It is the variable engine that acts on it. */
int32_t zu_vantor_qd_StartProcess(const char* machine, const char* process) ZU_QD_NOEXCEPT;
int32_t zu_vantor_qd_StopProcess(const char* machine, const char* process) ZU_QD_NOEXCEPT;

/** The names of all processes, or of those that are to run, in the database's order. */
int32_t zu_vantor_qd_GetProcessList(const char* machine, LStrArrayHandle* names, uint8_t runningOnly) ZU_QD_NOEXCEPT;

/** Creates a project on this machine, or gives the flag and the texts to the one of that name. */
void NewProject(const char* name, uint8_t active, const char* first, const char* third, const char* second,
                ErrorCluster* error) ZU_QD_NOEXCEPT;

/* ==== Access control, users and connections ======================================================================= */

/* Access-control lists and credentials are passed as their serialised records. One that is malformed gives 0x8ABC7014
 * and stores nothing. When the host has no room for an output, the result is the host's own code. */

/** A node for which no list is stored has the default one: no principal, and every right for the host "*". */
int32_t zu_vantor_qd_GetACL(const char* url, LStrHandle* acl) ZU_QD_NOEXCEPT;

/** The record is applied to the default list, not to the stored one: a record without host entries keeps the host "*"
 *  with every right, and no bytes at all store the default list. */
int32_t zu_vantor_qd_SetACL(const char* url, LStrHandle acl) ZU_QD_NOEXCEPT;

/** The two users of this machine's active project; 0x8ABC700A when no project is active. */
int32_t zu_vantor_qd_SetClientUser(LStrHandle credentials) ZU_QD_NOEXCEPT;
int32_t zu_vantor_qd_SetAlarmUser(LStrHandle credentials) ZU_QD_NOEXCEPT;

/** Where no user is stored, these give the security client's default one. They load that client for the call, and
 *  return 0x8ABC7001 when it is of the wrong version. */
int32_t zu_vantor_qd_GetClientUser(LStrHandle* credentials) ZU_QD_NOEXCEPT;
int32_t zu_vantor_qd_GetAlarmUser(LStrHandle* credentials) ZU_QD_NOEXCEPT;

/** Connects two items of this machine. Both paths are machine-relative, and the sink is a monad or a member of one. */
void MakeConnection(const char* source, const char* sink, ErrorCluster* error) ZU_QD_NOEXCEPT;
void DeleteConnection(const char* source, const char* sink, ErrorCluster* error) ZU_QD_NOEXCEPT;

/* ==== Classes ===================================================================================================== */

/** The categories that this machine's class libraries give a monad class; 0x8ABC700A when none describes it. The
 *  libraries are read once, by the first such call: one that is installed later, or fails then, is not seen. */
int32_t zu_vantor_qd_GetClassCategories(const char* className, LStrArrayHandle* categories) ZU_QD_NOEXCEPT;

/** The classes that are registered in the database of `host`, or of this machine. */
void GetClassNamesByHost(const char* host, LStrArrayHandle* names, ErrorCluster* error) ZU_QD_NOEXCEPT;
void GetClassNames(LStrArrayHandle* names, ErrorCluster* error) ZU_QD_NOEXCEPT;

/** Sets `*available` to 1 when the class is registered both on this machine and on `host`, and otherwise to 0. */
int32_t zu_vantor_qd_VerifyClassAvailability(const char* className, const char* host,
                                             uint8_t* available) ZU_QD_NOEXCEPT;

/* ==== Service and URLs ============================================================================================ */

/** Starts this machine's variable engine, the Windows service "ZUVantorService", unless it runs, and waits while it is
 *  starting. 0x8ABC7006 when it cannot be started. */
int32_t zu_vantor_qd_StartLocalService(void) ZU_QD_NOEXCEPT;

/** Stops the engine and the services that depend on it, and allows it ten seconds. 0x8ABC7006 when it still runs. */
int32_t zu_vantor_qd_StopLocalService(void) ZU_QD_NOEXCEPT;

bool zu_vantor_qd_IsLocalServiceRunning(void) ZU_QD_NOEXCEPT;

/** Writes the path that a "zu.var.qmb", "zu.var.net" or "zu.var.io" URL stands for; without a host it is
 *  machine-relative. Any other text is copied as it is, with the result false. A failure is false too, and writes
 *  nothing. */
bool zu_vantor_qd_DynamicURLToOrlixURL(const char* url, LStrHandle* text) ZU_QD_NOEXCEPT;

/** Writes the "zu.var.qmb" URL of an absolute or machine-relative path, with this machine as "localhost". Any other
 *  text, or a failure, is false and writes nothing. */
bool zu_vantor_qd_OrlixURLToDynamicURL(const char* path, LStrHandle* url) ZU_QD_NOEXCEPT;

/** Makes the path of a monad absolute and splits it. The machine is given by its host name where that can be found,
 *  which may wait for the network. With `allowRelative`, a relative path is taken as machine-relative. With `wantPath`,
 *  `path` gets the names from the process to the monad. The result is not a result code, but:
 *    0  done;
 *    1  an absolute or machine-relative path that lacks the process or the monad;
 *    2  a rooted path;
 *    3  a relative path that is not allowed or too short, a text that is no path, or a failure.
 *  A path that is refused is still written to `urlText`, with an empty `machine`. */
int32_t zu_vantor_qd_ParseMonadURL(const char* url, LStrHandle* urlText, LStrHandle* machine, LStrArrayHandle* path,
                                   uint8_t wantPath, uint8_t allowRelative) ZU_QD_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
