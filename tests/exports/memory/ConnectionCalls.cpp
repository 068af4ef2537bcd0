/*
 * Builds the table of requests on live data: starting and stopping the library, connecting,
 * reading, writing, front panel bindings, streaming and item properties. Whatever a request needs
 * beforehand is set up with enough memory, and only the step in question runs inside the
 * `Shortage`. Most of them work on the engine's one variable, so a write is checked by reading the
 * published value back, and a lost update shows as the 0.0 that was there before. `Connection`,
 * `Binding` and `Stream` close what they opened when they go out of scope, which keeps one call
 * from leaving anything open for the next.
 */
#include "orlix/bxstatic/VarData.h"
#include "standins/host/Fifo.h"
#include "tests/exports/memory/Calls.h"
#include "tests/support/Bytes.h"
#include "tests/support/FlexSamples.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/TaskMemory.h"

namespace zu::test {
namespace {

using host::Fifo;
using host::Variant;

// Some exports take such a flag by value and others by address. As constants of the namespace
// these have an address that outlives every call.
constexpr std::uint8_t yes = 1;
constexpr std::uint8_t no = 0;
constexpr std::uint32_t byteSamples = 0x0101;
constexpr QdItemOptions readAndWrite{0x01, 0x09, {}, 0, 0, 0};

// The samples are functions because `read`, `write` and `lookUpType` take them as template
// arguments. That makes `read<text>` a plain function that fits into `Call`, and gives each use a
// fresh variant.
Variant number() {
    return Variant(2.5);
}
Variant text() {
    return Variant("a text of some length");
}
Variant array() {
    return Variant(std::vector{1.0, 2.0, 3.0});
}

Variant waveform() {
    Variant variant;
    variant.setFlex(fromHex(flex::waveform));
    return variant;
}

// Returns the engine's value in flattened form. The bytes are copied because the view points into
// `flex`, which ends with this function.
Bytes publishedValue() {
    const VarData flex = engine::valueOf(variablePath).convertedTo(VarData::Kind::Flex);
    const hox::ByteView bytes = flex.getFlexData().bytes();
    return {bytes.begin(), bytes.end()};
}

/// A connection for reading and writing, made while there is memory.
struct Connection {
    // Connects and writes a first value, so a reader finds something and a writer knows what it
    // replaces.
    explicit Connection(const Variant& value = number()) {
        EXPECT_EQ(EXPORT(zu_vantor_qd_Connect3)(variableUrl, yes, 3, 0xFFFFFFFF, 1, 0, 0, 0, no, &refnum, &isError), 0);
        EXPECT_EQ(EXPORT(zu_vantor_qd_Write2)(refnum, value.get(), &isError), 0);
        // Without this wait, events of the two calls above could still be pending when a shortage
        // pauses them, and would then mix with those of the call in question.
        engine::awaitEvents();
    }
    ~Connection() { EXPORT(zu_vantor_qd_Disconnect2)(refnum); }

    std::uint32_t refnum = 0;
    std::uint32_t isError = 0;
};

// Life cycle.

Answer startUp(Shortage& shortage) {
    const std::int32_t error = shortage(EXPORT(zu_vantor_qd_fpb_Initialize));
    const bool isStarted = EXPORT(zu_vantor_qd_GetLocalIConfig)();
    // A refused start must leave nothing half started: the interface is there exactly when the
    // error is 0.
    EXPECT_EQ(isStarted, error == 0);
    // Cleanup is called only to match a start that succeeded.
    if (!error) EXPORT(zu_vantor_qd_Cleanup)();
    return {error, isStarted};
}

Answer cleanUp(Shortage& shortage) {
    EXPORT(zu_vantor_qd_Startup)();
    EXPECT_NE(EXPORT(zu_vantor_qd_GetLocalIConfig)(), nullptr);
    // The connection is still open when the library is cleaned up, so cleanup has to end its
    // session as well. The destructor disconnects only afterwards.
    const Connection connection;
    shortage.during(EXPORT(zu_vantor_qd_Cleanup));
    // The export reports no error, so this is 0 even under a shortage. The sessions and the
    // interface must then be the same as with enough memory, which means that cleanup may not
    // fail.
    return {0, engine::liveSessions(), EXPORT(zu_vantor_qd_GetLocalIConfig)()};
}

// Connecting.

/// `connect(occurrence, refnum)` gives the error.
Answer connected(auto connect) {
    const std::uint32_t occurrence = host::newOccurrence();
    std::uint32_t refnum = 0;
    const std::int32_t error = connect(occurrence, refnum);
    // A refnum and an error exclude each other: 0 comes with an error, and anything else without
    // one.
    EXPECT_EQ(refnum == 0, error != 0);
    // The answer is taken before disconnecting, while the connection and its cleanup procedure
    // still count.
    Answer answer(error, engine::lastPath(), host::timesFired(occurrence), host::cleanupProcedures());
    // Disconnecting must succeed for a connection that was made and fail for the refnum 0 of one
    // that was not.
    EXPECT_EQ(EXPORT(zu_vantor_qd_Disconnect2)(refnum) == 0, error == 0);
    return answer;
}

Answer connectByName(Shortage& shortage) {
    return connected([&](std::uint32_t occurrence, std::uint32_t& refnum) {
        // The cluster is passed by hand because the refnum is the return value, which
        // `withCluster` would discard.
        host::Error error;
        refnum = shortage(EXPORT(zu_vantor_qd_Connect), "name", &yes, &no, &occurrence, &error);
        return error.status ? error.code : 0;
    });
}

Answer connectBuffered(Shortage& shortage) {
    return connected([&](std::uint32_t occurrence, std::uint32_t& refnum) {
        host::Error error;
        refnum =
            shortage(EXPORT(zu_vantor_qd_ConnectBuffered), R"(\\.\P\v)", &no, &yes, 100, 10, &yes, &occurrence, &error);
        return error.status ? error.code : 0;
    });
}

/// `connect` is one of the forms with an error flag.
Answer connectedWithFlag(Shortage& shortage, auto* connect, auto... mode) {
    return connected([&](std::uint32_t occurrence, std::uint32_t& refnum) {
        std::uint32_t isError = 0;
        std::int32_t code = 0;
        // Without a mode this is the shorter parameter list, with one occurrence. With a mode, as
        // for Connect3, the mode follows the first flag and the list takes a second occurrence and
        // one more flag. Both places get the same occurrence, so its count covers both.
        if constexpr (sizeof...(mode) == 0) {
            code = shortage(connect, variableUrl, yes, no, 0, 10, 0, occurrence, &refnum, &isError);
        } else {
            code =
                shortage(connect, variableUrl, yes, mode..., 0, 10, 0, occurrence, occurrence, no, &refnum, &isError);
        }
        // The code counts only if the flag is set. A code of 5 with the flag at 0 would give 0.
        return isError ? code : 0;
    });
}

Answer disconnect(Shortage& shortage) {
    const Connection connection;
    const std::int32_t error = shortage.withCluster(EXPORT(zu_vantor_qd_Disconnect), connection.refnum);
    // The items are counted before the destructor disconnects again, so the count shows what this
    // export released by itself.
    return {error, engine::liveItems()};
}

// Reading, writing and status.

template <Variant value()>
Answer read(Shortage& shortage) {
    const Connection connection(value());
    Variant variant;
    std::uint64_t quality = 0;
    QdTimestamp time{};
    const std::int32_t error =
        shortage.withCluster(EXPORT(zu_vantor_qd_Read), connection.refnum, variant.address(), &quality, &time);
    // The time differs from run to run while results are compared as text, so only its presence is
    // reported.
    return {error, variant.flex(), quality, time.seconds > 0};
}

template <Variant value()>
Answer write(Shortage& shortage) {
    // Starting from 0.0 makes a lost write visible, for the published value then stays 0.0.
    const Connection connection(Variant(0.0));
    const std::int32_t error = shortage.withCluster(EXPORT(zu_vantor_qd_Write), connection.refnum, value().address());
    return {error, publishedValue()};
}

Answer deserialize(Shortage& shortage) {
    const VarData value(L"a wide text");
    Bytes bytes(value.serializedSize(VarData::Form::Compact));
    hox::ByteWriter out(bytes);
    // The length in front does not count itself: for 30 bytes in all it says 26. The body follows
    // directly.
    out.write<std::uint32_t>(bytes.size() - sizeof(std::uint32_t));
    value.serializeBody(out, VarData::Form::Compact);
    const Variant variant;
    return {shortage(EXPORT(zu_vantor_qd_SerializedVarDataToQdVariant), variant.get(), bytes.data(), bytes.size()),
            variant.flex()};
}

Answer listConditions(Shortage& shortage) {
    const Connection connection;
    engine::setQuality(variablePath, 0x20003, 7);
    // The connection must have received the new quality before it is asked about it.
    engine::awaitEvents();
    QdErrorStatusVector statuses{};
    const std::int32_t error = shortage(EXPORT(zu_vantor_qd_GetCurrentErrorStatus), connection.refnum, &statuses);
    // The export allocates the array and the caller frees it. After a failure both pointers are
    // still null and the count is 0.
    const hox::Owned<void*, hox::taskMemFree> block(statuses.begin);
    // All calls share the variable, so the quality must be put back for those that follow.
    engine::setQuality(variablePath, 0);
    return {error, statuses.end - statuses.begin};
}

// No connection is open here. The question must still be answered without an error when there is
// enough memory, since SetUp demands error 0.
Answer askOfAnUnknownRefnum(Shortage& shortage) {
    host::Error error;
    const std::uint8_t isGood = shortage(EXPORT(zu_vantor_qd_IsSubscriptionGood), 7, &error);
    return {error.status ? error.code : 0, isGood};
}

// Front panel.

struct Binding {
    std::int32_t connect(Shortage& shortage) {
        return shortage(EXPORT(zu_vantor_qd_fpb_Connect), host::String(variableUrl).handle, id, &readAndWrite, &refnum);
    }
    // A refnum of 0 means that connecting failed or was never tried, so there is nothing to
    // disconnect.
    ~Binding() {
        if (refnum) EXPORT(zu_vantor_qd_fpb_Disconnect)(refnum);
    }

    static inline std::uint32_t bindings = 0;
    // The host keeps panel updates by this number. Counting up from 1 gives each binding its own,
    // so updates of an earlier call never appear among those of a later one.
    const std::uint32_t id = ++bindings;
    std::uint32_t refnum = 0;
};

Answer bind(Shortage& shortage) {
    Binding binding;
    return {binding.connect(shortage), host::panelUpdates(binding.id).values};
}

Answer writeFromControl(Shortage& shortage) {
    const Connection connection;
    const Bytes flex = array().flex();
    return {shortage(EXPORT(zu_vantor_qd_fpb_Write), connection.refnum, flex.data(), flex.size()), publishedValue()};
}

/// Delivers an update that has been written while there was memory.
void deliver(Shortage& shortage, const Variant& value) {
    // The writer first publishes 0.0 with enough memory, so a lost update leaves a known value
    // behind.
    const Connection writer(Variant(0.0));
    std::uint32_t isError = 0;
    // Pausing keeps the update waiting after the write has returned. `plenty()` does not pause
    // events itself, so this is needed for both kinds of shortage.
    engine::pauseEvents(true);
    EXPECT_EQ(EXPORT(zu_vantor_qd_Write2)(writer.refnum, value.get(), &isError), 0);
    // Events are released inside the shortage and awaited there, so the library handles the update
    // while requests are refused.
    shortage.during([] {
        engine::pauseEvents(false);
        engine::awaitEvents();
    });
}

// Nobody can be told that an update was lost. It arrives whole or not at all.

Answer updateControl(Shortage& shortage) {
    Binding binding;
    EXPECT_EQ(binding.connect(plenty()), 0);
    deliver(shortage, text());
    const Bytes latest = host::panelUpdates(binding.id).values.back();
    // If the latest value is still 0.0, the update was lost and the error is 2. A damaged one
    // differs from 0.0, gives error 0 and then fails the comparison with the expected text.
    return {errorUnless(latest != Variant(0.0).flex()), latest};
}

// Flushing.

Answer flush(Shortage& shortage) {
    const std::uint32_t occurrence = host::newOccurrence();
    std::int32_t error = 0;
    std::uint32_t timedOut = 0;
    shortage.during([&] {
        std::uint32_t refnum = 0;
        error = EXPORT(zu_vantor_qd_FlushAllConnections)(0, &occurrence, &refnum);
        // A refused flush has no occurrence to wait for and no refnum to finish with.
        if (error) return;
        // Collecting only then keeps the two threads' requests in one order.
        EXPECT_TRUE(host::waitFor(occurrence));
        error = EXPORT(zu_vantor_qd_FinishFlushAllConnections)(refnum, &timedOut);
    });
    return {error, host::timesFired(occurrence), timedOut};
}

// Streaming.

enum class Elements { Arrays, Waveforms };

struct Stream {
    Stream(Shortage& shortage, bool isRead, Elements elements)
        : error(shortage(EXPORT(netvar_subscribe3), variablePath, fifo.reference(), array().release(), 0, 3,
                         elements == Elements::Waveforms ? byteSamples : 0, isRead, no, yes, 0, 0, nullptr, 0,
                         Fifo::read, Fifo::write, nullptr, &handle)) {}
    ~Stream() { close(); }

    /// It first drains the FIFO of a write variable.
    void close() {
        // The handle is 0 if subscribing failed or the stream is closed already. It is set to 0
        // before unsubscribing, so the destructor does nothing after an explicit close.
        if (handle == 0) return;
        EXPECT_EQ(EXPORT(netvar_unsubscribe)(std::exchange(handle, 0)), 0);
    }

    // Takes the elements out of the FIFO, so a second call returns only what has arrived since.
    std::vector<Bytes> received() {
        std::vector<Bytes> elements;
        while (fifo.size() != 0) elements.push_back(fifo.pop().bytes);
        return elements;
    }

    Fifo fifo{10};
    std::uint64_t handle = 0;
    // This must stay the last member. Members are initialized in the order of declaration, and
    // subscribing uses `fifo` and fills `handle`; if `handle` came later, its initial 0 would
    // overwrite what the export stored.
    const std::int32_t error;
};

Variant valueOf(Elements elements) {
    return elements == Elements::Waveforms ? waveform() : array();
}

/// 24 bytes are three doubles, or the head of a waveform's record.
Bytes elementOf(Elements elements) {
    // A waveform gets three bytes after the 24 of the head, 27 in all.
    return fromHex(flex::head + (elements == Elements::Waveforms ? "A1A2A3" : ""));
}

template <Elements elements>
Answer subscribeToRead(Shortage& shortage) {
    Stream stream(shortage, true, elements);
    // The value is written after subscribing, so it has to come through the open stream.
    const Connection writer(valueOf(elements));
    return {stream.error, stream.received()};
}

template <Elements elements>
Answer subscribeToWrite(Shortage& shortage) {
    Stream stream(shortage, false, elements);
    stream.fifo.push(elementOf(elements));
    // Closing drains the FIFO, so it must come before the published value is read. If subscribing
    // failed, this does nothing and the element stays where it is.
    stream.close();
    return {stream.error, publishedValue()};
}

template <Elements elements>
Answer streamIn(Shortage& shortage) {
    Stream stream(plenty(), true, elements);
    deliver(shortage, valueOf(elements));
    const std::vector<Bytes> received = stream.received();
    // Streaming reports no code, so an empty list is taken as a lost update and gives error 2.
    return {errorUnless(!received.empty()), received};
}

template <Elements elements>
Answer streamOut(Shortage& shortage) {
    Stream stream(plenty(), false, elements);
    const Bytes element = elementOf(elements);
    // Pushing and closing both happen in the shortage, so the element is taken from the FIFO while
    // requests are refused. It was built before that.
    shortage.during([&] {
        stream.fifo.push(element);
        stream.close();
    });
    return {errorUnless(publishedValue() != Variant(0.0).flex()), publishedValue()};
}

// Item properties.

template <Variant value()>
Answer lookUpType(Shortage& shortage) {
    const Connection writer(value());
    QdVariant* made = nullptr;
    const std::int32_t error = shortage(EXPORT(zu_vantor_qd_GetItemProperties), variableUrl, &made);
    const hox::Owned<QdVariant*, QdVariantDestroy> variant(made);
    // The bytes are copied out before `variant` destroys what the export made. A null pointer
    // gives no bytes.
    return {error, made ? host::flexOf(made) : Bytes()};
}

Answer describeType(Shortage& shortage) {
    // A C++ function is exported under its mangled name, so it is looked up by that instead of by
    // `EXPORT`.
    const VarData prototype = shortage(findExport<decltype(vantor::qd::GetPrototypeFromVariant)>(
                                           "_ZN2zu6vantor2qd23GetPrototypeFromVariantEP9QdVariant"),
                                       array().get());
    // A prototype of the kind Flex counts as a failure and gives error 2.
    return {errorUnless(prototype.kind() != VarData::Kind::Flex), prototype.kind(),
            prototype.serializedSize(VarData::Form::Compact)};
}

Answer sizeBuffers(Shortage& shortage) {
    Variant type = waveform();
    std::uint32_t values = 0;
    std::uint32_t bytes = 0;
    // The outcome is read from the two counts alone. They start at 0, so a call that fills in
    // nothing gives error 2.
    shortage.during([&] { EXPORT(zu_vantor_qd_GetBufferingSizes)(type.address(), 10, 1, 100, &values, &bytes); });
    return {errorUnless(values != 0), values, bytes};
}

} // namespace

// The names must be unique within this table, as they end up in test names. ConnectForBlockingRead
// is called without a mode and so takes the same form as Connect2.
std::vector<Call> connectionCalls() {
    using enum Elements;
    return {
        {"StartUp", startUp},
        {"CleanUp", cleanUp},
        {"Connect", connectByName},
        {"ConnectBuffered", connectBuffered},
        {"Connect2", [](Shortage& shortage) { return connectedWithFlag(shortage, EXPORT(zu_vantor_qd_Connect2)); }},
        {"Connect3", [](Shortage& shortage) { return connectedWithFlag(shortage, EXPORT(zu_vantor_qd_Connect3), 3); }},
        {"ConnectForBlockingRead",
         [](Shortage& shortage) { return connectedWithFlag(shortage, EXPORT(zu_vantor_qd_ConnectForBlockingRead)); }},
        {"Disconnect", disconnect},
        {"ReadNumber", read<number>},
        {"ReadText", read<text>},
        {"ReadArray", read<array>},
        {"ReadWaveform", read<waveform>},
        {"WriteNumber", write<number>},
        {"WriteText", write<text>},
        {"WriteArray", write<array>},
        {"WriteWaveform", write<waveform>},
        {"Deserialize", deserialize},
        {"ListConditions", listConditions},
        {"AskOfAnUnknownRefnum", askOfAnUnknownRefnum},
        {"Bind", bind},
        {"WriteFromControl", writeFromControl},
        {"UpdateControl", updateControl},
        {"Flush", flush},
        {"SubscribeToReadArrays", subscribeToRead<Arrays>},
        {"SubscribeToReadWaveforms", subscribeToRead<Waveforms>},
        {"SubscribeToWriteArrays", subscribeToWrite<Arrays>},
        {"SubscribeToWriteWaveforms", subscribeToWrite<Waveforms>},
        {"StreamArrayIn", streamIn<Arrays>},
        {"StreamWaveformIn", streamIn<Waveforms>},
        {"StreamArrayOut", streamOut<Arrays>},
        {"StreamWaveformOut", streamOut<Waveforms>},
        {"LookUpTextType", lookUpType<text>},
        {"LookUpWaveformType", lookUpType<waveform>},
        {"DescribeType", describeType},
        {"SizeBuffers", sizeBuffers},
    };
}

} // namespace zu::test
