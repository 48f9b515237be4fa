#pragma once
// A scope timer: measures from construction to destruction and writes the name, the text and
// the milliseconds to the verbose diagnostic trace. The names of the timers run in the process
// are recorded, each once, so that callers can see which timed steps ran: a step timed for every
// member of every run keeps one name, not one a start.
#include <chrono>
#include <vector>

#include "mfc/CString.h"

class CTiming {
public:
    CTiming(const CString& name, const CString& text);
    ~CTiming();
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    // The names of the timers started so far, each once, in the order first started;
    // ClearRecord forgets them.
    static const std::vector<CString>& Started();
    static void ClearRecord();

private:
    CString m_name;
    CString m_text;
    std::chrono::steady_clock::time_point m_start;
};
