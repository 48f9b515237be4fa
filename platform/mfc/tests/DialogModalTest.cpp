#include "DialogFixture.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CEdit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace testing_ui;

// A dialog of the kind the module writes: members exchanged with an edit limited to 10
// characters, a number edit, a check box, a radio group, and a combo attached to a member.
class CSettingsDialog : public CDialog {
public:
    enum { IDD = 900 };
    CSettingsDialog() : CDialog(IDD) {}

    CString m_name = L"初始";
    int m_count = 3;
    int m_follow = 0;
    int m_mode = 0;
    int m_kind = 0;
    CComboBox m_combo;
    std::vector<std::string> events;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_combo.AddString(L"B边");
        m_combo.AddString(L"H边");
        m_combo.SetCurSel(m_kind);
        GetDlgItem(215)->EnableWindow(FALSE);
        events.push_back("init");
        return TRUE;
    }

    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, 255, m_combo);
        DDX_Text(dx, 225, m_name);
        DDV_MaxChars(dx, m_name, 10);
        DDX_Text(dx, 226, m_count);
        DDX_Check(dx, 280, m_follow);
        DDX_Radio(dx, 207, m_mode);
        DDX_CBIndex(dx, 255, m_kind);
    }

protected:
    afx_msg void OnNameChanged() { events.push_back("name changed"); }
    afx_msg void OnNameLeft() { events.push_back("name left"); }
    afx_msg void OnPickMore() { EndDialog(212); }
    afx_msg void OnFollow() { events.push_back("follow " + std::to_string(IsDlgButtonChecked(280))); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSettingsDialog, CDialog)
ON_EN_CHANGE(225, &CSettingsDialog::OnNameChanged)
ON_EN_KILLFOCUS(225, &CSettingsDialog::OnNameLeft)
ON_BN_CLICKED(212, &CSettingsDialog::OnPickMore)
ON_BN_CLICKED(280, &CSettingsDialog::OnFollow)
END_MESSAGE_MAP()

class DialogModalTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        registerDialog(CSettingsDialog::IDD,
                       {control(225, ControlKind::Edit), control(226, ControlKind::Edit),
                        control(280, ControlKind::Button, BS_AUTOCHECKBOX, L"跟随"),
                        control(207, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP, L"已识别"),
                        control(208, ControlKind::Button, BS_AUTORADIOBUTTON, L"未识别"),
                        control(209, ControlKind::Button, BS_AUTORADIOBUTTON, L"所有"),
                        control(255, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_GROUP),
                        control(212, ControlKind::Button, BS_PUSHBUTTON, L"选择"),
                        control(215, ControlKind::Button, BS_PUSHBUTTON, L"应用"),
                        control(IDOK, ControlKind::Button, BS_DEFPUSHBUTTON, L"确定"),
                        control(IDCANCEL, ControlKind::Button, BS_PUSHBUTTON, L"取消")});
    }
};

TEST_F(DialogModalTest, DoModal_InitEditsRefusedValueThenOk_MembersTakeTheFinalValues)
{
    script({L"<set 225 十一个字符的名称太长了吧>", L"<press IDOK>", L"<ok>", L"<set 225 短名>", L"<set 226 7>",
            L"<check 280 1>", L"<press 209>", L"<choose 255 H边>", L"<press 1>"});
    CSettingsDialog dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_name, L"短名");
    EXPECT_EQ(dialog.m_count, 7);
    EXPECT_EQ(dialog.m_follow, 1);
    EXPECT_EQ(dialog.m_mode, 2);
    EXPECT_EQ(dialog.m_kind, 1);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"请输入不超过 10 个字符。");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].api, "AfxMessageBox");
    EXPECT_NE(std::find(dialog.events.begin(), dialog.events.end(), "init"), dialog.events.end());
    EXPECT_NE(std::find(dialog.events.begin(), dialog.events.end(), "follow 1"), dialog.events.end());
    EXPECT_FALSE(queue().failure().has_value());
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "DoModal destroys the window";
    EXPECT_EQ(dialog.m_combo.m_hWnd, nullptr);
}

TEST_F(DialogModalTest, Refusal_KeepsDialogOpenWithFocusOnTheRefusedEdit)
{
    struct Probe : CSettingsDialog {
        int focusAfterRefusal = 0;
        void OnOK() override
        {
            CSettingsDialog::OnOK();
            if (IsModalLoopRunning() && GetFocus())
                focusAfterRefusal = GetFocus()->GetDlgCtrlID();
        }
    } dialog;
    script({L"<set 226 七>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(dialog.focusAfterRefusal, 226);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"请输入一个整数。");
    EXPECT_EQ(dialog.m_count, 3) << "a refused exchange leaves the member as it was";
}

TEST_F(DialogModalTest, TypingIntoAnEdit_SendsChangeAndLeavingItSendsKillFocus)
{
    script({L"<set 225 甲>", L"<set 226 1>", L"<press IDCANCEL>"});
    CSettingsDialog dialog;

    dialog.DoModal();

    // Setting the edit's text during the first exchange notifies too, as WM_SETTEXT does.
    std::vector<std::string> expected{"name changed", "init", "name changed", "name left"};
    EXPECT_EQ(dialog.events, expected);
}

TEST_F(DialogModalTest, ScriptAtItsEnd_CancelsWithoutReadingTheControls)
{
    script({L"<set 225 改了>"});
    CSettingsDialog dialog;

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_name, L"初始");
    EXPECT_FALSE(queue().failure().has_value());
}

TEST_F(DialogModalTest, ButtonWhoseHandlerEndsTheDialog_GivesItsCode)
{
    script({L"<press 212>"});
    CSettingsDialog dialog;

    EXPECT_EQ(dialog.DoModal(), 212);
}

TEST_F(DialogModalTest, ControlsOfTheDialog_ReadBackThroughGetDlgItemAsTheirClass)
{
    struct Reader : CSettingsDialog {
        CString comboText;
        int radio = 0;
        BOOL OnInitDialog() override
        {
            CSettingsDialog::OnInitDialog();
            comboText = L"";
            static_cast<CComboBox*>(GetDlgItem(255))->GetLBText(1, comboText);
            radio = GetCheckedRadioButton(207, 209);
            return TRUE;
        }
    } dialog;

    dialog.DoModal();

    EXPECT_EQ(dialog.comboText, L"H边");
    EXPECT_EQ(dialog.radio, 207);
}

TEST(DialogTemplates, DoModalWithoutTemplate_AnswersMinusOne)
{
    CDialog dialog(4242);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogModalTest, CustomControlOfUnregisteredClass_FailsTheDialog)
{
    ControlTemplate grid = control(1140, ControlKind::Custom);
    grid.className = L"NoSuchGridClass";
    registerDialog(901, {grid});
    CDialog dialog(901);

    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
