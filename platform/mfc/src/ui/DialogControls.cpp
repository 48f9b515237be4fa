/*
 * Builds one dialog control from its template: a visible child window unless the template hides
 * it, whose record then receives the script name and the starting items. A null result means an
 * unregistered custom class or a failed creation.
 */
#include "ListItems.h"
#include "WindowCreation.h"
#include "WindowState.h"
#include "mfc/WinStyles.h"
#include "win32/WindowClass.h"

namespace tessarel::mfc::detail {
namespace {

// Custom controls need their window class registered, as the dialog manager needs it.
bool classRegistered(const std::wstring& name, HINSTANCE instance)
{
    WNDCLASSW info{};
    return GetClassInfoW(instance, name.c_str(), &info) || GetClassInfoW(nullptr, name.c_str(), &info);
}

} // namespace

HWND createControl(HWND parent, const ControlTemplate& control, HINSTANCE instance)
{
    if (control.kind == ControlKind::Custom && !classRegistered(control.className, instance))
        return nullptr;
    CreateParams params{nullptr, control.kind, control.className.c_str(), false, control.id};
    DWORD style = control.style | WS_CHILD | (control.hidden ? 0 : WS_VISIBLE);
    HWND window = createWindow(params, 0, control.text.c_str(), style, control.rect, parent);
    if (!window)
        return nullptr;
    WindowState* record = state(window);
    record->scriptName = control.name.c_str();
    // The two kinds reuse style bits, LBS_SORT having the value of CBS_DROPDOWN, so a sort bit
    // counts only together with its kind.
    bool sorted = (control.kind == ControlKind::ComboBox && (control.style & CBS_SORT)) ||
                  (control.kind == ControlKind::ListBox && (control.style & LBS_SORT));
    for (const std::wstring& item : control.items)
        addItem(*record, item.c_str(), sorted);
    return window;
}

} // namespace tessarel::mfc::detail
