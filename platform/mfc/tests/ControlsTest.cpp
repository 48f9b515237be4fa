/*
 * Drives combo boxes, a list box, tabs, edits, a tree and the wait cursor without a user. For the
 * dialog tests, script lines queued before DoModal stand in for the input. CListsDialog fills its
 * controls in OnInitDialog, records notifications in events and takes the exchanged values when OK
 * closes it. The edit, tree and cursor tests need no dialog and call their objects directly.
 */
#include "DialogFixture.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CTabCtrl.h"
#include "mfc/CTreeCtrl.h"
#include "mfc/CWaitCursor.h"
#include "win32/Cursor.h"

#include <string>
#include <vector>

namespace {

using namespace testing_ui;

class CListsDialog : public CDialog {
public:
    CListsDialog() : CDialog(930) {}
    CComboBox m_sorted;
    CComboBox m_editable;
    CListBox m_list;
    CTabCtrl m_tab;
    std::vector<std::string> events;
    int chosen = -1;
    CString editableText;
    int listChosen = -1;

    BOOL OnInitDialog() override
    {
        // The base call runs the first exchange, which attaches the member controls to their
        // windows, so it has to come before the first AddString.
        CDialog::OnInitDialog();
        m_sorted.AddString(L"c");
        m_sorted.AddString(L"A");
        m_sorted.AddString(L"b");
        m_editable.AddString(L"2B18");
        m_editable.AddString(L"4C22");
        m_list.AddString(L"梁");
        m_list.AddString(L"板");
        m_list.AddString(L"10");
        m_tab.InsertItem(0, L"端支座节点核心区");
        m_tab.InsertItem(1, L"中间支座节点核心区");
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, 255, m_sorted);
        DDX_Control(dx, 297, m_editable);
        DDX_Control(dx, 260, m_list);
        DDX_Control(dx, 322, m_tab);
        DDX_CBString(dx, 297, editableText);
        DDX_LBIndex(dx, 260, listChosen);
    }

protected:
    afx_msg void OnSortedChanged()
    {
        chosen = m_sorted.GetCurSel();
        CString text;
        m_sorted.GetWindowText(text);
        // Records whether the combo already shows a text when the notification arrives, not which
        // text it is.
        events.push_back("sorted " + std::to_string(chosen) + " " + std::string(text.GetLength() ? "text" : "none"));
    }
    afx_msg void OnTabChanged(NMHDR*, LRESULT* result)
    {
        events.push_back("tab " + std::to_string(m_tab.GetCurSel()));
        *result = 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListsDialog, CDialog)
ON_CBN_SELCHANGE(255, &CListsDialog::OnSortedChanged)
ON_NOTIFY(TCN_SELCHANGE, 322, &CListsDialog::OnTabChanged)
END_MESSAGE_MAP()

class ControlsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Only combo 255 sorts its items. The list box keeps the order of insertion, so its item
        // "10" stays at index 2.
        registerDialog(930, {control(255, ControlKind::ComboBox, CBS_DROPDOWNLIST | CBS_SORT),
                             control(297, ControlKind::ComboBox, CBS_DROPDOWN),
                             control(260, ControlKind::ListBox), control(322, ControlKind::TabControl),
                             control(IDOK, ControlKind::Button, BS_DEFPUSHBUTTON)});
    }
};

TEST_F(ControlsTest, ChooseByIndexAndByText_SelectsAndNotifies)
{
    // The sorted order is A, b, c, so 1 picks b by index, while c is found by its text at index 2.
    // The list box has just three items, so 10 can only match as a text.
    script({L"<choose 255 1>", L"<choose 255 c>", L"<set 297 6B25>", L"<choose 260 10>", L"<choose 322 1>",
            L"<press IDOK>"});
    CListsDialog dialog;

    ASSERT_EQ(dialog.DoModal(), IDOK);

    std::vector<std::string> expected{"sorted 1 text", "sorted 2 text", "tab 1"};
    EXPECT_EQ(dialog.events, expected);
    EXPECT_EQ(dialog.editableText, L"6B25") << "an editable combo answers its typed text";
    EXPECT_EQ(dialog.listChosen, 2) << "an item whose text is the number is chosen before index 10";
}

TEST_F(ControlsTest, SortedCombo_KeepsOrderIgnoringCaseAndShowsTheSelection)
{
    struct Reader : CListsDialog {
        std::vector<std::wstring> items;
        int exact = 0, prefix = 0, missing = 0, afterDelete = 0;
        CString shown;
        // The controls are read here because their windows exist only while DoModal runs. The
        // results are kept in fields for the checks afterwards.
        BOOL OnInitDialog() override
        {
            CListsDialog::OnInitDialog();
            for (int i = 0; i < m_sorted.GetCount(); ++i) {
                CString text;
                m_sorted.GetLBText(i, text);
                items.push_back(text.GetString());
            }
            // A start of -1 searches from the first item. Case is ignored, so B finds b at index
            // 1.
            exact = m_sorted.FindStringExact(-1, L"B");
            // FindString accepts a beginning, so 4c finds 4C22, while FindStringExact needs the
            // whole text and fails for 4C.
            prefix = m_editable.FindString(-1, L"4c");
            missing = m_editable.FindStringExact(-1, L"4C");
            // Selects c at index 2 and then deletes A at index 0, so c moves to index 1 and should
            // still be the one selected.
            m_sorted.SetCurSel(2);
            m_sorted.DeleteString(0);
            afterDelete = m_sorted.GetCurSel();
            m_sorted.GetWindowText(shown);
            return TRUE;
        }
    } dialog;

    // No script line was queued, so the dialog is cancelled once it has opened. The test needs
    // only what OnInitDialog stored.
    dialog.DoModal();

    std::vector<std::wstring> expected{L"A", L"b", L"c"};
    EXPECT_EQ(dialog.items, expected);
    EXPECT_EQ(dialog.exact, 1);
    EXPECT_EQ(dialog.prefix, 1);
    EXPECT_EQ(dialog.missing, CB_ERR);
    EXPECT_EQ(dialog.afterDelete, 1) << "the selection follows its item";
    EXPECT_EQ(dialog.shown, L"c");
}

TEST(EditControl, SetSelAndReplaceSel_EditAtTheCaret)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(0, CRect(0, 0, 100, 20), nullptr, 303));
    edit.SetWindowText(L"2B18");
    // A start of -1 only drops the selection. In the next call an end of -1 means the end of the
    // text, so 4 to -1 is an empty selection behind the four characters.
    edit.SetSel(-1, -1);
    edit.SetSel(4, -1);
    edit.ReplaceSel(L"+2B20");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"2B18+2B20");
    int start = 0, end = 0;
    edit.GetSel(start, end);
    // The caret ends up behind the inserted text: 4 + 5 = 9.
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 9);
    edit.SetSel(0, 1);
    edit.ReplaceSel(L"4");
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"4B18+2B20");
    edit.SendMessage(EM_SETSEL, 1, 1); // as the grid's editor puts the caret after a typed key
    edit.SendMessage(EM_SCROLLCARET);
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
}

TEST(TreeControl, ItemsKeepTheirOrderUnderTheirParent)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(0, CRect(0, 0, 100, 100), nullptr, 400));
    HTREEITEM beams = tree.InsertItem(L"梁");
    HTREEITEM b2 = tree.InsertItem(L"KL2", beams);
    // TVI_FIRST puts KL1 before the existing KL2, and passing b2 puts KL3 right after it. The
    // children therefore read KL1, KL2, KL3 although KL2 was created first.
    HTREEITEM b1 = tree.InsertItem(L"KL1", beams, TVI_FIRST);
    HTREEITEM b3 = tree.InsertItem(L"KL3", beams, b2);
    HTREEITEM slabs = tree.InsertItem(L"板");

    EXPECT_EQ(tree.GetRootItem(), beams);
    EXPECT_EQ(tree.GetNextSiblingItem(beams), slabs);
    EXPECT_EQ(tree.GetChildItem(beams), b1);
    EXPECT_EQ(tree.GetNextSiblingItem(b1), b2);
    EXPECT_EQ(tree.GetNextSiblingItem(b2), b3);
    EXPECT_EQ(tree.GetNextSiblingItem(b3), nullptr);
    EXPECT_EQ(tree.GetParentItem(b3), beams);
    EXPECT_EQ(tree.GetItemText(b3), L"KL3");
    EXPECT_TRUE(tree.Expand(beams, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(beams, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_TRUE(tree.SelectItem(b2));
    EXPECT_EQ(tree.GetSelectedItem(), b2);

    // Deleting the parent removes its three children too, so of five items only one is left. The
    // selected item was among them, so the selection becomes null, and its old handle gives an
    // empty text.
    EXPECT_TRUE(tree.DeleteItem(beams));
    EXPECT_EQ(tree.GetCount(), 1u);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetItemText(b2), L"");
}

TEST(WaitCursor, ShowsTheHourglassForItsLifetime)
{
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    SetCursor(arrow);
    {
        // The inner block destroys the CWaitCursor before the last check, and its destructor
        // brings the arrow back.
        CWaitCursor wait;
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), arrow);
}

} // namespace
