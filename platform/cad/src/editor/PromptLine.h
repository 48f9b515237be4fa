#pragma once
// What every prompt shares: writing its prompt, taking the next script line, matching keywords
// set by acedInitGet, and failing the queue on a line that does not fit.
#include "cad/ScriptLine.h"
#include "win32/ScriptQueue.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarel::cad::prompt {

enum class Take { Line, Cancelled }; // Cancelled: queue empty or failed, or <esc>

struct Taken {
    Take result = Take::Cancelled;
    ScriptLine line;
    script::Line source; // the line as the queue gave it
    std::optional<std::wstring> keyword; // the global keyword the line matched
};

// The flags and keywords of the last acedInitGet; taking them clears them.
struct InitGet {
    int flags = 0;
    std::vector<std::wstring> local;
    std::vector<std::wstring> global;
};
void setInitGet(int flags, const wchar_t* keywords);
InitGet takeInitGet();

// Writes the prompt (when given), takes the next line and matches it against the keywords.
Taken take(const wchar_t* promptText, const InitGet& init);
// Marks the queue failed at the line just taken; answers RTCAN for the caller to return.
int fail(const Taken& taken, const std::string& reason);

void setLastKeyword(std::wstring keyword);
const std::wstring& lastKeyword();

// Copies text into a caller's buffer; false when it does not fit.
bool copyOut(const std::wstring& text, wchar_t* buffer, size_t bufferLength);

} // namespace tessarel::cad::prompt
