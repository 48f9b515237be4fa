/*
 * Takes layout and sizes for a haunch and builds it at both span ends of one beam. OnInitDialog
 * shows the size controls that suit m_nJYType, so the caller has to set that member before
 * opening; no control here changes it. OnOK reads the sizes, ends the dialog, and only then asks
 * for the beam and passes everything to CLiangJYCom.
 */
#include "beam/commands/DlgJiaYeMod.h"

#include <cwchar>

#include "beam/commands/DlgJiaYeCom.h"
#include "beam/commands/JiaYeDialogTemplates.h"
#include "beam/commands/LiangJYCom.h"
#include "mfc/CComboBox.h"

namespace {

using D = CDlgJiaYeCom; // the two dialogs share their control ids

// The items of dialog 233, whose first ones this dialog has always spelt so.
constexpr const wchar_t* kWidthItems[] = {L"随粱宽", L"250", L"240", L"200", L"120"};
constexpr const wchar_t* kHeightItems[] = {L"随粱高", L"650", L"600", L"500", L"250"};

// A text without a leading number gives 0, so the first combo items, which hold no digits, read as
// 0.
double Number(const CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return std::wcstod(text.GetString(), nullptr);
}

} // namespace

CDlgJiaYeMod::CDlgJiaYeMod(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterJiaYeDialogTemplates();
}

CDlgJiaYeMod::~CDlgJiaYeMod() = default;

void CDlgJiaYeMod::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Radio(dx, D::IDC_RADIO_WHOLE, m_nLayout);
    DDX_Text(dx, D::IDC_EDIT_YC, m_strYC);
    DDV_MaxChars(dx, m_strYC, 10);
    DDX_Text(dx, D::IDC_EDIT_JYGJ, m_strJYGJ);
}

BOOL CDlgJiaYeMod::OnInitDialog()
{
    // The base call comes first and fills the edits from the members; the combos have no member
    // and are filled by hand below.
    CAcUiDialog::OnInitDialog();
    auto* width = static_cast<CComboBox*>(GetDlgItem(D::IDC_COMBO_YK));
    auto* height = static_cast<CComboBox*>(GetDlgItem(D::IDC_COMBO_YG));
    for (const wchar_t* item : kWidthItems)
        width->AddString(item);
    for (const wchar_t* item : kHeightItems)
        height->AddString(item);
    const bool vertical = m_nJYType == CLiangJYCom::JY_Vertical;
    // The combo of the type starts on the beam's own size, its edit on 250.
    (vertical ? width : height)->SetCurSel(0);
    SetDlgItemText(vertical ? D::IDC_EDIT_YG : D::IDC_EDIT_YK, L"250");
    // Of the four size controls two stay visible, one for each size, because combo and edit share
    // a place.
    GetDlgItem(D::IDC_EDIT_YK)->ShowWindow(vertical ? SW_HIDE : SW_SHOW);
    GetDlgItem(D::IDC_COMBO_YG)->ShowWindow(vertical ? SW_HIDE : SW_SHOW);
    GetDlgItem(D::IDC_COMBO_YK)->ShowWindow(vertical ? SW_SHOW : SW_HIDE);
    GetDlgItem(D::IDC_EDIT_YG)->ShowWindow(vertical ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDlgJiaYeMod::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const bool vertical = m_nJYType == CLiangJYCom::JY_Vertical;
    // Both sizes come from the visible control of the type, and before the base OnOK ends the
    // dialog.
    const double width = Number(*this, vertical ? D::IDC_COMBO_YK : D::IDC_EDIT_YK);
    const double height = Number(*this, vertical ? D::IDC_EDIT_YG : D::IDC_COMBO_YG);
    CAcUiDialog::OnOK();

    CLiangJYCom builder;
    builder.SetJiaYeParm(m_nJYType, CLiangJYCom::Form_KuaBoth, m_nLayout, std::wcstod(m_strYC.GetString(), nullptr),
                         width, height, m_strJYGJ);
    AcDbObjectId beam;
    // Without a picked beam nothing is built, and the entered values are not stored elsewhere.
    if (!builder.SelectLiang(beam))
        return;
    builder.m_arrLiang.append(beam);
    builder.BuildJiaYe();
}
