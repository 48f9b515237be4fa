/*
 * Runs whole modal dialogs from queued script lines and checks the members, events and message
 * boxes afterwards. On opening, the exchange writes the members into the controls. OK reads them
 * back in the order of DoDataExchange, and a refused value shows a message and keeps the dialog
 * open, while Cancel reads nothing. Derived Reader and Probe structs look at the controls while
 * the dialog runs, because DoModal destroys the window before it returns.
 */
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
    // Holds the position within the radio group and not a control id: pressing 209, the third
    // button after 207 and 208, gives 2.
    int m_mode = 0;
    int m_kind = 0;
    CComboBox m_combo;
    std::vector<std::string> events;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_combo.AddString(L"B边");
        m_combo.AddString(L"H边");
        // The first exchange ran inside the base call, when the combo had no items yet, so the
        // index has to be selected again once they are added.
        m_combo.SetCurSel(m_kind);
        GetDlgItem(215)->EnableWindow(FALSE);
        events.push_back("init");
        return TRUE;
    }

    void DoDataExchange(CDataExchange* dx) override
    {
        // Attaches m_combo to its window during the first exchange. OnInitDialog relies on this
        // when it adds the items.
        DDX_Control(dx, 255, m_combo);
        DDX_Text(dx, 225, m_name);
        // The length check belongs to the edit exchanged just before it, which is where a refusal
        // puts the focus, so it must directly follow that DDX_Text.
        DDV_MaxChars(dx, m_name, 10);
        DDX_Text(dx, 226, m_count);
        DDX_Check(dx, 280, m_follow);
        DDX_Radio(dx, 207, m_mode);
        DDX_CBIndex(dx, 255, m_kind);
    }

protected:
    afx_msg void OnNameChanged() { events.push_back("name changed"); }
    afx_msg void OnNameLeft() { events.push_back("name left"); }
    // Closes the dialog with 212 as the answer of DoModal, without passing through OnOK and its
    // exchange.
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
        // WS_GROUP on 207 opens the radio group, and WS_GROUP on the combo ends it, so the group
        // is just 207, 208 and 209. DDX_Radio counts its index inside these limits.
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
    // The first name has 12 characters and the limit is 10, so the first OK brings up a message
    // box, which the ok line closes. The dialog is still open for the corrected values, and the
    // last line presses IDOK by its number, 1.
    script({L"<set 225 十一个字符的名称太长了吧>", L"<press IDOK>", L"<ok>", L"<set 225 短名>", L"<set 226 7>",
            L"<check 280 1>", L"<press 209>", L"<choose 255 H边>", L"<press 1>"});
    CSettingsDialog dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_name, L"短名");
    EXPECT_EQ(dialog.m_count, 7);
    EXPECT_EQ(dialog.m_follow, 1);
    EXPECT_EQ(dialog.m_mode, 2);
    EXPECT_EQ(dialog.m_kind, 1);
    // One entry shows that only the first OK was refused and that the second one passed without a
    // message.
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
            // The base OnOK runs the exchange and returns with the dialog still open when a value
            // is refused. The check of the modal loop below keeps the focus from being read after
            // a successful close.
            CSettingsDialog::OnOK();
            if (IsModalLoopRunning() && GetFocus())
                focusAfterRefusal = GetFocus()->GetDlgCtrlID();
        }
    } dialog;
    // The character written into 226 is a numeral but not a digit, so the integer exchange refuses
    // it. Cancel then closes the dialog, since OK would be refused again.
    script({L"<set 226 七>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(dialog.focusAfterRefusal, 226);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"请输入一个整数。");
    EXPECT_EQ(dialog.m_count, 3) << "a refused exchange leaves the member as it was";
}

TEST_F(DialogModalTest, TypingIntoAnEdit_SendsChangeAndLeavingItSendsKillFocus)
{
    // Writing into 226 takes the focus away from 225, which yields "name left". Edit 226 has no
    // handlers, so its own change and loss of focus add no events.
    script({L"<set 225 甲>", L"<set 226 1>", L"<press IDCANCEL>"});
    CSettingsDialog dialog;

    dialog.DoModal();

    // Setting the edit's text during the first exchange notifies too, as WM_SETTEXT does.
    std::vector<std::string> expected{"name changed", "init", "name changed", "name left"};
    EXPECT_EQ(dialog.events, expected);
}

// A change handler that writes its own text back: the same text is not set again, so the
// handler runs once more for the text it changed and then stops.
class CUpperDialog : public CDialog {
public:
    CUpperDialog() : CDialog(CSettingsDialog::IDD) {}
    CString m_name = L"初始";
    int changes = 0;
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 225, m_name); }

protected:
    afx_msg void OnNameChanged()
    {
        ++changes;
        // The edit has to be read first, because m_name still holds the text of the previous
        // exchange and writing it back would undo the typing.
        UpdateData(TRUE);
        m_name.MakeUpper();
        UpdateData(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CUpperDialog, CDialog)
ON_EN_CHANGE(225, &CUpperDialog::OnNameChanged)
END_MESSAGE_MAP()

TEST_F(DialogModalTest, WritingTheSameTextBack_SetsNothingAndNotifiesNothing)
{
    // Typing ab calls the handler, which writes AB and so triggers a nested call. That call writes
    // AB over AB, which sets nothing, and the chain ends. With the call from the first exchange
    // this makes three.
    script({L"<set 225 ab>", L"<press IDCANCEL>"});
    CUpperDialog dialog;

    dialog.DoModal();

    EXPECT_EQ(dialog.changes, 3) << "the first exchange, the typing, and the upper-cased text written back";
    EXPECT_EQ(dialog.m_name, L"AB");
}

TEST_F(DialogModalTest, ScriptAtItsEnd_CancelsWithoutReadingTheControls)
{
    // Running out of lines acts as a cancel, so the new text stays in the edit and never reaches
    // m_name. It does not count as a script failure either.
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
        UINT checkedByMessage = 0;
        CString textByMessage;
        BOOL OnInitDialog() override
        {
            CSettingsDialog::OnInitDialog();
            comboText = L"";
            // The cast relies on GetDlgItem handing back the CComboBox that DDX_Control attached
            // to 255. Index 1 is the second item added by the base class.
            static_cast<CComboBox*>(GetDlgItem(255))->GetLBText(1, comboText);
            // Answers the id of the checked button and not its position: m_mode is 0, so the first
            // button, 207, is checked.
            radio = GetCheckedRadioButton(207, 209);
            ::SendMessageW(GetDlgItem(280)->m_hWnd, BM_SETCHECK, BST_CHECKED, 0);
            checkedByMessage = IsDlgButtonChecked(280);
            // The 8 passed with WM_GETTEXT counts characters including the terminator, and the
            // two-character name needs 3.
            wchar_t buffer[8];
            ::SendMessageW(GetDlgItem(225)->m_hWnd, WM_GETTEXT, 8, reinterpret_cast<LPARAM>(buffer));
            textByMessage = buffer;
            return TRUE;
        }
    } dialog;

    dialog.DoModal();

    EXPECT_EQ(dialog.comboText, L"H边");
    EXPECT_EQ(dialog.radio, 207);
    EXPECT_EQ(dialog.checkedByMessage, static_cast<UINT>(BST_CHECKED)) << "controls answer their messages";
    EXPECT_EQ(dialog.textByMessage, L"初始");
}

TEST(DialogTemplates, DoModalWithoutTemplate_AnswersMinusOne)
{
    CDialog dialog(4242);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogModalTest, CustomControlOfUnregisteredClass_FailsTheDialog)
{
    // No window class of this name is registered, so the control cannot be created. That makes the
    // whole dialog fail with -1 rather than open without the control.
    ControlTemplate grid = control(1140, ControlKind::Custom);
    grid.className = L"NoSuchGridClass";
    registerDialog(901, {grid});
    CDialog dialog(901);

    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace

namespace {

using namespace testing_ui;

class CNumbersDialog : public CDialog {
public:
    CNumbersDialog() : CDialog(905) {}
    // The starting values 1.5 and -2 differ from the values typed in the cases below, so a member
    // that a refused exchange left alone can be recognized.
    double length = 1.5;
    int count = -2;
    std::vector<std::string> events;
    void DoDataExchange(CDataExchange* dx) override
    {
        // The order matters to the tests: the length is assigned before the count is examined, so
        // a refused count leaves a new length behind.
        DDX_Text(dx, 225, length);
        DDX_Text(dx, 226, count);
    }

protected:
    afx_msg void OnLengthLeft() { events.push_back("length left"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNumbersDialog, CDialog)
ON_EN_KILLFOCUS(225, &CNumbersDialog::OnLengthLeft)
END_MESSAGE_MAP()

class NumbersTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Edit 225 is the first control with WS_TABSTOP, so it gets the focus when the dialog
        // opens.
        registerDialog(905, {control(225, ControlKind::Edit, WS_TABSTOP), control(226, ControlKind::Edit, WS_TABSTOP),
                             control(IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP)});
    }
};

TEST_F(NumbersTest, NumberEdits_ShowTheMembersAndReadWholeNumbersOnly)
{
    struct Case {
        const wchar_t* length;
        const wchar_t* count;
        INT_PTR result;
        double lengthAfter;
        int countAfter;
        const wchar_t* message; // "" when nothing is refused
    };
    // Blanks around a number and an exponent are accepted, so 1e3 gives 1000. Refused are a unit
    // after the number, an empty text, a fraction for the integer, and 99999999999, which exceeds
    // the 32-bit maximum 2147483647.
    const Case cases[] = {
        {L" 2.25 ", L"7", IDOK, 2.25, 7, L""},
        {L"1e3", L"-0", IDOK, 1000, 0, L""},
        {L"12mm", L"7", IDCANCEL, 1.5, -2, L"请输入一个数字。"},
        {L"", L"7", IDCANCEL, 1.5, -2, L"请输入一个数字。"},
        // Each exchange assigns as it goes: the length is taken before the count is refused.
        {L"3", L"2.5", IDCANCEL, 3, -2, L"请输入一个整数。"},
        {L"3", L"99999999999", IDCANCEL, 3, -2, L"请输入一个整数。"},
    };
    for (const Case& c : cases) {
        // All cases share one test, so the fixture does not clean up between them. An accepted
        // case closes at the first OK and leaves its last two lines in the queue, where they would
        // otherwise be played into the next dialog.
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        std::wstring setLength = std::wstring(L"<set 225 ") + c.length + L">";
        std::wstring setCount = std::wstring(L"<set 226 ") + c.count + L">";
        // The ok line and the cancel are used only when the value is refused: one closes the
        // message box, the other the dialog that stayed open.
        script({setLength.c_str(), setCount.c_str(), L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});
        CNumbersDialog dialog;

        EXPECT_EQ(dialog.DoModal(), c.result) << CString(c.length) << " " << CString(c.count);
        EXPECT_DOUBLE_EQ(dialog.length, c.lengthAfter);
        EXPECT_EQ(dialog.count, c.countAfter);
        auto& boxes = tessarel::win32::messageBoxLog();
        // An accepted case logs no box, so the first entry may be read only when the log is not
        // empty.
        EXPECT_EQ(boxes.empty() ? std::wstring() : boxes[0].text, c.message);
    }
}

TEST_F(NumbersTest, FirstTabStopHasTheFocusOnceShown_AndShowsTheMembers)
{
    struct Reader : CNumbersDialog {
        CString shownLength, shownCount;
        BOOL OnInitDialog() override
        {
            // The base call has to come first, since its exchange writes the members into the
            // edits that are read next.
            CNumbersDialog::OnInitDialog();
            GetDlgItemText(225, shownLength);
            GetDlgItemText(226, shownCount);
            return TRUE;
        }
    } dialog;
    // Pressing the button moves the focus away from edit 225, which sends the single "length
    // left". Without the initial focus on that edit there would be no event.
    script({L"<press IDOK>"});

    dialog.DoModal();

    EXPECT_EQ(dialog.shownLength, L"1.5");
    EXPECT_EQ(dialog.shownCount, L"-2");
    std::vector<std::string> expected{"length left"};
    EXPECT_EQ(dialog.events, expected) << "the first edit had the focus and lost it to the button";
}

} // namespace
