/*
 * Writes one label text to the bars listed in m_arrInfo, or sets them to follow their components
 * again. The list must be filled before the dialog opens, because the count and the starting text
 * come from it. OK and Apply share ApplyChange, which reads the controls first and then takes one
 * of the two branches by m_followPro. OK closes the dialog on success, while Apply repaints and
 * keeps it open. A failure in either shows the collected lines and leaves the dialog up.
 */
#include "slab/DlgZZBZSZ.h"

#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"
#include "common/CurTransactionManager.h"
#include "common/EditFailureReport.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "mfc/CDataExchange.h"
#include "slab/BanDialogTemplates.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/ui/UIFunction.h"

namespace {

constexpr const wchar_t* kSource = L"DlgZZBZSZ";

// Opens each listed bar for write and changes it; a bar that does not open adds its line.
template <class Change> int ChangeEachBar(const CArray<CDlgZZBZSZ::ZZBZInfo, CDlgZZBZSZ::ZZBZInfo&>& labels,
                                          CStringArray& failures, Change change)
{
    return EditEachEntity<CKvAcSteelBarEnt>(labels, kSource, failures, change);
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgZZBZSZ, CAcUiDialog)
ON_BN_CLICKED(CDlgZZBZSZ::IDC_SELECT, &CDlgZZBZSZ::OnSelectLabel)
ON_BN_CLICKED(CDlgZZBZSZ::IDC_APPLY, &CDlgZZBZSZ::OnApply)
ON_BN_CLICKED(CDlgZZBZSZ::IDC_FOLLOW, &CDlgZZBZSZ::OnFollowPro)
END_MESSAGE_MAP()

CDlgZZBZSZ::CDlgZZBZSZ(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterBanDialogTemplates();
}

void CDlgZZBZSZ::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_FOLLOW, m_followPro);
    DDX_Control(dx, IDC_COUNT, m_count);
    DDX_Text(dx, IDC_VALUE, m_value);
}

BOOL CDlgZZBZSZ::OnInitDialog()
{
    // Must come first: the base call runs DoDataExchange, which attaches m_count to its control,
    // and SetWindowText below needs that window.
    CAcUiDialog::OnInitDialog();
    CString count;
    count.Format(L"已选中%d个标注信息", static_cast<int>(m_arrInfo.GetSize()));
    m_count.SetWindowText(count);
    // The first label's text is the starting value, so OK without typing writes it to the whole
    // list: 1350, 1000, 1000 becomes 1350 three times.
    m_value = m_arrInfo.GetSize() > 0 ? m_arrInfo[0].labelText : CString();
    // m_value was set after the base class's own transfer, so a second one carries it to the edit.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgZZBZSZ::OnFollowPro()
{
    UpdateData(TRUE);
    // The edit is disabled while following is checked, since ApplyFollowPro does not use m_value.
    if (CWnd* edit = GetDlgItem(IDC_VALUE))
        edit->EnableWindow(m_followPro ? FALSE : TRUE);
}

// Ends with a code of its own, without reading the controls, so text typed but not applied is not
// written to the bars.
void CDlgZZBZSZ::OnSelectLabel() { EndDialog(IDC_SELECT); }

int CDlgZZBZSZ::ApplyChange(CStringArray& failures)
{
    UpdateData(TRUE);
    return m_followPro ? ApplyFollowPro(failures) : ApplyLabelValue(failures);
}

int CDlgZZBZSZ::ApplyFollowPro(CStringArray& failures)
{
    return ChangeEachBar(m_arrInfo, failures, [](CKvAcSteelBarEnt& bar, const ZZBZInfo&) {
        // A bar of neither kind is left as it is and still counts as done.
        if (CKvAcBanKBFJ* negative = CKvAcBanKBFJ::cast(&bar)) {
            negative->SetStretchType(0);
            negative->UpdateFromDb(1);
        } else if (CKvAcZZSteel* support = CKvAcZZSteel::cast(&bar)) {
            support->SetFollowPro(true);
            support->UpdateFromDb(1);
        }
        return true;
    });
}

int CDlgZZBZSZ::ApplyLabelValue(CStringArray& failures)
{
    const CString value = m_value;
    return ChangeEachBar(m_arrInfo, failures, [&value](CKvAcSteelBarEnt& bar, const ZZBZInfo& label) {
        // The result of setting the text is kept and returned last, so a support bar stops
        // following its component even when the text was refused.
        const bool set = bar.SetLabelValue(label.labelName, value) != 0;
        if (CKvAcZZSteel* support = CKvAcZZSteel::cast(&bar))
            support->SetFollowPro(false);
        return set;
    });
}

void CDlgZZBZSZ::OnOK()
{
    CStringArray failures;
    if (ApplyChange(failures)) {
        EndDialog(IDOK);
        return;
    }
    ShowEditFailures(failures);
}

void CDlgZZBZSZ::OnApply()
{
    CStringArray failures;
    if (!ApplyChange(failures)) {
        ShowEditFailures(failures);
        return;
    }
    // Pending graphics are flushed before the modal message, so the new labels are on screen while
    // it waits.
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
    UIFunction::KVMessageBox(L"修改成功！", L"", 0);
}

void CDlgZZBZSZ::OnCancel() { EndDialog(IDCANCEL); }
