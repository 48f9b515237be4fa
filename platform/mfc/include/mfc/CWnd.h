#pragma once
// CWnd: an MFC window over a headless Win32 window. The state a person would see (text, shown,
// enabled, check marks, list items, ...) belongs to the window handle, as in Windows, so any
// CWnd attached to the handle reads the same state, and tests can read it after the fact.
#include "mfc/CRect.h"
#include "mfc/CString.h"
#include "mfc/MessageMap.h"
#include "mfc/WinStyles.h"

#define afx_msg

class CDataExchange;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    ~CWnd() override; // destroys the window this object still owns
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    // The object for a handle: the one that owns it (made it or subclassed it), else a temporary
    // object of the control's class that lives until the window is destroyed. Null for null or a
    // handle that is not a window.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);

    // Makes the window; this object receives its messages.
    virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                          const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, void* context = nullptr);
    virtual BOOL DestroyWindow();
    // Makes this object the receiver of an existing window's messages; FALSE when another object
    // already owns it or this object already has a window.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL Attach(HWND window);
    HWND Detach();
    HWND UnsubclassWindow() { return Detach(); }

    // Show state. ShowWindow answers whether the window was visible; a change of visibility first
    // sends WM_SHOWWINDOW, and maximising or restoring a maximised window then sends WM_SIZE
    // (SIZE_MAXIMIZED or SIZE_RESTORED, with the client size; a headless window keeps its size).
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const; // the window and all its parents are shown
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    // Answers whether the window was disabled; a change sends WM_ENABLE.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;

    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    // The first child with that id (direct children only, as Windows looks), or null.
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* window) const;
    int GetDlgItemText(int id, CString& text) const;
    UINT GetDlgItemText(int id, LPTSTR buffer, int maxCount) const;
    void SetDlgItemText(int id, LPCTSTR text);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    // Checks checkId and clears the other buttons of the id range firstId..lastId.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // Geometry, in the parent's client coordinates (the screen's for a top-level window).
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    // The window takes the region over (it deletes the one it had); null removes it.
    int SetWindowRgn(HRGN region, BOOL redraw);

    // Focus moves send WM_KILLFOCUS and WM_SETFOCUS, and an edit tells its parent EN_KILLFOCUS
    // and EN_SETFOCUS. Answer the window that had the focus.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    CWnd* SetActiveWindow();
    static CWnd* GetForegroundWindow();
    BOOL SetForegroundWindow();

    // Nothing is drawn; the count of repaint requests is kept for tests.
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr, UINT flags = 0);

    // Tool tips of the child controls: headless, only the setting is kept (TTN_NEEDTEXTW asks
    // the window for a tip's text).
    BOOL EnableToolTips(BOOL enable = TRUE);
    BOOL GetToolTipsEnabled() const { return m_toolTips; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queued; delivered by the message pump (tessarel::mfc::pumpPostedMessages, which every
    // headless modal loop runs between script lines).
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Data exchange between members and controls (CDialog and its kind override DoDataExchange).
    // Answers FALSE when a validation refused a value.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    // The procedure of this window: the message map, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL PreTranslateMessage(MSG* message);

protected:
    // Called after the window is gone (its handle is already detached); a window object made
    // with new may delete itself here.
    virtual void PostNcDestroy();
    // Runs the handler of the message in the message maps; FALSE when none handles it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    LRESULT Default();

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnChar(UINT character, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    friend struct CWndAccess;
    MSG m_currentMsg{};
    BOOL m_toolTips = FALSE;
};

namespace tessarel::mfc {

// Delivers the posted messages, in order, through the platform's message pump (so the message
// filters see them); messages posted meanwhile are delivered too.
void pumpPostedMessages();

// What tests read of a window's state.
int repaintCount(HWND window);
// The rectangle of the window's region; false when it has none.
bool windowRegionRect(HWND window, RECT& rect);

} // namespace tessarel::mfc
