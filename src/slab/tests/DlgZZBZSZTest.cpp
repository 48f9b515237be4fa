// The label settings dialog over picked support-bar and cross-slab labels, and the editing
// display of the label commands.
#include "cad/AcDbRegen.h"
#include "common/ModuleResource.h"
#include "slab/DlgZZBZSZ.h"
#include "slab/ZZBZEditScope.h"
#include "slab/tests/SupportBarFloor.h"

namespace {

// Each test starts with one support bar and one cross-slab bar, kept by id and opened anew for
// every look. The dialog runs modally on script lines queued beforehand, and the tests then read
// the bars, the message boxes and what is left of the queue.
class DlgZZBZSZTest : public SupportBarFloor {
protected:
    void SetUp() override
    {
        SupportBarFloor::SetUp();
        // The component's 900 differs from the 800 passed for the bar, so a label that returns to
        // 900 has taken the component's value.
        support = supportBar(component(1105, {{L"", L"zwz", L"900"}}), {0, 0, 0}, {6000, 0, 0}, 800, 1200);
        auto* bar = new CKvAcBanKBFJ;
        bar->SetComId(component(1103));
        bar->AddPoint(AcGePoint3d(0, 1000, 0), 0.0);
        bar->AddPoint(AcGePoint3d(0, 5000, 0), 0.0);
        negative = append(bar);
    }
    // Must come before DoModal, because the opening dialog already shows the count and the first
    // entry's text.
    static void add(CDlgZZBZSZ& dialog, CDlgZZBZSZ::ZZBZInfo info) { dialog.m_arrInfo.Add(info); }
    // Lines are used in the order given. All of them must be queued before DoModal, which returns
    // only once one of them has closed the dialog.
    static void queue(const std::vector<std::wstring>& lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    // The result is taken by value and the bar closed before returning, so a getter must not hand
    // back a pointer into the bar.
    template <class Bar, class Read> static auto read(AcDbObjectId id, Read get)
    {
        Bar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        auto value = get(*bar);
        bar->close();
        return value;
    }
    // Catches both a line that could not be carried out and lines left over because the dialog
    // closed too early.
    void expectQueueUsed()
    {
        auto& input = tessarel::script::InputQueue::instance();
        EXPECT_FALSE(input.failure().has_value()) << input.failure()->reason;
        EXPECT_TRUE(input.empty());
    }
    AcDbObjectId support, negative;
};

// Keeps what the controls showed, since they can no longer be asked once DoModal has returned.
class CRecordingDialog : public CDlgZZBZSZ {
public:
    CString shownCount, shownValue;
    // Starts as TRUE, so a test that expects FALSE also proves that OnCancel ran and found the
    // field greyed.
    BOOL valueEnabled = TRUE;
    void OnFollowPro() { CDlgZZBZSZ::OnFollowPro(); }

protected:
    BOOL OnInitDialog() override
    {
        // The base class goes first because it fills the two fields read below.
        const BOOL result = CDlgZZBZSZ::OnInitDialog();
        GetDlgItemText(IDC_COUNT, shownCount);
        GetDlgItemText(IDC_VALUE, shownValue);
        return result;
    }
    void OnCancel() override
    {
        // Read before the base class ends the dialog. Closing with IDOK does not pass here and
        // leaves the flag as it was.
        valueEnabled = GetDlgItem(IDC_VALUE)->IsWindowEnabled();
        CDlgZZBZSZ::OnCancel();
    }
};

TEST_F(DlgZZBZSZTest, Opens_WithTheCountAndTheFirstText_ValueGoesIntoEveryLabel)
{
    // Three entries over two bars: the count is of labels, not bars. The field shows the first
    // entry's 900 although the others hold 1200 and 0, and the typed 1500 replaces all three.
    CRecordingDialog dialog;
    add(dialog, CDlgZZBZSZ::ZZBZInfo{support, CKvAcZZSteel::LEFTLABEL, L"900"});
    add(dialog, CDlgZZBZSZ::ZZBZInfo{support, CKvAcZZSteel::RIGHTLABEL, L"1200"});
    add(dialog, CDlgZZBZSZ::ZZBZInfo{negative, CKvAcBanKBFJ::LEFTLABEL, L"0"});
    queue({L"<set 225 1500>", L"<press IDOK>"});
    INT_PTR answer = 0;
    {
        CModuleResourceScope scope;
        answer = dialog.DoModal();
    }
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog.shownCount, CString(L"已选中3个标注信息"));
    EXPECT_EQ(dialog.shownValue, CString(L"900"));
    EXPECT_EQ(label(support, CKvAcZZSteel::LEFTLABEL), CString(L"1500"));
    EXPECT_EQ(label(support, CKvAcZZSteel::RIGHTLABEL), CString(L"1500"));
    EXPECT_EQ(label(negative, CKvAcBanKBFJ::LEFTLABEL), CString(L"1500"));
    EXPECT_FALSE(read<CKvAcZZSteel>(support, [](CKvAcZZSteel& b) { return b.IsFollowPro(); }));
    EXPECT_TRUE(boxTexts().empty());
    expectQueueUsed();
}

TEST_F(DlgZZBZSZTest, ApplyFollowingProperties_ReportsSuccessAndStaysOpen)
{
    {
        // Both bars are first put in the opposite state (label 1500, not following, stretch type
        // 1), so the 900, true and 0 expected later can only come from the apply.
        CKvAcZZSteel* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, support, AcDb::kForWrite), Acad::eOk);
        bar->SetLabelValue(CKvAcZZSteel::LEFTLABEL, L"1500");
        bar->SetFollowPro(false);
        bar->close();
        CKvAcBanKBFJ* kb = nullptr;
        ASSERT_EQ(acdbOpenObject(kb, negative, AcDb::kForWrite), Acad::eOk);
        kb->SetStretchType(1);
        kb->close();
    }
    CRecordingDialog dialog;
    add(dialog, CDlgZZBZSZ::ZZBZInfo{support, CKvAcZZSteel::LEFTLABEL, L"1500"});
    add(dialog, CDlgZZBZSZ::ZZBZInfo{negative, CKvAcBanKBFJ::LEFTLABEL, L"0"});
    // Ticking 280 and pressing 215 applies the change, and <ok> answers the message box that
    // follows. The dialog must still be open for the last line to cancel it.
    queue({L"<check 280 1>", L"<press 215>", L"<ok>", L"<press IDCANCEL>"});
    INT_PTR answer = 0;
    {
        CModuleResourceScope scope;
        answer = dialog.DoModal();
    }
    EXPECT_EQ(answer, IDCANCEL) << "the dialog stayed open after the apply";
    EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"修改成功！"});
    EXPECT_FALSE(dialog.valueEnabled) << "following the properties, no value to type";
    EXPECT_TRUE(read<CKvAcZZSteel>(support, [](CKvAcZZSteel& b) { return b.IsFollowPro(); }));
    EXPECT_EQ(label(support, CKvAcZZSteel::LEFTLABEL), CString(L"900")) << "the component's value again";
    EXPECT_EQ(read<CKvAcBanKBFJ>(negative, [](CKvAcBanKBFJ& b) { return b.GetStretchType(); }), 0);
    expectQueueUsed();
}

TEST_F(DlgZZBZSZTest, Failures_ABarThatDoesNotOpenIsReported_AFailedLabelLeavesTheMessageAlone)
{
    // The id outlives the erased bar, so it can still be listed in the dialog, but opening it
    // gives eWasErased.
    const AcDbObjectId erased = supportBar(component(1105), {0, 9000, 0}, {6000, 9000, 0}, 800, 800);
    {
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, erased, AcDb::kForWrite), Acad::eOk);
        ent->erase();
        ent->close();
    }
    // The message names the bar by its handle and gives the error as a number, and each such line
    // ends with a line break.
    const std::wstring line = L"实体：" + handleText(erased) + L" 修改标注失败，错误码: " +
                              std::to_wstring(static_cast<int>(Acad::eWasErased)) + L"\r\n";
    // A bar that cannot be opened adds its own line to the message. A bar that opens but lacks the
    // label adds none, which leaves the bare headline.
    const struct {
        const char* what;
        CDlgZZBZSZ::ZZBZInfo bad;
        std::wstring message;
    } cases[] = {
        {"erased bar", {erased, CKvAcZZSteel::LEFTLABEL, L"800"}, L"修改失败！" + line},
        {"no such label", {negative, L"zzj", L"800"}, L"修改失败！"},
    };
    for (const auto& c : cases) {
        // The log gathers boxes across cases, and the check below compares the whole list.
        tessarel::win32::messageBoxLog().clear();
        CDlgZZBZSZ dialog;
        // The good entry stands before the bad one, and its 1750 must stay although the apply as a
        // whole reports failure.
        add(dialog, CDlgZZBZSZ::ZZBZInfo{support, CKvAcZZSteel::LEFTLABEL, L"900"});
        add(dialog, c.bad);
        queue({L"<set 225 1750>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});
        INT_PTR answer = 0;
        {
            CModuleResourceScope scope;
            answer = dialog.DoModal();
        }
        EXPECT_EQ(answer, IDCANCEL) << c.what << ": the dialog stays open";
        EXPECT_EQ(boxTexts(), std::vector<std::wstring>{c.message}) << c.what;
        EXPECT_EQ(label(support, CKvAcZZSteel::LEFTLABEL), CString(L"1750")) << c.what << ": the others change";
        expectQueueUsed();
    }
}

TEST_F(DlgZZBZSZTest, EditScope_OnForItsLengthOnly_OnSupportAndCrossSlabBars)
{
    auto* plain = new CKvAcBanJin;
    plain->AddPoint(AcGePoint3d(0, 0, 0), 0.0);
    plain->AddPoint(AcGePoint3d(100, 0, 0), 0.0);
    const AcDbObjectId slabBar = append(plain);
    // Reads through the common bar type, so one lambda serves all three kinds of bar.
    auto editing = [](AcDbObjectId id) { return read<CKvAcSteelBarEnt>(id, [](CKvAcSteelBarEnt& b) { return b.IsEditing(); }); };
    // Making the bars may have queued entries already; the counts below start from zero.
    tessarel::cad::clearRegenQueue();
    {
        // Three ids give three queued entries on entering and three more on leaving, hence 6. The
        // plain slab bar counts among them though its editing flag stays 0.
        CZZBZEditScope scope(ids({support, negative, slabBar}));
        EXPECT_EQ(editing(support), 1);
        EXPECT_EQ(editing(negative), 1);
        EXPECT_EQ(editing(slabBar), 0);
        EXPECT_EQ(tessarel::cad::regenQueue().size(), 3u);
    }
    EXPECT_EQ(editing(support), 0);
    EXPECT_EQ(editing(negative), 0);
    EXPECT_EQ(tessarel::cad::regenQueue().size(), 6u);
    // The queue outlives this test, so its six entries are removed for whatever runs next.
    tessarel::cad::clearRegenQueue();
}

} // namespace
