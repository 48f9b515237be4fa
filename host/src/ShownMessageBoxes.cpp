#include "ShownMessageBoxes.h"

#include "win32/Utf8.h"

#include <cstdio>
#include <string>

namespace tessarel::host {
namespace {

// "\n[message box] TEXT <ok>", the caption after "message box" when there is one; a box the
// script left unanswered says so.
void show(const win32::MessageBoxRecord& box)
{
    std::wstring text = box.text;
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at))
        text.erase(at, 1);
    std::string shown = "\n[message box" + (box.caption.empty() ? "" : ": " + toUtf8(box.caption)) + "] " +
                        toUtf8(text) + " " + win32::answerName(box.answer);
    if (!box.answeredByScript)
        shown += " (the script gives no answer)";
    // Through the same stream as the command line's echo, so the two keep their order.
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
}

} // namespace

ShownMessageBoxes::ShownMessageBoxes() : previous_(win32::setMessageBoxObserver(show)) {}

ShownMessageBoxes::~ShownMessageBoxes()
{
    win32::setMessageBoxObserver(previous_);
}

} // namespace tessarel::host
