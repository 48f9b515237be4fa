/*
 * Swaps in its own sink when built and puts the previous one back at the end, so nested captures
 * must end in reverse order.
 */
#pragma once
// Collects the diagnostic log lines written while it lives.
#include "win32/DiagnosticLog.h"

#include <string>
#include <string_view>
#include <vector>

class LogCapture {
public:
    LogCapture()
        : previous_(tessarel::diag::setSink([this](std::string_view line) { lines.emplace_back(line); }))
    {
    }
    ~LogCapture() { tessarel::diag::setSink(previous_); }
    // The sink holds this object's address, so a copy would receive no lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Must stay declared before previous_, whose initialiser installs the sink that appends here.
    std::vector<std::string> lines;

private:
    tessarel::diag::Sink previous_;
};
