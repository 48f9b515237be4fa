// The parameter combo shows the texts of its list and answers their values, as the dialogs that
// set and read it rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/CDialog.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/ui/ParmControlComboBox.h"
#include "win32/ScriptQueue.h"

namespace {

// Runs a modal dialog with three parameter combos from scripted input and checks what they show
// and answer. The fixture registers a template with the control ids that DoDataExchange binds,
// OnInitDialog fills the combos, and OnOK copies their values into strings that the tests compare
// once DoModal has returned. The script must be queued before DoModal, which takes its input from
// it.
constexpr UINT kDialog = 30900;
constexpr UINT kList = 1001;
constexpr UINT kEditable = 1002;
constexpr UINT kSorted = 1003;

class CComboDialog : public CDialog {
public:
    CComboDialog() : CDialog(kDialog) {}
    CParmControlComboBox list;
    CParmControlComboBox editable;
    CParmControlComboBox sorted;
    std::wstring sortedPreset, sortedValue;
    std::wstring preset, typedPreset;
    std::vector<std::wstring> items;
    std::wstring listValue, editableValue;

    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, kList, list);
        DDX_Control(dx, kEditable, editable);
        DDX_Control(dx, kSorted, sorted);
    }
    BOOL OnInitDialog() override
    {
        // The base call runs DoDataExchange, which attaches the three members to their controls;
        // filling a combo before it would have no window to work on.
        CDialog::OnInitDialog();
        // Each entry is the shown text, a backslash and the value, with ';' between entries.
        // 梁腹高\hw shows 梁腹高 and answers hw; the closing ';' adds no empty third entry, as the two
        // collected items prove.
        list.SetDataList(L"梁腹高\\hw;梁高\\h;");
        list.SetValue(L"hw");
        preset = list.GetValue().GetString();
        for (int i = 0; i < list.GetCount(); ++i) {
            CString item;
            list.GetLBText(i, item);
            items.emplace_back(item.GetString());
        }
        editable.SetDataList(L"200\\200;250\\250;1000\\1000");
        editable.SetValue(L"333"); // not in the list: shown as typed
        typedPreset = editable.GetValue().GetString();
        sorted.SetDataList(L"梁高\\h;梁宽\\w;"); // sorted: 梁宽 comes first
        // Sorting moves 梁高 from the first place to the second. Values paired with places in the
        // order of the list text would select 梁宽 here, so the shown text is read back as well as
        // the value.
        sorted.SetValue(L"h");
        CString shown;
        sorted.GetWindowText(shown);
        sortedPreset = shown.GetString();
        return TRUE;
    }
    void OnOK() override
    {
        // The values are read while the controls still exist, before CDialog::OnOK ends the
        // dialog.
        listValue = list.GetValue().GetString();
        editableValue = editable.GetValue().GetString();
        sortedValue = sorted.GetValue().GetString();
        CDialog::OnOK();
    }
};

class ParmControlComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The queue is one instance for the whole process, so lines left by another test would
        // otherwise be played into this dialog.
        tessarel::script::InputQueue::instance().clear();
        tessarel::mfc::DialogTemplate dialog;
        dialog.id = kDialog;
        tessarel::mfc::ControlTemplate list;
        list.id = kList;
        list.kind = tessarel::mfc::ControlKind::ComboBox;
        list.style = CBS_DROPDOWNLIST | WS_TABSTOP;
        // Copying the first control carries over its kind; just the id and the style are then
        // replaced.
        tessarel::mfc::ControlTemplate editable = list;
        editable.id = kEditable;
        editable.style = CBS_DROPDOWN | WS_TABSTOP;
        tessarel::mfc::ControlTemplate sorted = list;
        sorted.id = kSorted;
        sorted.style = CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP;
        dialog.controls = {list, editable, sorted};
        tessarel::mfc::registerDialogTemplate(nullptr, dialog);
    }
    void TearDown() override { tessarel::script::InputQueue::instance().clear(); }
    static void script(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
};

TEST_F(ParmControlComboBoxTest, ShowsTheTextsAndAnswersTheValueOfTheOneChosen)
{
    // The script chooses by shown text, the test compares values: 梁高 turns the preset hw into h,
    // and 1000 replaces the typed 333. The sorted combo is not touched and keeps its preset h.
    script({L"<choose 1001 梁高>", L"<choose 1002 1000>", L"<press IDOK>"});
    CComboDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.items, (std::vector<std::wstring>{L"梁腹高", L"梁高"}));
    EXPECT_EQ(dialog.preset, L"hw");
    EXPECT_EQ(dialog.typedPreset, L"333");
    EXPECT_EQ(dialog.listValue, L"h");
    EXPECT_EQ(dialog.editableValue, L"1000") << "the last entry needs no closing ';'";
    EXPECT_EQ(dialog.sortedPreset, L"梁高") << "a sorted combo shows each text with its own value";
    EXPECT_EQ(dialog.sortedValue, L"h");
}

TEST_F(ParmControlComboBoxTest, EditableComboAnswersATypedTextAsItsValue)
{
    // 45a is no entry of the list, so the text itself is the answer. The other combo gets no input
    // and still answers its preset hw.
    script({L"<set 1002 45a>", L"<press IDOK>"});
    CComboDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.editableValue, L"45a");
    EXPECT_EQ(dialog.listValue, L"hw");
}

TEST_F(ParmControlComboBoxTest, ValueTheListLacks_LeavesADropDownListWithoutSelectionAndFreeEmptiesIt)
{
    struct CMissing : CComboDialog {
        std::wstring missing;
        // Starts at a count no list can have, so the 0 expected later must come from the call
        // after FreeDataList.
        int countAfterFree = -1;
        BOOL OnInitDialog() override
        {
            CComboDialog::OnInitDialog();
            // The base has already selected hw, and w is not in this list. The empty answer shows
            // that a failed SetValue drops the old selection instead of leaving hw in place.
            list.SetValue(L"w");
            missing = list.GetValue().GetString();
            list.FreeDataList();
            countAfterFree = list.GetCount();
            return TRUE;
        }
    } dialog;
    script({L"<press IDCANCEL>"});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.missing, L"");
    EXPECT_EQ(dialog.countAfterFree, 0);
}

} // namespace
