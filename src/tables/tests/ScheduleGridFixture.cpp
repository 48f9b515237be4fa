#include "ScheduleGridFixture.h"

#include "mfc/WinStyles.h"
#include "win32/Window.h"

namespace schedule_test {

BEGIN_MESSAGE_MAP(CScheduleGridDialog, CDialog)
ON_MESSAGE(WM_TABLE_ADDMEMBER, &CScheduleGridDialog::OnAddMember)
ON_MESSAGE(WM_TABLE_ADDFLOOR, &CScheduleGridDialog::OnAddFloor)
ON_MESSAGE(WM_TABLE_DELETE, &CScheduleGridDialog::OnDelete)
ON_MESSAGE(WM_TABLE_COPY, &CScheduleGridDialog::OnCopy)
ON_MESSAGE(WM_TABLE_EXTRACT, &CScheduleGridDialog::OnOther)
ON_MESSAGE(WM_TABLE_APPLY, &CScheduleGridDialog::OnOther)
ON_MESSAGE(WM_TABLE_CLEAR, &CScheduleGridDialog::OnOther)
END_MESSAGE_MAP()

namespace {

LRESULT gridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void registerTestDialog()
{
    WNDCLASSW gridClass{};
    gridClass.lpfnWndProc = &gridProc;
    gridClass.lpszClassName = VIRTUAL_GRID_CLASS;
    AfxRegisterClass(&gridClass);
    tessarel::mfc::ControlTemplate control;
    control.id = kGrid;
    control.kind = tessarel::mfc::ControlKind::Custom;
    control.className = VIRTUAL_GRID_CLASS;
    control.style = WS_TABSTOP;
    control.name = L"grid";
    tessarel::mfc::DialogTemplate dialog;
    dialog.id = kDialog;
    dialog.controls = {control};
    tessarel::mfc::registerDialogTemplate(nullptr, dialog);
}

} // namespace schedule_test
