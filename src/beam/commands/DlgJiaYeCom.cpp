// The haunch dialog: its shared values, the data exchange, the opening, the type switch and the
// bar text checks.
#include "beam/commands/DlgJiaYeCom.h"

#include <cwchar>
#include <memory>

#include "beam/commands/DlgJiaYeComShared.h"
#include "beam/commands/JiaYeDialogTemplates.h"
#include "beam/commands/LiangJYCom.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "suite/base/KvRegOpr.h"
#include "suite/ui/KVUI_Context.h"
#include "suite/ui/UIFunction.h"

namespace {

// The holder lives in a function so that it is created on first use, and it is returned by
// reference so that ReleaseShared can empty it and TheJiaYeComShared can fill it again.
std::unique_ptr<JiaYeComShared>& SharedHolder()
{
    static std::unique_ptr<JiaYeComShared> holder;
    return holder;
}

constexpr const wchar_t* kWidthItems[] = {L"随梁宽", L"250", L"240", L"200", L"120"};
constexpr const wchar_t* kHeightItems[] = {L"随梁高", L"650", L"600", L"500", L"250"};
// The bar notation rule of the rule library.
constexpr int kBarRule = 13;
constexpr const wchar_t* kDefaultBars = L"2B18";

// The array reference accepts lists of exactly five items. Clearing first keeps a second fill from
// doubling them.
void Fill(CComboBox* combo, const wchar_t* const (&items)[5])
{
    combo->ResetContent();
    for (const wchar_t* item : items)
        combo->AddString(item);
}

// Selects the first item ("随梁宽" or "随梁高") when the size follows the beam, else adds the
// value as a sixth item and selects it.
void SelectSize(CComboBox* combo, bool follows, const CString& value)
{
    if (follows) {
        combo->SetCurSel(0);
        return;
    }
    // Index -1 appends without sorting, and the returned index is selected. The value is not
    // looked up first, so 250 then stands in the list twice.
    combo->SetCurSel(combo->InsertString(-1, value));
}

} // namespace

JiaYeComShared& TheJiaYeComShared()
{
    std::unique_ptr<JiaYeComShared>& holder = SharedHolder();
    if (!holder)
        holder = std::make_unique<JiaYeComShared>();
    return *holder;
}

void CDlgJiaYeCom::ReleaseShared()
{
    // References taken from TheJiaYeComShared end here. A later call makes a new object with the
    // default values.
    SharedHolder().reset();
}

BEGIN_MESSAGE_MAP(CDlgJiaYeCom, CAcUiDialog)
    ON_BN_CLICKED(IDOK, &CDlgJiaYeCom::OnOK)
    ON_BN_CLICKED(IDC_RADIO_SHUXIANG, &CDlgJiaYeCom::OnRadioShuXiang)
    ON_BN_CLICKED(IDC_RADIO_SHUIPING, &CDlgJiaYeCom::OnRadioShuiPing)
    ON_BN_CLICKED(IDC_BTN_MODIFY, &CDlgJiaYeCom::OnBtnModify)
    ON_BN_CLICKED(IDC_BTN_DELETE, &CDlgJiaYeCom::OnBtnDelete)
    ON_EN_KILLFOCUS(IDC_EDIT_JYGJ, &CDlgJiaYeCom::OnKillFocusJYGJ)
    ON_EN_CHANGE(IDC_EDIT_JYGJ, &CDlgJiaYeCom::OnChangeJYGJ)
END_MESSAGE_MAP()

CDlgJiaYeCom::CDlgJiaYeCom(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterJiaYeDialogTemplates();
    // OK only ever sets this flag to 1, so without the reset one two-sided haunch would make the
    // following ones two-sided too.
    TheJiaYeComShared().twoSide = 0;
}

CDlgJiaYeCom::~CDlgJiaYeCom() = default;

void CDlgJiaYeCom::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    // DDX_Radio is given the first button of a group and exchanges the zero-based position in it,
    // so the tab order and the group marks of the template decide the numbers.
    DDX_Radio(dx, IDC_RADIO_SHUXIANG, m_nJYType);
    DDX_Radio(dx, IDC_RADIO_KUASTART, m_nRadioForm);
    DDX_Radio(dx, IDC_RADIO_WHOLE, m_nRadioLayout);
    DDX_Text(dx, IDC_EDIT_YC, m_strYC);
    DDV_MaxChars(dx, m_strYC, 10);
    DDX_Text(dx, IDC_EDIT_JYGJ, m_strJYGJ);
}

BOOL CDlgJiaYeCom::OnInitDialog()
{
    // The members must be loaded before the base OnInitDialog, which copies them into the
    // controls.
    const JiaYeComShared& shared = TheJiaYeComShared();
    m_nJYType = shared.type;
    m_strYC = shared.length;
    m_strJYGJ = shared.bars;

    CAcUiDialog::OnInitDialog();
    CheckRadioButton(IDC_RADIO_WHOLE, IDC_RADIO_MULTIKUA, IDC_RADIO_WHOLE);
    // Outside KJL mode only vertical haunches are offered, whatever type the last opening left
    // behind.
    if (!m_bKJLMode)
        m_nJYType = CLiangJYCom::JY_Vertical;

    // In run mode 0 the bar edit is hidden but keeps its text, so OK still passes the bars on.
    const bool full = CKVUI_Context::GetSoftRunMode() != 0;
    ShowItem(IDC_EDIT_JYGJ, full);
    SetDlgItemText(IDC_STATIC_JYGJ, full ? L"加腋钢筋:" : L"");

    CheckDlgButton(IDC_CHECK_TWOSIDE, BST_UNCHECKED);
    GetDlgItem(IDC_CHECK_TWOSIDE)->EnableWindow(m_nJYType == CLiangJYCom::JY_Horizontal);

    auto* width = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_YK));
    auto* height = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_YG));
    Fill(width, kWidthItems);
    Fill(height, kHeightItems);

    // Width and height each have a combo and an edit in the same place. A vertical haunch uses the
    // width combo and the height edit, a horizontal one the width edit and the height combo; the
    // unused two are hidden here.
    if (m_nJYType == CLiangJYCom::JY_Vertical) {
        ShowItem(IDC_EDIT_YK, false);
        ShowItem(IDC_COMBO_YG, false);
        SetDlgItemText(IDC_EDIT_YG, shared.verticalHeight);
        // InitByLiang stores a beam's width text but leaves widthFollows alone, so a loaded "0"
        // has to be recognised separately.
        const bool follows =
            shared.widthFollows == 1 || (m_bHasJiaYe && m_bSingleLiang && shared.verticalWidth == L"0");
        SelectSize(width, follows, shared.verticalWidth);
    } else {
        ShowItem(IDC_COMBO_YK, false);
        ShowItem(IDC_EDIT_YG, false);
        SetDlgItemText(IDC_EDIT_YK, shared.horizontalWidth);
        SelectSize(height, shared.heightFollows == 1, shared.horizontalHeight);
    }

    ShowItem(IDC_RADIO_SHUIPING, m_bKJLMode != 0);
    if (!m_bKJLMode)
        ShowItem(IDC_CHECK_TWOSIDE, false);

    // A type forced to vertical above reaches the radio buttons only through this second exchange.
    UpdateData(FALSE);
    return TRUE;
}

// Switching the type discards the sizes entered so far: the combo that becomes visible goes back
// to its first item and the edit to 250. m_nJYType is not touched here; the next UpdateData(TRUE)
// reads it from the radios.
void CDlgJiaYeCom::OnRadioShuXiang()
{
    auto* width = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_YK));
    auto* height = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_YG));
    width->SetCurSel(0);
    height->SetCurSel(height->FindStringExact(-1, L"250"));
    ShowItem(IDC_COMBO_YK, true);
    ShowItem(IDC_EDIT_YK, false);
    SetDlgItemText(IDC_EDIT_YG, L"250");
    ShowItem(IDC_EDIT_YG, true);
    ShowItem(IDC_COMBO_YG, false);
    CheckDlgButton(IDC_CHECK_TWOSIDE, BST_UNCHECKED);
    GetDlgItem(IDC_CHECK_TWOSIDE)->EnableWindow(FALSE);
}

void CDlgJiaYeCom::OnRadioShuiPing()
{
    auto* width = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_YK));
    auto* height = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_YG));
    height->SetCurSel(0);
    // Searching from -1 covers the whole list. 250 is item 1 of the widths but item 4 of the
    // heights, hence the search by text instead of a fixed index.
    width->SetCurSel(width->FindStringExact(-1, L"250"));
    ShowItem(IDC_COMBO_YG, true);
    ShowItem(IDC_EDIT_YG, false);
    ShowItem(IDC_COMBO_YK, false);
    SetDlgItemText(IDC_EDIT_YK, L"250");
    ShowItem(IDC_EDIT_YK, true);
    GetDlgItem(IDC_CHECK_TWOSIDE)->EnableWindow(TRUE);
}

void CDlgJiaYeCom::OnBtnModify() {}

void CDlgJiaYeCom::OnChangeJYGJ()
{
    // The whole text is written back in capitals, so the caret is put behind the last character
    // afterwards, even when the user typed in the middle.
    UpdateData(TRUE);
    m_strJYGJ.MakeUpper();
    UpdateData(FALSE);
    auto* bars = static_cast<CEdit*>(GetDlgItem(IDC_EDIT_JYGJ));
    bars->SetSel(m_strJYGJ.GetLength(), m_strJYGJ.GetLength());
}

// An accepted text is written back in capitals, as 2b18 becomes 2B18. A rejected one is replaced
// by the default before the message appears, so the user returns to a field that already holds
// 2B18.
void CDlgJiaYeCom::OnKillFocusJYGJ()
{
    UpdateData(TRUE);
    m_strJYGJ.MakeUpper();
    if (CKvRegOpr::CheckValue(kBarRule, m_strJYGJ)) {
        UpdateData(FALSE);
        return;
    }
    m_strJYGJ = kDefaultBars;
    UpdateData(FALSE);
    UIFunction::KVMessageBox(L"输入不符合规则，请修正!(如2B18)", L"", 0);
    GotoDlgCtrl(GetDlgItem(IDC_EDIT_JYGJ));
}

void CDlgJiaYeCom::ShowItem(int id, bool show)
{
    GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

double CDlgJiaYeCom::ItemNumber(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    // wcstod reads a leading number and ignores the rest. The first combo items begin with no
    // digit and give 0, which OnOK takes as following the beam.
    return std::wcstod(text.GetString(), nullptr);
}
