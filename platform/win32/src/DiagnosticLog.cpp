/*
 * Hands each line to the installed sink, or to stderr with a newline when there is none, under one
 * mutex that also guards replacing the sink.
 */
#include "win32/DiagnosticLog.h"

#include "win32/Utf8.h"

#include <cstdio>
#include <mutex>

namespace tessarel::diag {
namespace {

struct State {
    std::mutex mutex;
    Sink sink;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void write(std::string_view line)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        // The lock is still held during this call, so a sink must not call write or setSink
        // itself.
        s.sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void write(std::wstring_view line)
{
    write(std::string_view(toUtf8(line)));
}

Sink setSink(Sink sink)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

std::atomic<bool> verboseOn{false};

void setVerbose(bool on)
{
    verboseOn.store(on, std::memory_order_relaxed);
}

void trace(std::string_view line)
{
    if (verbose())
        write(line);
}

} // namespace tessarel::diag
