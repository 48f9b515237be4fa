#pragma once
// The grid's window class as the module registers it, and a dialog template of the host program
// that holds nothing but one grid.
#include "common/tests/GridWindow.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "win32/Window.h"

namespace grid_dialog_test {

// The grid takes the style and the script name given.
inline void registerGridDialog(UINT dialogId, UINT gridId, DWORD gridStyle = 0, const wchar_t* gridName = L"")
{
    registerGridWindowClass();
    tessarel::mfc::ControlTemplate control;
    control.id = gridId;
    control.kind = tessarel::mfc::ControlKind::Custom;
    control.className = VIRTUAL_GRID_CLASS;
    control.style = gridStyle;
    control.name = gridName;
    tessarel::mfc::DialogTemplate dialog;
    dialog.id = dialogId;
    dialog.controls = {control};
    tessarel::mfc::registerDialogTemplate(nullptr, dialog);
}

} // namespace grid_dialog_test
