#pragma once
// Making and forgetting the windows of the headless MFC (private to the library).
#include "mfc/DialogResources.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CWnd;

namespace tessarel::mfc::detail {

struct CreateParams {
    CWnd* owner = nullptr; // null: no object owns the window (a dialog's control)
    ControlKind kind = ControlKind::Custom;
    CString className;
    bool isDialog = false;
    UINT id = 0;
};

void ensureWindowClass();
HWND createWindow(const CreateParams& params, DWORD exStyle, LPCWSTR text, DWORD style, const RECT& rect,
                  HWND parent);
// Drops the state of a destroyed window and tells its owner (PostNcDestroy).
void forgetWindow(HWND window);

} // namespace tessarel::mfc::detail

// Reaches the protected parts of CWnd the window procedure calls.
struct CWndAccess {
    static void postNcDestroy(CWnd& window);
};
