/*
 * Implements windows as thin CWnd objects around a handle, with style, text, children and
 * focus-related state kept in the record that state() finds for it. A record has at most one
 * owning object; FromHandle lends a temporary one for windows without an owner. A message entering
 * WindowProc goes to OnWndMsg, which searches the message maps, and to DefWindowProc if no handler
 * is found. Posted messages wait in a queue until pumpPostedMessages runs. Handlers may destroy
 * the window, so a record must be looked up again after a message was sent.
 */
#include "mfc/CWnd.h"

#include "WindowCreation.h"
#include "WindowState.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "mfc/CTabCtrl.h"
#include "mfc/CTreeCtrl.h"
#include "mfc/Region.h"
#include "win32/Crt.h"
#include "win32/MessageBox.h"
#include "win32/MessageFilter.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

#include <algorithm>
#include <cwchar>
#include <deque>

using tessarel::mfc::ControlKind;
using tessarel::mfc::detail::state;
using tessarel::mfc::detail::WindowState;

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// This is the end of every map chain that reaches it: the null base getter stops the walk through
// the classes, and the entry with a null handler ends the table.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

void CWndAccess::postNcDestroy(CWnd& window)
{
    window.PostNcDestroy();
}

namespace {

// One queue serves all windows; PostMessage fills it and pumpPostedMessages empties it in the
// order of posting.
std::deque<MSG>& postedMessages()
{
    static std::deque<MSG> queue;
    return queue;
}

// The object FromHandle gives for a control no object owns: one of the control's own class,
// so code may cast GetDlgItem's answer to it.
std::unique_ptr<CWnd> makeTemporary(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button: return std::make_unique<CButton>();
    case ControlKind::Edit: return std::make_unique<CEdit>();
    case ControlKind::Static: return std::make_unique<CStatic>();
    case ControlKind::ComboBox: return std::make_unique<CComboBox>();
    case ControlKind::ListBox: return std::make_unique<CListBox>();
    case ControlKind::TabControl: return std::make_unique<CTabCtrl>();
    case ControlKind::TreeControl: return std::make_unique<CTreeCtrl>();
    case ControlKind::Custom: break;
    }
    return std::make_unique<CWnd>();
}

// Compares without regard to case, so "Edit" and "EDIT" are the same. Unknown names count as
// Custom.
ControlKind kindOfClass(LPCTSTR className)
{
    struct Known {
        const wchar_t* name;
        ControlKind kind;
    };
    static const Known known[] = {
        {L"BUTTON", ControlKind::Button},        {L"EDIT", ControlKind::Edit},
        {L"STATIC", ControlKind::Static},        {L"COMBOBOX", ControlKind::ComboBox},
        {L"LISTBOX", ControlKind::ListBox},      {L"SysTabControl32", ControlKind::TabControl},
        {L"SysTreeView32", ControlKind::TreeControl},
    };
    // A class may be given as a number packed into the pointer, which must not be read as a
    // string.
    if (className && !IS_INTRESOURCE(className))
        for (const Known& k : known)
            if (_wcsicmp(k.name, className) == 0)
                return k.kind;
    return ControlKind::Custom;
}

} // namespace

CWnd::CWnd() = default;

// Only the owner takes the window down with it. A temporary object holds the handle but isn't the
// owner, so its end leaves the window alone.
CWnd::~CWnd()
{
    WindowState* record = m_hWnd ? state(m_hWnd) : nullptr;
    if (record && record->owner == this) {
        // Still owned: destroy it, without calling back into what is left of this object.
        record->owner = nullptr;
        ::DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
}

// Unlike FromHandle this creates nothing, so null can also mean a live window without an owner.
CWnd* CWnd::FromHandlePermanent(HWND window)
{
    WindowState* record = state(window);
    return record ? record->owner : nullptr;
}

// The owner goes first, then the one temporary kept in the record. That record owns the temporary,
// so callers must neither delete it nor keep it beyond the window.
CWnd* CWnd::FromHandle(HWND window)
{
    WindowState* record = state(window);
    if (!record)
        return nullptr;
    if (record->owner)
        return record->owner;
    if (!record->temporary) {
        record->temporary = makeTemporary(record->kind);
        record->temporary->m_hWnd = window;
    }
    return record->temporary.get();
}

// An object can hold one window at a time, so a second creation is refused. The object itself
// travels in the parameters, and a class given as a number is passed on with an empty name.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID)
{
    if (m_hWnd)
        return FALSE;
    tessarel::mfc::detail::CreateParams params{this, kindOfClass(className),
                                               className && !IS_INTRESOURCE(className) ? className : L"",
                                               false, id};
    HWND window = tessarel::mfc::detail::createWindow(params, exStyle, windowName, style, rect,
                                                      parent ? parent->m_hWnd : nullptr);
    return window != nullptr;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

// Makes this object the owner of an existing window. It fails if the object already has a window
// or another object owns that one; from then on FromHandle answers this object.
BOOL CWnd::SubclassWindow(HWND window)
{
    WindowState* record = state(window);
    if (!record || m_hWnd || (record->owner && record->owner != this))
        return FALSE;
    record->owner = this;
    m_hWnd = window;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    // GetDlgItem may give a temporary object, so only its handle is taken over.
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

BOOL CWnd::Attach(HWND window)
{
    return SubclassWindow(window);
}

// Ownership is given up in the record as well as here, so the destructor won't destroy the window
// and another object can attach to it.
HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    if (WindowState* record = state(window); record && record->owner == this)
        record->owner = nullptr;
    m_hWnd = nullptr;
    return window;
}

// Answers whether the window was visible before. WM_SHOWWINDOW is sent only on a change and before
// the style bit is altered, so its handler still sees the old visibility.
BOOL CWnd::ShowWindow(int command)
{
    WindowState* record = state(m_hWnd);
    if (!record)
        return FALSE;
    bool wasVisible = (record->style & WS_VISIBLE) != 0;
    bool visible = command != SW_HIDE;
    if (wasVisible != visible)
        SendMessage(WM_SHOWWINDOW, visible, 0);
    if ((record = state(m_hWnd)) == nullptr) // the handler may have destroyed the window
        return wasVisible;
    record->style = visible ? record->style | WS_VISIBLE : record->style & ~WS_VISIBLE;
    // Only these commands touch the maximized and minimized marks; SW_HIDE, SW_SHOW and SW_SHOWNA
    // leave them as they are.
    if (command == SW_MAXIMIZE || command == SW_MINIMIZE || command == SW_SHOWMINIMIZED ||
        command == SW_RESTORE || command == SW_SHOWNORMAL) {
        const bool wasMaximized = record->maximized;
        record->maximized = command == SW_MAXIMIZE;
        record->minimized = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED;
        // WM_SIZE is sent only when the maximized mark changed, with the client size packed into
        // lParam.
        if (wasMaximized != record->maximized) {
            RECT client{};
            ::GetClientRect(m_hWnd, &client);
            SendMessage(WM_SIZE, record->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                        MAKELPARAM(client.right - client.left, client.bottom - client.top));
            // Looked up again because the WM_SIZE handler can destroy the window too.
            if ((record = state(m_hWnd)) == nullptr)
                return wasVisible;
        }
    }
    // A hidden window must not keep the focus. Only the window itself is compared here, not its
    // children.
    if (!visible && tessarel::mfc::detail::focusedWindow() == m_hWnd)
        tessarel::mfc::detail::setFocus(nullptr);
    return wasVisible;
}

// The whole chain of parents has to carry WS_VISIBLE, so a child of a hidden dialog counts as
// invisible although its own bit is set.
BOOL CWnd::IsWindowVisible() const
{
    for (HWND window = m_hWnd; window; window = ::GetParent(window)) {
        WindowState* record = state(window);
        if (!record || !(record->style & WS_VISIBLE))
            return FALSE;
    }
    return m_hWnd != nullptr;
}

BOOL CWnd::IsIconic() const
{
    WindowState* record = state(m_hWnd);
    return record && record->minimized;
}

BOOL CWnd::IsZoomed() const
{
    WindowState* record = state(m_hWnd);
    return record && record->maximized;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    WindowState* record = state(m_hWnd);
    if (!record)
        return FALSE;
    BOOL wasDisabled = (record->style & WS_DISABLED) != 0;
    record->style = enable ? record->style & ~WS_DISABLED : record->style | WS_DISABLED;
    // Equal values mean a change: a disabled window (1) being enabled (1), or an enabled one (0)
    // being disabled (0). Otherwise no WM_ENABLE is sent.
    if (wasDisabled == static_cast<BOOL>(enable != FALSE))
        SendMessage(WM_ENABLE, enable != FALSE, 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    WindowState* record = state(m_hWnd);
    return record && !(record->style & WS_DISABLED);
}

DWORD CWnd::GetStyle() const
{
    WindowState* record = state(m_hWnd);
    return record ? record->style : 0;
}

// Bits are removed first and then added, so a bit named in both ends up set. FALSE means no window
// or no change.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    WindowState* record = state(m_hWnd);
    if (!record)
        return FALSE;
    DWORD style = (record->style & ~remove) | add;
    if (style == record->style)
        return FALSE;
    record->style = style;
    return TRUE;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    if (WindowState* record = state(m_hWnd)) {
        record->text = text ? text : L"";
        if (record->kind == ControlKind::Edit) {
            record->selStart = record->selEnd = 0;
            // This stays the last step, since the parent's handler may destroy the window and the
            // record with it.
            tessarel::mfc::detail::notifyParent(m_hWnd, EN_CHANGE); // as WM_SETTEXT does
        }
    }
}

void CWnd::GetWindowText(CString& text) const
{
    WindowState* record = state(m_hWnd);
    text = record ? record->text : CString();
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0)
        return 0;
    CString text;
    GetWindowText(text);
    // Room is kept for the closing null: with maxCount 4, "Hello" is copied as "Hel" and 3 is
    // answered.
    int count = std::min(text.GetLength(), maxCount - 1);
    std::wmemcpy(buffer, text.GetString(), static_cast<size_t>(count));
    buffer[count] = L'\0';
    return count;
}

int CWnd::GetWindowTextLength() const
{
    WindowState* record = state(m_hWnd);
    return record ? record->text.GetLength() : 0;
}

int CWnd::GetDlgCtrlID() const
{
    WindowState* record = state(m_hWnd);
    return record ? static_cast<int>(record->id) : 0;
}

int CWnd::SetDlgCtrlID(int id)
{
    WindowState* record = state(m_hWnd);
    if (!record)
        return 0;
    int previous = static_cast<int>(record->id);
    record->id = static_cast<UINT>(id);
    return previous;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

// The answer may be a temporary object of the control's class, or null if no child has the id.
CWnd* CWnd::GetDlgItem(int id) const
{
    HWND window = nullptr;
    GetDlgItem(id, &window);
    return FromHandle(window);
}

// Searches the direct children only and takes the first with that id. The out pointer is written
// unconditionally, so it must not be null.
void CWnd::GetDlgItem(int id, HWND* window) const
{
    *window = nullptr;
    WindowState* record = state(m_hWnd);
    if (!record)
        return;
    for (HWND child : record->children)
        if (WindowState* c = state(child); c && c->id == static_cast<UINT>(id)) {
            *window = child;
            return;
        }
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

UINT CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const
{
    CWnd* item = GetDlgItem(id);
    if (!item) {
        // The buffer is emptied for a missing control, so the caller doesn't read old contents.
        if (buffer && maxCount > 0)
            buffer[0] = L'\0';
        return 0;
    }
    return static_cast<UINT>(item->GetWindowText(buffer, maxCount));
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

// Accepts a decimal number with spaces after it: "12 " gives 12, while "12a" and an empty text
// fail. An unsigned read rejects "-5". Failure answers 0 like a real zero, so callers who need the
// difference must pass translated.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString text;
    GetDlgItemText(id, text);
    wchar_t* end = nullptr;
    long long value = std::wcstoll(text.GetString(), &end, 10);
    // An end pointer still at the start means that no digits were read.
    bool ok = end && end != text.GetString() && (isSigned || value >= 0);
    if (ok)
        while (*end == L' ')
            ++end;
    ok = ok && *end == L'\0';
    if (translated)
        *translated = ok;
    return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString text;
    if (isSigned)
        text.Format(L"%d", static_cast<int>(value));
    else
        text.Format(L"%u", value);
    SetDlgItemText(id, text);
}

// Stores the state directly and sends no message. Ids that are missing or belong to something
// other than a button are ignored.
void CWnd::CheckDlgButton(int id, UINT check)
{
    HWND window = nullptr;
    GetDlgItem(id, &window);
    if (WindowState* record = state(window); record && record->kind == ControlKind::Button)
        record->check = static_cast<int>(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    HWND window = nullptr;
    GetDlgItem(id, &window);
    WindowState* record = state(window);
    return record && record->kind == ControlKind::Button ? static_cast<UINT>(record->check) : 0;
}

// Every button in the id range is set, so at most one remains checked. Gaps in the range do no
// harm, and a checkId outside it clears the whole group.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

// Takes the first button whose state isn't zero; 0 means that none is checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    // Edges become sizes: left 10, top 20, right 110, bottom 70 gives a window of 100 by 50.
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    RECT current{};
    ::GetWindowRect(m_hWnd, &current);
    // GetWindowRect answers in screen coordinates, but a child is moved in those of its parent's
    // client area, so the origin is converted before it can stand in for x and y.
    POINT origin{current.left, current.top};
    if (HWND parent = ::GetParent(m_hWnd))
        ::ScreenToClient(parent, &origin);
    if (flags & SWP_NOMOVE) {
        x = origin.x;
        y = origin.y;
    }
    if (flags & SWP_NOSIZE) {
        cx = current.right - current.left;
        cy = current.bottom - current.top;
    }
    ::MoveWindow(m_hWnd, x, y, cx, cy, !(flags & SWP_NOREDRAW));
    // Showing comes after the move, so a WM_SHOWWINDOW handler already finds the new place and
    // size. SW_SHOWNA leaves the maximized and minimized marks alone.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    // Activation is left until last, because it depends on the visibility just set. Child windows
    // are never activated here.
    if (!(flags & SWP_NOACTIVATE) && !(GetStyle() & WS_CHILD) && IsWindowVisible())
        ::SetActiveWindow(m_hWnd);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    // A failed call gives an empty rectangle, so the caller doesn't work with uninitialised
    // values.
    if (!::GetWindowRect(m_hWnd, rect))
        *rect = RECT{0, 0, 0, 0};
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!::GetClientRect(m_hWnd, rect))
        *rect = RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    // A RECT is laid out like two POINTs, left and top followed by right and bottom, so each
    // corner can be converted in place. ScreenToClient below relies on the same layout.
    auto* corners = reinterpret_cast<POINT*>(rect);
    ::ClientToScreen(m_hWnd, &corners[0]);
    ::ClientToScreen(m_hWnd, &corners[1]);
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    auto* corners = reinterpret_cast<POINT*>(rect);
    ::ScreenToClient(m_hWnd, &corners[0]);
    ::ScreenToClient(m_hWnd, &corners[1]);
}

// The window takes over the region, so the caller must not delete it after success; after an
// answer of 0 it is still the caller's. A null region removes the present one.
int CWnd::SetWindowRgn(HRGN region, BOOL redraw)
{
    WindowState* record = state(m_hWnd);
    if (!record)
        return 0;
    // The old region is freed unless the same one is set again, which would leave the record with
    // a deleted handle.
    if (record->region && record->region != region)
        tessarel::mfc::detail::deleteRegion(record->region);
    record->region = region;
    if (redraw)
        ++record->repaints;
    return 1;
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(tessarel::mfc::detail::setFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(tessarel::mfc::detail::focusedWindow());
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::SetActiveWindow()
{
    return FromHandle(::SetActiveWindow(m_hWnd));
}

CWnd* CWnd::GetForegroundWindow()
{
    return FromHandle(::GetForegroundWindow());
}

BOOL CWnd::SetForegroundWindow()
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    ::SetActiveWindow(m_hWnd);
    return TRUE;
}

BOOL CWnd::EnableToolTips(BOOL enable)
{
    const BOOL was = m_toolTips;
    m_toolTips = enable;
    return was;
}

// Nothing is painted; the request is counted in the record, where repaintCount reads it.
void CWnd::Invalidate(BOOL)
{
    if (WindowState* record = state(m_hWnd))
        ++record->repaints;
}

void CWnd::UpdateWindow() {}

BOOL CWnd::RedrawWindow(LPCRECT, HRGN, UINT)
{
    Invalidate();
    return ::IsWindow(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

// The message only joins the queue; its handler runs when pumpPostedMessages reaches it. Without a
// window it is refused.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    postedMessages().push_back(MSG{m_hWnd, message, wParam, lParam, 0, POINT{0, 0}});
    return TRUE;
}

// Runs DoDataExchange in the direction given. A CUserException thrown there ends the exchange and
// becomes FALSE; other exceptions pass through to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // MFC exceptions caught by pointer have to be released by the catcher through Delete.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers can send further messages to this same object. Saving and restoring the current one
    // lets Default still find the outer message after a nested call.
    MSG saved = m_currentMsg;
    m_currentMsg = MSG{m_hWnd, message, wParam, lParam, 0, POINT{0, 0}};
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    m_currentMsg = saved;
    return result;
}

// Gives a message its standard treatment when no handler took it, or when a handler asks for it
// through Default.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* record = state(m_hWnd);
    if (message == WM_CLOSE && record) {
        // A dialog closes as its cancel button would; any other window is destroyed.
        if (record->isDialog)
            SendMessage(WM_COMMAND, IDCANCEL, 0);
        else
            DestroyWindow();
        return 0;
    }
    // An unhandled context menu request climbs to the parent, and from there on in the same way,
    // until there is no parent left.
    if (message == WM_CONTEXTMENU)
        if (HWND parent = ::GetParent(m_hWnd))
            return ::SendMessageW(parent, message, wParam, lParam);
    return tessarel::mfc::detail::controlProc(m_hWnd, message, wParam, lParam);
}

// Repeats the message as it arrived, so changes a handler made to its own arguments have no effect
// here.
LRESULT CWnd::Default()
{
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

namespace {

// The handler of a message in the maps of a class and its bases; null when there is none.
const AFX_MSGMAP_ENTRY* findEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id, bool byId)
{
    // The map of the derived class comes first, so its handler hides one of a base for the same
    // message.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->handler; ++entry) {
            if (entry->nMessage != message)
                continue;
            // Plain messages match by number alone. Commands and notifications must also agree in
            // code and fall within the entry's id range, both ends included.
            if (!byId || (entry->nCode == code && id >= entry->nID && id <= entry->nLastID))
                return entry;
        }
    return nullptr;
}

} // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the id and the high word the code: 0x030003E9 is EN_CHANGE (0x300) from
    // control 1001. A choice from TrackPopupMenu arrives with code 0.
    const AFX_MSGMAP_ENTRY* entry = findEntry(GetMessageMap(), WM_COMMAND, HIWORD(wParam), LOWORD(wParam), true);
    if (!entry)
        return FALSE;
    entry->handler(this, wParam, lParam);
    return TRUE;
}

// Id and code come from the NMHDR that lParam points to, and the handler's answer becomes the
// result of the message.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    const AFX_MSGMAP_ENTRY* entry =
        findEntry(GetMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), true);
    if (!entry)
        return FALSE;
    *result = entry->handler(this, 0, lParam);
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// FALSE tells WindowProc that no handler was found and default processing is due. WM_COMMAND and
// WM_NOTIFY go through their own virtual methods, since they need matching by id as well.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        *result = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        *result = 0;
        return OnNotify(wParam, lParam, result);
    }
    const AFX_MSGMAP_ENTRY* entry = findEntry(GetMessageMap(), message, 0, 0, false);
    if (!entry)
        return FALSE;
    *result = entry->handler(this, wParam, lParam);
    return TRUE;
}

void CWnd::PostNcDestroy() {}

// This and the handlers below pass the current message on, so an override that calls its base
// version gets the default treatment.
void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

namespace tessarel::mfc {

// Runs until the queue is empty, including messages that handlers post meanwhile.
void pumpPostedMessages()
{
    while (!postedMessages().empty()) {
        MSG message = postedMessages().front();
        // Taken out before it is handled, so a handler that pumps again doesn't meet the same
        // message twice.
        postedMessages().pop_front();
        // The window may have been destroyed since the posting; its messages are then dropped.
        if (::IsWindow(message.hwnd))
            win32::pumpMessage(message);
    }
}

int repaintCount(HWND window)
{
    WindowState* record = state(window);
    return record ? record->repaints : 0;
}

// False means no window, no region or no rectangle from regionRect; for the first two, rect is
// left untouched.
bool windowRegionRect(HWND window, RECT& rect)
{
    WindowState* record = state(window);
    return record && record->region && regionRect(record->region, rect);
}

} // namespace tessarel::mfc
