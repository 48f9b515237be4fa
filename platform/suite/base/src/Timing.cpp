/*
 * Times the life of a CTiming object: the constructor records its name once in a process-wide
 * list, and the destructor writes the elapsed milliseconds when verbose logging is on. The list
 * fills whether or not logging is verbose, until ClearRecord empties it.
 */
#include "suite/base/Timing.h"

#include <algorithm>
#include <string>

#include "win32/DiagnosticLog.h"

namespace {
std::vector<CString>& started()
{
    static std::vector<CString> names;
    return names;
}
} // namespace

CTiming::CTiming(const CString& name, const CString& text)
    : m_name(name), m_text(text), m_start(std::chrono::steady_clock::now())
{
    // Timed steps are few: a look through the names started is cheaper than keeping an index.
    std::vector<CString>& names = started();
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

CTiming::~CTiming()
{
    if (!tessarel::diag::verbose())
        return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    const std::wstring line = std::wstring(L"timing ") + m_name.GetString() + L" (" + m_text.GetString() +
                              L"): " + std::to_wstring(ms) + L" ms";
    tessarel::diag::write(std::wstring_view(line));
}

// The answer refers to the live list, so later timings and ClearRecord change what the caller
// sees.
const std::vector<CString>& CTiming::Started() { return started(); }

void CTiming::ClearRecord() { started().clear(); }
