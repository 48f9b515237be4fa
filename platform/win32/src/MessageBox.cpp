#include "win32/MessageBox.h"

#include "win32/DiagnosticLog.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <string_view>

namespace tessarel::win32 {
namespace {

struct Buttons {
    bool ok = false;
    bool cancel = false;
    bool yesNo = false;
};

Buttons buttonsOf(UINT flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OK: return {true, false, false};
    case MB_OKCANCEL: return {true, true, false};
    case MB_YESNOCANCEL: return {false, true, true};
    case MB_YESNO: return {false, false, true};
    case MB_RETRYCANCEL: return {false, true, false};
    default: return {}; // abort/retry/ignore and the like: no button a script line names
    }
}

// Guess: a box the script does not answer is dismissed as a person closing it would, by its
// cancel button when it has one; a Yes/No box without one takes No, anything else OK.
int dismissedAnswer(const Buttons& buttons)
{
    if (buttons.cancel)
        return IDCANCEL;
    if (buttons.yesNo)
        return IDNO;
    return IDOK;
}

// The button a script line presses, 0 when the line names none of this box's buttons.
int pressedButton(std::wstring_view line, const Buttons& buttons)
{
    if (line == L"<yes>" && buttons.yesNo)
        return IDYES;
    if (line == L"<no>" && buttons.yesNo)
        return IDNO;
    if (line == L"<ok>" && buttons.ok)
        return IDOK;
    if (line == L"<cancel>" && buttons.cancel)
        return IDCANCEL;
    return 0;
}

int scriptedAnswer(UINT flags)
{
    Buttons buttons = buttonsOf(flags);
    auto& queue = script::InputQueue::instance();
    auto line = queue.next();
    if (!line)
        return dismissedAnswer(buttons);
    if (int answer = pressedButton(line->text, buttons))
        return answer;
    queue.fail(*line, "expected a message-box answer");
    return dismissedAnswer(buttons);
}

} // namespace

std::vector<MessageBoxRecord>& messageBoxLog()
{
    static std::vector<MessageBoxRecord> log;
    return log;
}

int showMessageBox(const char* api, LPCWSTR text, LPCWSTR caption, UINT flags)
{
    MessageBoxRecord record{api, text ? text : L"", caption ? caption : L"", flags, 0};
    diag::write(std::string(api) + ": " + toUtf8(record.text));
    record.answer = scriptedAnswer(flags);
    messageBoxLog().push_back(record);
    return record.answer;
}

} // namespace tessarel::win32

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT flags)
{
    return tessarel::win32::showMessageBox("MessageBoxW", text, caption, flags);
}
