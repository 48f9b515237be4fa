#pragma once
// The diagnostic log of the stand-in platform: what the real host would send to its debugger
// output. Lines go to standard error unless a sink is installed (tests capture them).
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace tessarel::diag {

using Sink = std::function<void(std::string_view line)>;

// Writes one line (UTF-8) to the log.
void write(std::string_view line);
void write(std::wstring_view line);

// Installs a sink and returns the previous one; an empty sink restores standard error.
Sink setSink(Sink sink);

// Verbose tracing (opens, reactors, undo marks) is off unless the host asks for it. Asked on
// every open, close and notification: read inline.
extern std::atomic<bool> verboseOn;
inline bool verbose() { return verboseOn.load(std::memory_order_relaxed); }
void setVerbose(bool on);

// Writes only when verbose tracing is on.
void trace(std::string_view line);

} // namespace tessarel::diag
