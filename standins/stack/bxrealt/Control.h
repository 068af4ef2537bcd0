#pragma once

#include "orlix/RealTime.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// BXREALT.dll, the stand-in for the stack's real-time client: a variable engine inside the process.
//
// A variable comes into being when its path, which ignores case, is first named, and lasts as long as the module. Until
// it is written its quality says that it has no value. A new connection is told its access rights, its status, and the
// quality with any value, in that order. Each session delivers its events on a thread of its own.
//
// The read flag says that a read gave a value which this connection had not read before. A change of quality takes a
// place in a read buffer, without that flag. A full buffer drops its oldest entry; a limit of 0 is none.
//
// Any thread may call these functions.

namespace zu::standins::engine {

// Variables. Every connection is told.

/// The quality stays, also through writes, until it is set again.
[[gnu::dllexport]] void setQuality(std::wstring_view path, std::uint64_t quality, std::int32_t code = 0);
[[gnu::dllexport]] void setStatus(std::wstring_view path, orlix::ItemStatus status, std::int32_t code = 0);
/// The rights are reported and not enforced. At first they are all granted.
[[gnu::dllexport]] void setAccess(std::wstring_view path, const orlix::AccessInfo& access);
/// Writes as another client would.
[[gnu::dllexport]] void publish(std::wstring_view path, const VarData& value);
/// Renews the time stamp alone.
[[gnu::dllexport]] void touch(std::wstring_view path);

[[gnu::dllexport]] VarData valueOf(std::wstring_view path);

/// The values of the variables whose paths begin with `prefix`, by the rest of their paths, in lower case.
[[gnu::dllexport]] std::map<std::wstring, VarData> variablesUnder(std::wstring_view prefix);

/// The variable's newest connection, without a reference; null when it has none.
[[gnu::dllexport]] orlix::IOrlixItem* newestItem(std::wstring_view path);
/// The path that the latest connection asked for, as it was spelt.
[[gnu::dllexport]] std::wstring lastPath();
/// The receiver that the latest session was given, without a reference.
[[gnu::dllexport]] orlix::IOrlixRealTimeReceiver* lastReceiver();

// Calls.

enum class Call { NewSession, AddItem, QueryItem, GetOptions, SetOptions, Statistics, Latest, Read, Write, Flush };

/// Makes each such call do nothing and return `result`. 0 lets it work again.
[[gnu::dllexport]] void fail(Call call, std::int32_t result);

/// Keeps each such call from starting its work until it is let go.
[[gnu::dllexport]] void hold(Call call, bool held);
[[gnu::dllexport]] int heldCalls();

/// While sending is paused, writes collect in their connection's write buffer and a flush waits for them.
[[gnu::dllexport]] void pauseSending(bool paused);

// Events.

/// While delivery is paused, events collect in order.
[[gnu::dllexport]] void pauseEvents(bool paused);

/// Returns when every event so far has been delivered.
[[gnu::dllexport]] void awaitEvents();

/// Makes adding an item wait until its first events have been delivered, as a quick network can.
[[gnu::dllexport]] void deliverEventsEarly(bool early);

// Leaks.

[[gnu::dllexport]] int liveSessions();
[[gnu::dllexport]] int liveItems();

} // namespace zu::standins::engine
