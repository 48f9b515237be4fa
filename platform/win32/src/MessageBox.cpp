#include "win32/MessageBox.h"

#include "win32/DiagnosticLog.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <string_view>
#include <utility>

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

// What a script line may answer the box with, for the error on a line it does not take.
std::string answersTaken(const Buttons& buttons)
{
    std::vector<std::string> names;
    if (buttons.yesNo) {
        names.push_back("<yes>");
        names.push_back("<no>");
    }
    if (buttons.ok)
        names.push_back("<ok>");
    if (buttons.cancel)
        names.push_back("<cancel>");
    switch (names.size()) {
    case 0: return "the message box takes no answer a script line names";
    case 1: return "the message box takes " + names[0] + " only";
    default: break;
    }
    std::string text = "the message box takes ";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

void answerFromScript(MessageBoxRecord& record)
{
    Buttons buttons = buttonsOf(record.flags);
    auto& queue = script::InputQueue::instance();
    record.answer = dismissedAnswer(buttons);
    auto line = queue.next();
    if (!line)
        return;
    if (int answer = pressedButton(line->text, buttons)) {
        record.answer = answer;
        record.answeredByScript = true;
        return;
    }
    queue.fail(*line, answersTaken(buttons));
}

MessageBoxObserver& observer()
{
    static MessageBoxObserver current;
    return current;
}

} // namespace

MessageBoxObserver setMessageBoxObserver(MessageBoxObserver next)
{
    MessageBoxObserver previous = std::move(observer());
    observer() = std::move(next);
    return previous;
}

const char* answerName(int answer)
{
    switch (answer) {
    case IDOK: return "<ok>";
    case IDCANCEL: return "<cancel>";
    case IDYES: return "<yes>";
    case IDNO: return "<no>";
    default: return "";
    }
}

std::vector<MessageBoxRecord>& messageBoxLog()
{
    static std::vector<MessageBoxRecord> log;
    return log;
}

int showMessageBox(const char* api, LPCWSTR text, LPCWSTR caption, UINT flags)
{
    MessageBoxRecord record{api, text ? text : L"", caption ? caption : L"", flags, 0, false};
    answerFromScript(record);
    if (observer())
        observer()(record);
    else
        diag::write(std::string(api) + ": " + toUtf8(record.text));
    messageBoxLog().push_back(record);
    return record.answer;
}

} // namespace tessarel::win32

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT flags)
{
    return tessarel::win32::showMessageBox("MessageBoxW", text, caption, flags);
}
