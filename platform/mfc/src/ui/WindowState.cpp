/*
 * Keeps one WindowState per window handle and runs the window procedure that fills and drops these
 * records. A record is born in WM_NCCREATE, or on first lookup for a window made elsewhere, and
 * dies in WM_NCDESTROY through forgetWindow. Between the two, messages go to the owning CWnd, or
 * to controlProc when no object owns the window. The record map, the set of forgotten handles and
 * the focus are process-wide and have no lock.
 */
#include "WindowState.h"

#include "WindowCreation.h"
#include "mfc/CWnd.h"
#include "mfc/Region.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

#include <algorithm>
#include <map>
#include <set>

namespace tessarel::mfc::detail {
namespace {

// The records sit behind unique_ptr, so a WindowState pointer stays good while other windows come
// and go, until its own window is forgotten.
std::map<HWND, std::unique_ptr<WindowState>>& states()
{
    static std::map<HWND, std::unique_ptr<WindowState>> live;
    return live;
}

// Windows already forgotten; their handles stay valid to Win32 until it finishes destroying them.
std::set<HWND>& gone()
{
    static std::set<HWND> handles;
    return handles;
}

HWND& focus()
{
    static HWND focused = nullptr;
    return focused;
}

constexpr const wchar_t* kWindowClass = L"TessarelMfcWindow";

void dropChild(HWND parent, HWND child)
{
    if (WindowState* record = state(parent))
        std::erase(record->children, child);
}

// The procedure of every window made through MFC: the owning object's WindowProc.
LRESULT mfcWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        // Points at the CreateParams given to createWindow, which outlives this message because
        // CreateWindowExW sends it before returning.
        auto* params = static_cast<const CreateParams*>(create->lpCreateParams);
        auto record = std::make_unique<WindowState>();
        record->kind = params->kind;
        record->className = params->className;
        record->isDialog = params->isDialog;
        record->id = params->id;
        record->style = static_cast<DWORD>(create->style);
        record->text = create->lpszName ? create->lpszName : L"";
        record->owner = params->owner;
        states()[window] = std::move(record);
        // The owner gets its handle before its WindowProc sees WM_NCCREATE, so handlers can
        // already use m_hWnd.
        if (params->owner)
            params->owner->m_hWnd = window;
        if (WindowState* parent = state(create->hwndParent))
            parent->children.push_back(window);
    }
    WindowState* record = state(window);
    CWnd* owner = record ? record->owner : nullptr;
    // WM_NCCREATE must answer TRUE, as zero would make CreateWindowExW fail; an ownerless window
    // gets that answer here.
    LRESULT result = owner ? owner->WindowProc(message, wParam, lParam)
                           : (message == WM_NCCREATE ? TRUE : controlProc(window, message, wParam, lParam));
    // Comes after the dispatch, so the owner handles WM_NCDESTROY while its record still exists.
    if (message == WM_NCDESTROY)
        forgetWindow(window);
    return result;
}

} // namespace

WindowState::~WindowState()
{
    // This body runs before the members are destroyed, so the temporary has already lost its
    // handle when its own destructor runs.
    if (temporary)
        temporary->m_hWnd = nullptr;
}

WindowState* state(HWND window)
{
    auto it = states().find(window);
    if (it != states().end())
        return it->second.get();
    // A forgotten handle can still pass IsWindow while Win32 finishes destroying it. Without the
    // check in gone(), a late lookup would make a fresh, empty record for a dying window.
    if (!window || !IsWindow(window) || gone().count(window))
        return nullptr;
    // A window made by other code (the host's frame, say): a record for its MFC-side state.
    auto record = std::make_unique<WindowState>();
    WindowState* raw = record.get();
    states()[window] = std::move(record);
    return raw;
}

std::vector<HWND> liveWindows()
{
    // A copy of the handles, so a caller may create or destroy windows while going through it.
    std::vector<HWND> windows;
    windows.reserve(states().size());
    for (const auto& entry : states())
        windows.push_back(entry.first);
    return windows;
}

void ensureWindowClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSW wndClass{};
    wndClass.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wndClass.lpfnWndProc = &mfcWindowProc;
    wndClass.lpszClassName = kWindowClass;
    RegisterClassW(&wndClass);
    registered = true;
}

HWND createWindow(const CreateParams& params, DWORD exStyle, LPCWSTR text, DWORD style, const RECT& rect,
                  HWND parent)
{
    ensureWindowClass();
    // Win32 takes a width and height, so a rect from 10 to 110 becomes 100. For a child window the
    // menu argument carries the control id.
    return CreateWindowExW(exStyle, kWindowClass, text, style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent,
                           reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(params.id)), nullptr,
                           const_cast<CreateParams*>(&params));
}

void forgetWindow(HWND window)
{
    auto it = states().find(window);
    if (it == states().end())
        return;
    // The record leaves the map before anything else happens, so a repeated call finds nothing and
    // returns; the local pointer keeps it alive for the cleanup below.
    std::unique_ptr<WindowState> record = std::move(it->second);
    states().erase(it);
    gone().insert(window);
    dropChild(GetParent(window), window);
    if (focus() == window)
        focus() = nullptr;
    if (record->region)
        deleteRegion(record->region);
    if (record->temporary)
        record->temporary->m_hWnd = nullptr;
    CWnd* owner = record->owner;
    record.reset();
    if (owner) {
        owner->m_hWnd = nullptr;
        // Told last, because PostNcDestroy may delete the object; nothing touches the owner after
        // it.
        CWndAccess::postNcDestroy(*owner);
    }
}

HWND focusedWindow()
{
    return focus();
}

HWND setFocus(HWND window)
{
    HWND previous = focus();
    if (window == previous)
        return previous;
    // Set before the messages go out, so a handler that asks for focusedWindow gets the new one.
    // Moving between two edits sends WM_KILLFOCUS, EN_KILLFOCUS, WM_SETFOCUS, then EN_SETFOCUS.
    focus() = window;
    if (previous && IsWindow(previous)) {
        SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
        // Looked up after the message, since its handler may have destroyed the window; state then
        // answers null.
        WindowState* record = state(previous);
        if (record && record->kind == ControlKind::Edit)
            notifyParent(previous, EN_KILLFOCUS);
    }
    if (window) {
        SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        WindowState* record = state(window);
        if (record && record->kind == ControlKind::Edit)
            notifyParent(window, EN_SETFOCUS);
    }
    return previous;
}

void notifyParent(HWND control, UINT code)
{
    WindowState* record = state(control);
    HWND parent = GetParent(control);
    if (!record || !parent)
        return;
    // The id goes in the low word and the code in the high word, as WM_COMMAND handlers expect.
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(record->id, code), reinterpret_cast<LPARAM>(control));
}

std::vector<HWND> radioGroupOf(HWND radio)
{
    WindowState* parent = state(GetParent(radio));
    if (!parent)
        return {radio};
    const auto& siblings = parent->children;
    auto self = std::find(siblings.begin(), siblings.end(), radio);
    if (self == siblings.end())
        return {radio};
    // Walks back to the group's start, then forward to the next one. For radio A (WS_GROUP), radio
    // B, OK (WS_GROUP), asking about B goes back to A, stops at OK and answers A and B.
    auto first = self;
    while (first != siblings.begin() && !(state(*first)->style & WS_GROUP))
        --first;
    std::vector<HWND> group;
    for (auto it = first; it != siblings.end(); ++it) {
        // The first control's own WS_GROUP must not end the walk, hence the test against first.
        if (it != first && (state(*it)->style & WS_GROUP))
            break;
        if (state(*it)->isButtonOfType(BS_RADIOBUTTON) || state(*it)->isButtonOfType(BS_AUTORADIOBUTTON))
            group.push_back(*it);
    }
    return group;
}

} // namespace tessarel::mfc::detail
