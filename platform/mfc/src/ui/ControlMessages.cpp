/*
 * Answers messages for windows that have a WindowState record by calling the CWnd or CEdit object,
 * or by reading and writing the record itself. Text messages are matched first whatever the kind,
 * then the edit or button set that fits the record's kind. What neither switch takes, and every
 * message to a window without a record, goes on to DefWindowProcW.
 */
#include "WindowState.h"
#include "mfc/CEdit.h"
#include "mfc/WinStyles.h"
#include "win32/WindowClass.h"

#include <algorithm>
#include <cwchar>

namespace tessarel::mfc::detail {

// The part of the standard controls' own procedures that code reaches by message: window text
// for every window, selection and limit for edits, check state and click for buttons.
LRESULT controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* record = state(window);
    if (!record)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT:
        CWnd::FromHandle(window)->SetWindowText(reinterpret_cast<LPCWSTR>(lParam));
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        return CWnd::FromHandle(window)->GetWindowText(buffer, static_cast<int>(wParam));
    }
    case WM_GETTEXTLENGTH: return record->text.GetLength();
    default: break;
    }
    if (record->kind == ControlKind::Edit) {
        auto* edit = static_cast<CEdit*>(CWnd::FromHandle(window));
        switch (message) {
        case EM_SETSEL: edit->SetSel(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
        case EM_GETSEL: return static_cast<LRESULT>(edit->GetSel());
        case EM_REPLACESEL: edit->ReplaceSel(reinterpret_cast<LPCWSTR>(lParam)); return 0;
        case EM_LIMITTEXT: edit->SetLimitText(static_cast<UINT>(wParam)); return 0;
        case EM_SCROLLCARET: return TRUE;
        default: break;
        }
    }
    if (record->kind == ControlKind::Button) {
        switch (message) {
        case BM_GETCHECK: return record->check;
        // The value is stored as given and the parent hears nothing. BM_CLICK below is the
        // reverse: it notifies the parent and leaves the check state alone.
        case BM_SETCHECK: record->check = static_cast<int>(wParam); return 0;
        case BM_CLICK: notifyParent(window, BN_CLICKED); return 0;
        default: break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace tessarel::mfc::detail
