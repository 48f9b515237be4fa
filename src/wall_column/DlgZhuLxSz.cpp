/*
 * Sets one column type on a whole selection, or returns the selection to the default type. The
 * radio handlers keep the pending type in m_nLx, and UpdateLxControls shows it. The columns are
 * written only when OnOK or OnApply goes through ApplyOrRestore, which chooses by
 * m_nRestoreDefault. OnInitDialog reads m_ids, so the ids have to be filled in before the dialog
 * runs.
 */
#include "wall_column/DlgZhuLxSz.h"

#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"
#include "common/CurTransactionManager.h"
#include "mfc/CDataExchange.h"
#include "suite/models/KvPole.h"
#include "suite/ui/UIFunction.h"
#include "wall_column/ZhuDialogTemplates.h"
#include "wall_column/ZhuLx.h"

namespace {

constexpr int kSideH = 1; // the list's item "H边" (sorted after "B边")

} // namespace

BEGIN_MESSAGE_MAP(CDlgZhuLxSz, CAcUiDialog)
ON_BN_CLICKED(CDlgZhuLxSz::IDC_JIAOZHU, &CDlgZhuLxSz::OnJiaoZhu)
ON_BN_CLICKED(CDlgZhuLxSz::IDC_ZHONGZHU, &CDlgZhuLxSz::OnZhongZhu)
ON_BN_CLICKED(CDlgZhuLxSz::IDC_APPLY, &CDlgZhuLxSz::OnApply)
ON_BN_CLICKED(CDlgZhuLxSz::IDC_SELECT_ZHU, &CDlgZhuLxSz::OnSelectZhu)
ON_BN_CLICKED(CDlgZhuLxSz::IDC_BIANZHU, &CDlgZhuLxSz::OnBianZhu)
ON_BN_CLICKED(CDlgZhuLxSz::IDC_RESTORE_DEFAULT, &CDlgZhuLxSz::OnRestoreDefault)
END_MESSAGE_MAP()

CDlgZhuLxSz::CDlgZhuLxSz(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterZhuDialogTemplates();
}

void CDlgZhuLxSz::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BIAN_SIDE, m_comboSide);
    DDX_Control(dx, IDC_RESTORE_DEFAULT, m_checkRestore);
}

BOOL CDlgZhuLxSz::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CString selected;
    selected.Format(L"已选中%d个柱构件", m_ids.length());
    SetDlgItemText(IDC_SELECTED_TEXT, selected);
    // The first column stands for the whole selection: its type presets the controls even when the
    // others differ.
    if (m_ids.length() > 0)
        KvPole::GetZhuLx(m_ids[0], m_nLx);
    m_comboSide.ResetContent();
    m_comboSide.AddString(L"B边");
    m_comboSide.AddString(L"H边");
    m_comboSide.SetCurSel(m_nLx == ZhuLx_BianZhuH ? kSideH : 0);
    UpdateLxControls();
    return TRUE;
}

void CDlgZhuLxSz::UpdateLxControls()
{
    // A type that is neither centre nor corner falls to the edge radio, so both edge types show
    // the side list.
    const int radio = m_nLx == ZhuLx_ZhongZhu ? IDC_ZHONGZHU : m_nLx == ZhuLx_JiaoZhu ? IDC_JIAOZHU : IDC_BIANZHU;
    // Clears the radios with ids from 217 to 219 and checks the given one, so the three ids must
    // stay consecutive.
    CheckRadioButton(IDC_ZHONGZHU, IDC_BIANZHU, radio);
    m_comboSide.ShowWindow(radio == IDC_BIANZHU ? SW_SHOW : SW_HIDE);
}

void CDlgZhuLxSz::OnZhongZhu()
{
    m_nLx = ZhuLx_ZhongZhu;
    UpdateLxControls();
}

void CDlgZhuLxSz::OnJiaoZhu()
{
    m_nLx = ZhuLx_JiaoZhu;
    UpdateLxControls();
}

void CDlgZhuLxSz::OnBianZhu()
{
    // The side list keeps its choice while hidden, so coming back to the edge radio restores the
    // side picked before.
    m_nLx = m_comboSide.GetCurSel() == kSideH ? ZhuLx_BianZhuH : ZhuLx_BianZhuB;
    UpdateLxControls();
}

void CDlgZhuLxSz::OnSelectZhu() { EndDialog(IDC_SELECT_ZHU); }

void CDlgZhuLxSz::OnRestoreDefault()
{
    // Takes effect only at the next OK or Apply.
    m_nRestoreDefault = m_checkRestore.GetCheck() == BST_CHECKED ? 1 : 0;
    if (m_nRestoreDefault)
        UIFunction::KVMessageBox(L"恢复默认设置功能将把柱类型\n设置成中柱，同时将允许再次\n使用\"自动判断边角柱\"功能。",
                                 L"注意:", 0);
}

void CDlgZhuLxSz::GetLxFromCombo()
{
    // The message map has no entry for the side list, so a side changed after the radio click is
    // picked up only here, just before the write.
    if (m_nLx == ZhuLx_BianZhuB || m_nLx == ZhuLx_BianZhuH)
        m_nLx = m_comboSide.GetCurSel() == kSideH ? ZhuLx_BianZhuH : ZhuLx_BianZhuB;
}

int CDlgZhuLxSz::ApplyLx()
{
    GetLxFromCombo();
    // Both calls are made before their results are combined, so the manual mark is written even
    // when the type write returns 0.
    const int typed = SetZhuLxOfIds(m_ids, m_nLx);
    const int manual = SetManualZhuLxOfIds(m_ids, 1);
    return typed && manual ? 1 : 0;
}

int CDlgZhuLxSz::RestoreDefaultLx()
{
    // Ignores m_nLx: the centre type is written whatever the radios show.
    const int typed = SetZhuLxOfIds(m_ids, ZhuLx_ZhongZhu);
    const int manual = SetManualZhuLxOfIds(m_ids, 0);
    return typed && manual ? 1 : 0;
}

int CDlgZhuLxSz::ApplyOrRestore() { return m_nRestoreDefault ? RestoreDefaultLx() : ApplyLx(); }

void CDlgZhuLxSz::OnOK()
{
    // A failed write leaves the dialog open with its settings, so the user can try again or
    // cancel.
    if (ApplyOrRestore())
        EndDialog(IDOK);
    else
        UIFunction::KVMessageBox(L"修改失败！", L"", 0);
}

void CDlgZhuLxSz::OnApply()
{
    if (!ApplyOrRestore()) {
        UIFunction::KVMessageBox(L"修改失败！", L"", 0);
        return;
    }
    // The dialog stays open after Apply, so the changed columns are redrawn now, before the
    // message box holds things up.
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
    UIFunction::KVMessageBox(L"修改成功！", L"", 0);
}

void CDlgZhuLxSz::OnCancel() { EndDialog(IDCANCEL); }
