/*
 * Runs a modal dialog from queued script lines. The loop delivers posted messages, takes a line,
 * parses it and applies it: the named control is resolved to a window, checked for what a person
 * could do with it, changed through its record, and its parent or owner is told. Functions that
 * act return an error text, empty on success, and the first error fails the queue and ends the
 * dialog. Handlers may close the dialog during a step, so the loop tests for that before taking
 * another line.
 */
#include "DialogScriptRunner.h"

#include "WindowState.h"
#include "mfc/CDialog.h"
#include "mfc/DialogScript.h"
#include "mfc/ModelessDialogScript.h"
#include "mfc/ScriptTargets.h"
#include "win32/Cursor.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"
#include "win32/Window.h"

#include <cwctype>
#include <functional>

namespace tessarel::mfc::detail {
namespace {

using Verb = DialogLine::Verb;

// Nine digits at most keeps the std::stoul calls on such text in range: 999999999 fits in 32 bits,
// while a ten-digit number might not.
bool isNumber(const std::wstring& text)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (wchar_t c : text)
        if (!std::iswdigit(c))
            return false;
    return true;
}

// Walks up the parents, so a control on a hidden page counts as hidden even if its own style says
// visible. The visibility test comes before the comparison with the dialog, which means the dialog
// must be visible too, but nothing above it matters.
bool shown(HWND window, HWND dialog)
{
    for (HWND w = window; w; w = GetParent(w)) {
        WindowState* record = state(w);
        if (!record || !(record->style & WS_VISIBLE))
            return false;
        if (w == dialog)
            return true;
    }
    return true;
}

bool enabled(HWND window)
{
    WindowState* record = state(window);
    return record && !(record->style & WS_DISABLED);
}

// Depth first: a child is followed by its own children before its next sibling. This order decides
// which control resolve takes when several match.
void descendants(HWND window, std::vector<HWND>& out)
{
    WindowState* record = state(window);
    if (!record)
        return;
    for (HWND child : record->children) {
        out.push_back(child);
        descendants(child, out);
    }
}

struct Target {
    UINT id = 0;
    HWND window = nullptr; // null when the dialog has no such control
};

// The control a line names, among the dialog's controls and those of its pages: the first shown
// one, else the first one.
std::optional<Target> resolve(HWND dialog, const std::wstring& name)
{
    std::vector<HWND> all;
    descendants(dialog, all);
    std::function<bool(WindowState&)> matches;
    Target target;
    // Digits are taken as a control id, so a control whose script name is all digits cannot be
    // reached by that name.
    if (isNumber(name)) {
        target.id = static_cast<UINT>(std::stoul(name));
        matches = [&](WindowState& r) { return r.id == target.id; };
    } else if (name == L"IDOK" || name == L"IDCANCEL") {
        target.id = name == L"IDOK" ? IDOK : IDCANCEL;
        matches = [&](WindowState& r) { return r.id == target.id; };
    } else {
        matches = [&](WindowState& r) { return r.scriptName == name.c_str(); };
    }
    HWND first = nullptr;
    for (HWND w : all) {
        WindowState* record = state(w);
        if (!record || !matches(*record))
            continue;
        if (!first)
            first = w;
        if (shown(w, dialog)) {
            first = w;
            break;
        }
    }
    // An id without a window still gives a target, because press can send IDOK or IDCANCEL with no
    // button present. The isNumber test is needed beside target.id since "0" is a number whose id
    // is zero. An unmatched script name gives nothing.
    if (!first)
        return isNumber(name) || target.id ? std::optional<Target>(target) : std::nullopt;
    target.window = first;
    // A control found by script name gets its id here, which lets press recognise an OK or Cancel
    // button under another name.
    target.id = state(first)->id;
    return target;
}

// Why a person could not act on the control; "" when they could.
std::string unusable(HWND control, HWND dialog, const std::wstring& name)
{
    if (!shown(control, dialog))
        return "control " + toUtf8(name) + " is hidden";
    if (!enabled(control))
        return "control " + toUtf8(name) + " is disabled";
    return "";
}

bool isCheckable(const WindowState& r)
{
    UINT type = r.style & BS_TYPEMASK;
    return r.kind == ControlKind::Button && type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX;
}

bool isRadio(const WindowState& r)
{
    return r.isButtonOfType(BS_RADIOBUTTON) || r.isButtonOfType(BS_AUTORADIOBUTTON);
}

// What a click does to a button before it tells its parent.
void click(HWND button)
{
    WindowState& r = *state(button);
    // The automatic types change their state before BN_CLICKED goes out, so the parent's handler
    // reads the new value. Other types keep theirs and leave the change to the handler. A
    // three-state box goes 0, 1, 2 and back to 0; a radio button clears the rest of its group.
    if (r.isButtonOfType(BS_AUTOCHECKBOX))
        r.check = r.check ? BST_UNCHECKED : BST_CHECKED;
    else if (r.isButtonOfType(BS_AUTO3STATE))
        r.check = (r.check + 1) % 3;
    else if (r.isButtonOfType(BS_AUTORADIOBUTTON))
        for (HWND member : radioGroupOf(button))
            state(member)->check = member == button ? BST_CHECKED : BST_UNCHECKED;
    setFocus(button);
    notifyParent(button, BN_CLICKED);
}

// The header lives on this stack frame, which suffices because SendMessageW returns after the
// handler has run. The handler's result is passed back, and TCN_SELCHANGING depends on it.
LRESULT notify(HWND control, UINT code)
{
    NMHDR header{control, state(control)->id, code};
    return SendMessageW(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// The index of the item a <choose> names: an item of exactly that text, else a 0-based index.
int itemIndex(const std::vector<ListItem>& items, const std::wstring& value)
{
    // Text wins over position: with the items "10", "20" and "1", the value "1" gives index 2 by
    // its text, while "0" matches no text and gives index 0. Among equal texts the first is taken.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].text == value.c_str())
            return static_cast<int>(i);
    if (isNumber(value) && std::stoul(value) < items.size())
        return static_cast<int>(std::stoul(value));
    return -1;
}

std::string press(HWND dialog, const Target& target, const std::wstring& name)
{
    bool key = target.id == IDOK || target.id == IDCANCEL; // Enter and Esc reach them always
    if (!target.window) {
        if (!key)
            return "the dialog has no control " + toUtf8(name);
        // The zero lParam says that no control sent the command; the dialog's handler sees just
        // the id and BN_CLICKED.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(target.id, BN_CLICKED), 0);
        return "";
    }
    WindowState& r = *state(target.window);
    if (r.kind != ControlKind::Button || r.isButtonOfType(BS_GROUPBOX))
        return "control " + toUtf8(name) + " is not a button";
    // OK and Cancel skip this test, so they work even when their button is hidden or disabled.
    if (!key)
        if (std::string why = unusable(target.window, dialog, name); !why.empty())
            return why;
    click(target.window);
    return "";
}

std::string setText(HWND dialog, const Target& target, const std::wstring& name, const std::wstring& text)
{
    WindowState& r = *state(target.window);
    bool editableCombo = r.kind == ControlKind::ComboBox && (r.style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
    if (r.kind != ControlKind::Edit && !editableCombo)
        return "control " + toUtf8(name) + " does not take text";
    if (std::string why = unusable(target.window, dialog, name); !why.empty())
        return why;
    if (r.kind == ControlKind::Edit && (r.style & ES_READONLY))
        return "control " + toUtf8(name) + " is read-only";
    setFocus(target.window);
    // Looked up again so that the writes below do not rest on a reference taken before the focus
    // change.
    WindowState& typed = *state(target.window);
    typed.text = text.c_str();
    // Puts the caret after the last character with nothing selected, as it stands after typing.
    typed.selStart = typed.selEnd = typed.text.GetLength();
    if (editableCombo) {
        // Guess: typing an item's exact text makes it the selection, any other text none.
        typed.curSel = -1;
        for (size_t i = 0; i < typed.items.size(); ++i)
            if (typed.items[i].text == text.c_str()) {
                typed.curSel = static_cast<int>(i);
                break;
            }
        notifyParent(target.window, CBN_EDITCHANGE);
    } else {
        notifyParent(target.window, EN_CHANGE);
    }
    return "";
}

std::string setCheck(HWND dialog, const Target& target, const std::wstring& name, const std::wstring& value)
{
    WindowState& r = *state(target.window);
    if (!isCheckable(r))
        return "control " + toUtf8(name) + " is not a check box or radio button";
    if (std::string why = unusable(target.window, dialog, name); !why.empty())
        return why;
    int wanted = value == L"1" ? BST_CHECKED : BST_UNCHECKED;
    // A control already in the wanted state is not clicked, so its parent gets no BN_CLICKED for a
    // line that changes nothing.
    if (r.check == wanted)
        return "";
    if (isRadio(r) && wanted == BST_UNCHECKED)
        return "radio button " + toUtf8(name) + " is cleared by choosing another";
    click(target.window);
    return "";
}

std::string chooseTreeItem(HWND control, const std::wstring& name, const std::wstring& value)
{
    WindowState& r = *state(control);
    // Matches exact text and takes the first such node; unlike lists, a tree accepts no index.
    // Returning straight after the notification also keeps the loop from going on over nodes that
    // a handler may have changed.
    for (const TreeNode& node : r.tree)
        if (node.text == value.c_str()) {
            r.treeSelected = node.handle;
            setFocus(control);
            notify(control, TVN_SELCHANGED);
            return "";
        }
    return "tree " + toUtf8(name) + " has no item " + toUtf8(value);
}

std::string choose(HWND dialog, const Target& target, const std::wstring& name, const std::wstring& value)
{
    WindowState& r = *state(target.window);
    if (std::string why = unusable(target.window, dialog, name); !why.empty())
        return why;
    if (r.kind == ControlKind::TreeControl)
        return chooseTreeItem(target.window, name, value);
    if (r.kind != ControlKind::ComboBox && r.kind != ControlKind::ListBox && r.kind != ControlKind::TabControl)
        return "control " + toUtf8(name) + " has no items to choose";
    int index = itemIndex(r.items, value);
    if (index < 0)
        return "control " + toUtf8(name) + " has no item " + toUtf8(value);
    if (r.kind == ControlKind::TabControl) {
        // A nonzero answer is the program's refusal to leave the current tab. That is a valid
        // outcome for the script, so the line succeeds with the selection unchanged.
        if (notify(target.window, TCN_SELCHANGING))
            return ""; // the program kept the current tab
        state(target.window)->curSel = index;
        notify(target.window, TCN_SELCHANGE);
        return "";
    }
    setFocus(target.window);
    WindowState& list = *state(target.window);
    list.curSel = index;
    if (list.kind == ControlKind::ComboBox) {
        // The combo box shows the chosen item's text before CBN_SELCHANGE, so a handler that reads
        // the record finds text and selection in agreement.
        list.text = list.items[index].text;
        notifyParent(target.window, CBN_SELCHANGE);
    } else {
        notifyParent(target.window, LBN_SELCHANGE);
    }
    return "";
}

std::string cell(HWND dialog, const Target& target, const std::wstring& name, const DialogLine& line)
{
    WindowState& r = *state(target.window);
    // The cast also gives null for a control without an owner object, so that case is reported as
    // not being a grid. Row and column stay text, and the grid interprets them and returns its own
    // error.
    auto* grid = dynamic_cast<ScriptCellTarget*>(r.owner);
    if (!grid)
        return "control " + toUtf8(name) + " is not a grid";
    if (std::string why = unusable(target.window, dialog, name); !why.empty())
        return why;
    setFocus(target.window);
    return grid->scriptCellEdit(line.row, line.column, line.value);
}

// A right click on the focused control (the dialog when none has the focus), which opens the
// popup the <menu> line chooses from.
std::string contextMenu(HWND dialog, const std::wstring& item)
{
    HWND clicked = focusedWindow();
    if (!clicked || !IsWindow(clicked))
        clicked = dialog;
    POINT cursor{};
    GetCursorPos(&cursor);
    POINT client = cursor;
    ScreenToClient(clicked, &client);
    // Must be set before the clicks, because a popup opened by a handler runs inside these
    // SendMessageW calls and needs the choice by then.
    pendingMenuChoice() = item;
    SendMessageW(clicked, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(client.x, client.y));
    SendMessageW(clicked, WM_RBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    // Sent only when the button messages left the choice untaken and did not destroy the window.
    // WM_CONTEXTMENU carries screen coordinates, whereas the button messages above carry client
    // ones.
    if (pendingMenuChoice() && IsWindow(clicked))
        SendMessageW(clicked, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(clicked), MAKELPARAM(cursor.x, cursor.y));
    bool unused = pendingMenuChoice().has_value();
    // Cleared even when unused, so that a later popup does not pick up this line's item.
    pendingMenuChoice().reset();
    return unused ? "no menu opened for <menu " + toUtf8(item) + ">" : "";
}

// Why a line that is none of the dialog's cannot go on while the dialog shows, naming the buttons
// that end it.
std::string stillOpen(CDialog& dialog, const std::wstring& line)
{
    std::string closers;
    for (UINT id : {IDOK, IDCANCEL}) {
        // The id goes in as digits, which makes resolve match by id. With both buttons shown, the
        // message offers press 1 for IDOK and press 2 for IDCANCEL, with their captions.
        const std::optional<Target> target = resolve(dialog.m_hWnd, std::to_wstring(id));
        HWND button = target ? target->window : nullptr;
        WindowState* record = button ? state(button) : nullptr;
        if (!record || record->kind != ControlKind::Button || !shown(button, dialog.m_hWnd))
            continue;
        closers += (closers.empty() ? "" : " or ") + ("<press " + std::to_string(id) + "> (\"" +
                                                       toUtf8(record->text.GetString()) + "\")");
    }
    // Cancel can be offered without a shown button because press sends IDCANCEL to the dialog
    // itself.
    if (closers.empty())
        closers = "<press IDCANCEL> (Esc)";
    return "dialog " + std::to_string(dialog.m_nIDTemplate) + " \"" + toUtf8(state(dialog.m_hWnd)->text.GetString()) +
           "\" is still open and takes no line \"" + toUtf8(line) + "\": " + closers + " closes it";
}

} // namespace

std::string applyDialogLine(CDialog& dialog, const DialogLine& line)
{
    HWND window = dialog.m_hWnd;
    // Menu and print lines name no control, so they are dealt with before the lookup, which would
    // fail on their empty name.
    if (line.verb == Verb::Menu)
        return contextMenu(window, line.value);
    if (line.verb == Verb::Print) {
        printDialogLines(describeShownDialog(dialog));
        return "";
    }
    std::optional<Target> target = resolve(window, line.control);
    if (!target)
        return "the dialog has no control " + toUtf8(line.control);
    if (line.verb == Verb::Press)
        return press(window, *target, line.control);
    // Only press can work without a window. The functions below dereference the target's record at
    // once, so a bare id has to stop here.
    if (!target->window)
        return "the dialog has no control " + toUtf8(line.control);
    switch (line.verb) {
    case Verb::Set: return setText(window, *target, line.control, line.value);
    case Verb::Check: return setCheck(window, *target, line.control, line.value);
    case Verb::Choose: return choose(window, *target, line.control, line.value);
    case Verb::Cell: return cell(window, *target, line.control, line);
    case Verb::Press:
    case Verb::Menu:
    case Verb::Print: break;
    }
    return "";
}

// One value for the whole process, holding an item only while contextMenu waits for a popup to
// take it.
std::optional<std::wstring>& pendingMenuChoice()
{
    static std::optional<std::wstring> choice;
    return choice;
}

void runModalScript(CDialog& dialog)
{
    auto& queue = script::InputQueue::instance();
    while (dialog.IsModalLoopRunning() && dialog.m_hWnd) {
        pumpPostedMessages();
        // Tested again because a message just delivered may have closed the dialog, and a line
        // taken now would be lost to the code that runs after it.
        if (!dialog.IsModalLoopRunning() || !dialog.m_hWnd)
            break;
        std::optional<script::Line> line = queue.next();
        if (!line) {
            // The script is at its end (or failed): the dialog is closed as by its close box.
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
            break;
        }
        auto parsed = parseDialogLine(line->text);
        std::string why;
        // A foreign line may be valid once the dialog has closed, so its error names the buttons
        // that close it. A malformed dialog line gets the parser's own reason.
        if (auto* error = std::get_if<DialogLineError>(&parsed))
            why = error->foreign ? stillOpen(dialog, line->text) : error->reason;
        else
            why = applyDialogLine(dialog, std::get<DialogLine>(parsed));
        if (!why.empty()) {
            queue.fail(*line, why);
            break;
        }
    }
    // Messages posted by the last step run first and may end the dialog with their own result. If
    // the loop is still running after that, for instance because a handler ignored IDCANCEL, it is
    // ended here so that the modal call can return.
    pumpPostedMessages();
    if (dialog.IsModalLoopRunning())
        dialog.EndDialog(IDCANCEL);
}

} // namespace tessarel::mfc::detail
