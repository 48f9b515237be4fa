#pragma once
// The state of a headless window, kept by handle: what Windows keeps inside the window and its
// controls. Every CWnd attached to the handle reads and writes this record.
#include "mfc/CString.h"
#include "mfc/DialogResources.h"
#include "win32/WinTypes.h"

#include <memory>
#include <vector>

class CWnd;

namespace tessarel::mfc::detail {

struct ListItem {
    CString text;
    DWORD_PTR data = 0;
};

struct TreeNode {
    ULONG_PTR handle = 0;
    ULONG_PTR parent = 0; // 0 for a root item
    CString text;
    bool expanded = false;
    DWORD_PTR data = 0;
};

struct WindowState {
    WindowState() = default;
    // A temporary object goes without looking its window up: the records may be going too.
    ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    CWnd* owner = nullptr;            // the object that receives the window's messages
    std::unique_ptr<CWnd> temporary;  // made by FromHandle for a window no object owns
    ControlKind kind = ControlKind::Custom;
    CString className;
    bool isDialog = false;
    UINT id = 0;
    DWORD style = 0;
    CString text;
    CString scriptName; // the name script lines may use for the control's id
    bool maximized = false;
    bool minimized = false;
    int repaints = 0;
    HRGN region = nullptr;
    std::vector<HWND> children; // in creation order (the dialog's tab order)

    // Buttons.
    int check = 0;
    // Combo boxes, list boxes and tab controls.
    std::vector<ListItem> items;
    int curSel = -1;
    // Edits.
    int selStart = 0;
    int selEnd = 0;
    int limitText = 0; // 0: no limit
    // Trees.
    std::vector<TreeNode> tree; // in insertion order
    ULONG_PTR treeSelected = 0;
    ULONG_PTR nextTreeHandle = 1;

    bool isButtonOfType(UINT type) const { return kind == ControlKind::Button && (style & 0xF) == type; }
};

// The record of a window; windows made by other code get one on first use. Null for a handle
// that is not a window.
WindowState* state(HWND window);

// Every window that has a record now.
std::vector<HWND> liveWindows();

// Makes a child control of a dialog from its template.
HWND createControl(HWND parent, const ControlTemplate& control, HINSTANCE instance);

// The control of a radio group around a radio button: from the group's first button (the one
// with WS_GROUP, or the first child) up to the next WS_GROUP control.
std::vector<HWND> radioGroupOf(HWND radio);

// What a standard control does with a message no object handled.
LRESULT controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Sends a WM_COMMAND notification of a control to its parent.
void notifyParent(HWND control, UINT code);

// Gives the focus to a window (null takes it away), with the messages a focus change sends.
HWND setFocus(HWND window);
HWND focusedWindow();

} // namespace tessarel::mfc::detail
