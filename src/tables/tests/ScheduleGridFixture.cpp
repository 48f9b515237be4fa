/*
 * Routes the grid's command messages to the test dialog's handlers and registers the template that
 * dialog is created from.
 */
#include "ScheduleGridFixture.h"

#include "GridDialogTemplate.h"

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

void registerTestDialog()
{
    // Script lines such as "<cell grid 0 kjzh ...>" find the control by the name "grid".
    grid_dialog_test::registerGridDialog(kDialog, kGrid, WS_TABSTOP, L"grid");
}

} // namespace schedule_test
