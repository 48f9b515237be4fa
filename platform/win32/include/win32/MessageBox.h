#pragma once
// Message boxes, answered by the script: every box takes its answer from the input queue.
#include "win32/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ABORTRETRYIGNORE 0x00000002
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_RETRYCANCEL 0x00000005
#define MB_ICONHAND 0x00000010
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000
#define MB_DEFBUTTON2 0x00000100
#define MB_DEFBUTTON3 0x00000200
#define MB_APPLMODAL 0x00000000
#define MB_SYSTEMMODAL 0x00001000
#define MB_TASKMODAL 0x00002000
#define MB_TOPMOST 0x00040000
#define MB_TYPEMASK 0x0000000F
#define MB_ICONMASK 0x000000F0

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Records the box, writes its text to the diagnostic log and answers from the script.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT flags);

inline int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT flags)
{
    return MessageBoxW(owner, text, caption, flags);
}

namespace tessarel::win32 {

struct MessageBoxRecord {
    std::string api; // "MessageBoxW", "AfxMessageBox"
    std::wstring text;
    std::wstring caption;
    UINT flags = 0;
    int answer = 0;
    bool answeredByScript = false; // false: dismissed, no script line answered it
};

// "<ok>", "<cancel>", "<yes>" or "<no>" for those answers, "" for any other.
const char* answerName(int answer);

// Sees every box once it is answered. While one is installed it shows the boxes (the host prints
// them with the command line) and the diagnostic log no longer gets their texts. Returns the
// previous observer; an empty one restores the log.
using MessageBoxObserver = std::function<void(const MessageBoxRecord&)>;
MessageBoxObserver setMessageBoxObserver(MessageBoxObserver observer);

// Every box shown since the log was last cleared, in order.
std::vector<MessageBoxRecord>& messageBoxLog();

// The one rule by which every message box of the platform is shown and answered: the next script
// line "<yes>", "<no>", "<ok>" or "<cancel>" presses that button (it must be one of the box's);
// an empty queue presses the button a dismissed box would; any other line fails the queue, naming
// the answers the box takes, and is then answered as an empty queue is. The box is recorded and
// shown to the observer, or without one its text written to the log.
int showMessageBox(const char* api, LPCWSTR text, LPCWSTR caption, UINT flags);

} // namespace tessarel::win32
