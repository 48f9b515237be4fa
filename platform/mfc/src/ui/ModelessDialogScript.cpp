/*
 * Lets a script find, drive and read a dialog that runs without a modal loop. The caller looks the
 * dialog up by template id, applies one script line at a time, and gets the visible state back as
 * lines of text. The description walks the window records from the dialog down through its
 * children, reading the same WindowState the controls work on. describeShownDialog accepts modal
 * dialogs too and marks them differently.
 */
#include "mfc/ModelessDialogScript.h"

#include "DialogScriptRunner.h"
#include "WindowState.h"
#include "mfc/CDialog.h"
#include "mfc/DialogScript.h"
#include "mfc/ScriptTargets.h"
#include "win32/Window.h"

#include <algorithm>

namespace tessarel::mfc {
namespace {

using detail::state;
using detail::WindowState;

// Tests only the window's own WS_VISIBLE bit; a hidden parent is dealt with by describeChildren,
// which does not go below it.
bool isShown(HWND window)
{
    const WindowState* record = state(window);
    return record && (record->style & WS_VISIBLE);
}

std::wstring quoted(const CString& text)
{
    return L"\"" + std::wstring(text.GetString()) + L"\"";
}

std::wstring itemsText(const WindowState& record)
{
    std::wstring text = L" [";
    for (size_t i = 0; i < record.items.size(); ++i)
        text += (i ? L", " : L"") + std::wstring(record.items[i].text.GetString());
    return text + L"]";
}

// One control as a person sees it: its id, the name its template gives it, kind, text and value.
void describeControl(HWND control, std::vector<std::wstring>& lines)
{
    // Dereferenced unchecked because describeChildren calls this only after isShown has found a
    // record.
    const WindowState& record = *state(control);
    std::wstring line = L"  " + std::to_wstring(record.id) + L" ";
    if (!record.scriptName.IsEmpty())
        line += L"(" + std::wstring(record.scriptName.GetString()) + L") ";
    switch (record.kind) {
    case ControlKind::Button: {
        // The button type is a number inside the style, not a set of flags, so it is masked out
        // and compared whole. What is neither a push button nor a group box is shown as a check
        // with its state, which takes in radio buttons.
        const UINT type = record.style & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
            line += L"button " + quoted(record.text);
        else if (type == BS_GROUPBOX)
            line += L"group " + quoted(record.text);
        else
            line += L"check " + quoted(record.text) + L" " + std::to_wstring(record.check);
        if (record.style & WS_DISABLED)
            line += L" (disabled)";
        break;
    }
    case ControlKind::Edit: line += L"edit " + quoted(record.text); break;
    case ControlKind::Static: line += L"text " + quoted(record.text); break;
    case ControlKind::ComboBox: line += L"combo " + quoted(record.text) + itemsText(record); break;
    case ControlKind::ListBox: {
        // curSel may be -1 or lie outside the items; the chosen text is then empty and the line
        // reads list "" followed by the items.
        const CString chosen = record.curSel >= 0 && record.curSel < static_cast<int>(record.items.size())
                                   ? record.items[record.curSel].text
                                   : CString();
        line += L"list " + quoted(chosen) + itemsText(record);
        break;
    }
    case ControlKind::TabControl: line += L"tabs " + std::to_wstring(record.curSel) + itemsText(record); break;
    case ControlKind::TreeControl: line += L"tree"; break;
    case ControlKind::Custom: line += std::wstring(record.className.GetString()); break;
    }
    lines.push_back(line);
    // An owner that draws its own cells adds what it shows, indented below its control. The cast
    // gives null for a control without an owner, so that one adds nothing.
    if (const auto* target = dynamic_cast<const ScriptCellTarget*>(record.owner))
        for (const std::wstring& shown : target->scriptShownLines())
            lines.push_back(L"    " + shown);
}

void describeChildren(HWND window, std::vector<std::wstring>& lines)
{
    const WindowState* record = state(window);
    if (!record)
        return;
    for (HWND child : record->children) {
        // Skipping a hidden child skips its whole subtree as well.
        if (!isShown(child))
            continue;
        describeControl(child, lines);
        describeChildren(child, lines);
    }
}

} // namespace

CDialog* findShownModelessDialog(UINT templateId)
{
    std::vector<HWND> windows = detail::liveWindows();
    // Handle order makes the answer repeatable: when several shown dialogs share the template id,
    // the lowest handle wins.
    std::sort(windows.begin(), windows.end());
    for (HWND window : windows) {
        const WindowState* record = state(window);
        if (!record || !record->isDialog || !isShown(window))
            continue;
        auto* dialog = dynamic_cast<CDialog*>(record->owner);
        // A dialog inside its modal loop is passed over, since runModalScript feeds that one.
        if (dialog && dialog->m_nIDTemplate == templateId && !dialog->IsModalLoopRunning())
            return dialog;
    }
    return nullptr;
}

std::string applyModelessDialogLine(CDialog& dialog, std::wstring_view line)
{
    auto parsed = parseDialogLine(line);
    // A line that does not parse returns its reason before the dialog is touched or any message
    // pumped.
    if (auto* error = std::get_if<DialogLineError>(&parsed))
        return error->reason;
    std::string why = detail::applyDialogLine(dialog, std::get<DialogLine>(parsed));
    // Runs what the line caused to be posted, so the caller sees its effects on return. This
    // happens even when the line did not fit, and the dialog is not used afterwards, as a handler
    // may have closed it.
    pumpPostedMessages();
    return why;
}

std::vector<std::wstring> describeShownDialog(const CDialog& dialog)
{
    std::vector<std::wstring> lines;
    const WindowState* record = state(dialog.m_hWnd);
    if (!record)
        return lines;
    const wchar_t* kind = dialog.IsModalLoopRunning() ? L"[dialog " : L"[panel ";
    lines.push_back(kind + std::to_wstring(dialog.m_nIDTemplate) + L"] " + quoted(record->text));
    describeChildren(dialog.m_hWnd, lines);
    return lines;
}

} // namespace tessarel::mfc
