// The haunch dialog run as the wall commands run it: made without a parent, given the beams and
// the pick, opened modally in the module's resource scope; the script answers the dialog and then
// the builder's picks and prompts.
#include <gmock/gmock.h>

#include "beam/commands/DlgJiaYeCom.h"
#include "beam/commands/DlgJiaYeMod.h"
#include "beam/commands/tests/HaunchFloor.h"
#include "common/ModuleResource.h"
#include "mfc/CComboBox.h"
#include "mfc/WinStyles.h"
#include "suite/models/LiangExport.h"
#include "suite/ui/KVUI_Context.h"

namespace {

using ::testing::ElementsAre;
using IntList = std::vector<int>;

// What the dialog shows once it is open.
struct Shown {
    std::map<int, bool> visible;
    std::map<int, bool> checked;
    std::map<int, std::wstring> text;
    std::vector<std::wstring> widthItems;
    // Stays -1 until the dialog has opened; GetCurSel also answers -1 when no item is selected.
    int widthSel = -1;
    bool twoSideEnabled = false;
};

// Records the dialog from inside, because its controls exist only while it is open: a snapshot
// after the base initialisation, the bar text just before the base cancel, and the focus after
// each time the bar edit loses it. The records are plain members, so they can still be read after
// DoModal returns.
class CProbedDlgJiaYeCom : public CDlgJiaYeCom {
public:
    explicit CProbedDlgJiaYeCom(CWnd* parent = nullptr) : CDlgJiaYeCom(parent) {}
    Shown shown;
    // Written in OnCancel only, so it stays empty when the dialog is closed with OK.
    std::wstring barsAtCancel;
    std::vector<int> focusAfterBars;

    BOOL OnInitDialog() override
    {
        // The base fills and hides the controls first. The snapshot is complete before the modal
        // loop starts, so it never shows the effect of the script lines of the same opening.
        const BOOL result = CDlgJiaYeCom::OnInitDialog();
        for (int id : {IDC_RADIO_SHUXIANG, IDC_RADIO_SHUIPING, IDC_CHECK_TWOSIDE, IDC_RADIO_KUABOTH, IDC_RADIO_WHOLE,
                       IDC_COMBO_YK, IDC_EDIT_YK, IDC_COMBO_YG, IDC_EDIT_YG, IDC_EDIT_JYGJ}) {
            // The control's own style bit is read because IsWindowVisible also asks the parents,
            // and the dialog itself is not shown yet at this point.
            shown.visible[id] = (GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0;
            // Means something for the radio buttons and the check box only; the edits and combos
            // are in the list for their visibility.
            shown.checked[id] = IsDlgButtonChecked(id) == BST_CHECKED;
        }
        for (int id : {IDC_EDIT_YC, IDC_COMBO_YK, IDC_EDIT_YK, IDC_COMBO_YG, IDC_EDIT_YG, IDC_EDIT_JYGJ,
                       IDC_STATIC_JYGJ}) {
            CString text;
            GetDlgItemText(id, text);
            shown.text[id] = text.GetString();
        }
        auto* width = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_YK));
        // Items are kept in list order, so widthSel is an index into widthItems.
        for (int i = 0; i < width->GetCount(); ++i) {
            CString item;
            width->GetLBText(i, item);
            shown.widthItems.push_back(item.GetString());
        }
        shown.widthSel = width->GetCurSel();
        shown.twoSideEnabled = GetDlgItem(IDC_CHECK_TWOSIDE)->IsWindowEnabled() != FALSE;
        return result;
    }
    void OnCancel() override
    {
        CString bars;
        GetDlgItemText(IDC_EDIT_JYGJ, bars);
        barsAtCancel = bars.GetString();
        CDlgJiaYeCom::OnCancel();
    }
    // Where the focus is once the bar text has been checked on leaving it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The base handler goes first: it checks the bar text and may move the focus back, and the
        // focus is wanted after that.
        const BOOL result = CDlgJiaYeCom::OnCommand(wParam, lParam);
        // The low word is the control and the high word its notification, so other messages of the
        // bar edit add nothing. A 0 is recorded when no window has the focus.
        if (LOWORD(wParam) == IDC_EDIT_JYGJ && HIWORD(wParam) == EN_KILLFOCUS)
            focusAfterBars.push_back(GetFocus() ? GetFocus()->GetDlgCtrlID() : 0);
        return result;
    }
};

class DlgJiaYeComTest : public HaunchFloor {
protected:
    // One opening as "KV_L_JIAYECOMMON" (kjlMode 1) or "KV_L_JIAYEJCVERTI" (0) makes it.
    Shown open(const std::vector<AcDbObjectId>& beams, AcGePoint3d pick, const std::vector<std::wstring>& lines,
               int kjlMode = 1, CProbedDlgJiaYeCom* keep = nullptr)
    {
        // The lines must be waiting before DoModal, which does not return until the dialog has
        // closed.
        queue(lines);
        AcArray<AcDbObjectId> ids;
        for (AcDbObjectId id : beams)
            ids.append(id);
        CProbedDlgJiaYeCom dialog(nullptr);
        dialog.InitByLiang(ids, pick);
        // Mode 1 leaves the dialog's own default untouched; only mode 0 is written, and it has to
        // be set before the dialog opens.
        if (!kjlMode)
            dialog.m_bKJLMode = 0;
        {
            CModuleResourceScope resources;
            dialog.DoModal();
        }
        auto& input = tessarel::script::InputQueue::instance();
        // The reason is streamed only if the check fails, so an empty failure is not dereferenced.
        EXPECT_FALSE(input.failure().has_value()) << input.failure()->reason;
        // A line left over means the dialog or the builder asked for less than the script
        // expected.
        EXPECT_TRUE(input.empty());
        // The dialog ends with this function, so a caller who wants the cancel text and the focus
        // list passes an object to hold them. That object is never opened, and its own snapshot is
        // not filled.
        if (keep) {
            keep->barsAtCancel = dialog.barsAtCancel;
            keep->focusAfterBars = dialog.focusAfterBars;
        }
        return dialog.shown;
    }
    // A beam through two columns, at its own y.
    AcDbObjectId framedBeam(double width = 300)
    {
        // Every call moves on by 10000 so that the beams do not meet: the first lies at y = 10000,
        // the second at 20000. Tests that pick at "3000,10000" rely on theirs being the first.
        y += 10000;
        columns = {pole(0, y, 800), pole(6000, y, 800)};
        return plainBeam({0, y, 0}, {6000, y, 0}, 0, width);
    }
    // Lies on the row of the beam made last, since y has moved on from the earlier ones.
    AcGePoint3d on(double x) const { return {x, y, 0}; }

    double y = 0;
    // The columns of the latest framedBeam, start first; the next call overwrites them, so a test
    // with several beams copies them before that.
    std::vector<AcDbObjectId> columns;
};

TEST_F(DlgJiaYeComTest, FirstOpening_VerticalBothEndsWholeBeam_OkBuildsWithTheBeamsWidth)
{
    const AcDbObjectId beam = framedBeam();
    const Shown shown = open({beam}, on(3000), {L"<press IDOK>"});

    EXPECT_TRUE(shown.checked.at(CDlgJiaYeCom::IDC_RADIO_SHUXIANG));
    EXPECT_TRUE(shown.checked.at(CDlgJiaYeCom::IDC_RADIO_KUABOTH));
    EXPECT_TRUE(shown.checked.at(CDlgJiaYeCom::IDC_RADIO_WHOLE));
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_COMBO_YK), L"随梁宽");
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_EDIT_YG), L"250");
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_EDIT_YC), L"500");
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_EDIT_JYGJ), L"2B18");
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_STATIC_JYGJ), L"加腋钢筋:");
    EXPECT_FALSE(shown.visible.at(CDlgJiaYeCom::IDC_EDIT_YK));
    EXPECT_FALSE(shown.visible.at(CDlgJiaYeCom::IDC_COMBO_YG));
    EXPECT_FALSE(shown.twoSideEnabled);

    // A vertical haunch leaves mark 2 at the column at x = 0 and mark 1 at the one at x = 6000.
    EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{2}, IntList{1}));
    const Haunch made = haunchesOf(beam).at(columns[0]).front();
    EXPECT_DOUBLE_EQ(made.length, 500);
    EXPECT_DOUBLE_EQ(made.height, 250);
    // The width box said to follow the beam, and the record holds the resolved number, here the
    // 300 that framedBeam uses by default.
    EXPECT_DOUBLE_EQ(made.width, 300);
}

TEST_F(DlgJiaYeComTest, FoundationOpeningAfterAHorizontalBuild_VerticalWithoutTheHorizontalChoices)
{
    const AcDbObjectId beam = framedBeam();
    // The horizontal build comes first so that a horizontal choice carried over into the
    // foundation opening would show in the checks below.
    open({beam}, on(3000), {L"<press 307>", L"<press IDOK>"});
    ASSERT_THAT(marksAt(beam, columns), ElementsAre(IntList{6}, IntList{5})) << "a pick on the line counts as left";

    const int jcl = storeyComponent(104, {{L"", L"jm", L"300*600"}});
    const AcDbObjectId foundation = plainBeam({0, -5000, 0}, {6000, -5000, 0}, jcl);
    const Shown shown = open({foundation}, {3000, -5000, 0}, {L"<press IDCANCEL>"}, 0);
    EXPECT_TRUE(shown.checked.at(CDlgJiaYeCom::IDC_RADIO_SHUXIANG));
    EXPECT_FALSE(shown.visible.at(CDlgJiaYeCom::IDC_RADIO_SHUIPING));
    EXPECT_FALSE(shown.visible.at(CDlgJiaYeCom::IDC_CHECK_TWOSIDE));
    EXPECT_TRUE(shown.visible.at(CDlgJiaYeCom::IDC_COMBO_YK));
    EXPECT_TRUE(shown.visible.at(CDlgJiaYeCom::IDC_EDIT_YG));
}

TEST_F(DlgJiaYeComTest, WidthTypedIntoTheCombo_NextOpeningOffersItAsASixthItem_FollowingComesBack)
{
    const AcDbObjectId first = framedBeam(), second = framedBeam();
    open({first, second}, on(3000), {L"<set 312 180>", L"<press IDOK>"});
    // The snapshot precedes the choice made in this same opening, so it still shows the 180 typed
    // the time before: five fixed items and 180 as the sixth, at index 5. Choosing the first item
    // takes effect in the third opening, which is back to five items with index 0 selected.
    Shown shown = open({first, second}, on(3000), {L"<choose 312 随梁宽>", L"<press IDOK>"});
    EXPECT_THAT(shown.widthItems, ElementsAre(L"随梁宽", L"250", L"240", L"200", L"120", L"180"));
    EXPECT_EQ(shown.widthSel, 5);

    shown = open({first, second}, on(3000), {L"<press IDCANCEL>"});
    EXPECT_EQ(shown.widthItems.size(), 5u);
    EXPECT_EQ(shown.widthSel, 0);
}

TEST_F(DlgJiaYeComTest, BarText_UpperCasedAtOnce_ARejectedOneBecomes2B18AndKeepsTheFocus)
{
    const AcDbObjectId beam = framedBeam();
    CProbedDlgJiaYeCom kept;
    // Setting 303 after 309 takes the focus off the bars, and leaving them is what has their text
    // checked.
    open({beam}, on(3000), {L"<set 309 3c20>", L"<set 303 600>", L"<press IDCANCEL>"}, 1, &kept);
    EXPECT_EQ(kept.barsAtCancel, L"3C20");
    EXPECT_TRUE(boxTexts().empty());

    // Here the check refuses "2x", so a message box comes up and the <ok> line answers it before
    // Cancel. The results overwrite those of the first opening in the same holder.
    open({beam}, on(3000), {L"<set 309 2x>", L"<set 303 600>", L"<ok>", L"<press IDCANCEL>"}, 1, &kept);
    EXPECT_EQ(kept.barsAtCancel, L"2B18");
    // Stops the test here when nothing was recorded, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(kept.focusAfterBars.empty());
    EXPECT_EQ(kept.focusAfterBars.front(), CDlgJiaYeCom::IDC_EDIT_JYGJ) << "back to the bars after the message";
    EXPECT_THAT(boxTexts(), ElementsAre(L"输入不符合规则，请修正!(如2B18)"));
    EXPECT_TRUE(haunchesOf(beam).empty()) << "Cancel builds nothing";
}

TEST_F(DlgJiaYeComTest, ReducedRunMode_HidesTheBarsAndEmptiesTheirLabel)
{
    // Has to be in the configuration before the dialog opens, as the snapshot is taken during its
    // initialisation.
    KvConfig::Instance()->SetValueI(CKVUI_Context::KN_SoftRun, CKVUI_Context::VN_iSoftRunMode, 0);
    const Shown shown = open({framedBeam()}, on(3000), {L"<press IDCANCEL>"});
    EXPECT_FALSE(shown.visible.at(CDlgJiaYeCom::IDC_EDIT_JYGJ));
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_STATIC_JYGJ), L"");
}

TEST_F(DlgJiaYeComTest, SeveralSpans_EachPickBuildsItsSpan_ASlopingBeamIsRefusedAndTheLoopGoesOn)
{
    const AcDbObjectId first = framedBeam();
    // Copied because the next framedBeam call replaces the list.
    const std::vector<AcDbObjectId> firstColumns = columns;
    const double firstY = y;
    const AcDbObjectId sloping = framedBeam();
    // Gives the two ends different elevations, 0 and 600, which makes this the beam to be refused.
    CLiangExport::SetBG(sloping, 0, 600);
    const double slopingY = y;
    y += 10000;
    // Three columns make two spans. The pick at x = 9000 falls into the second, between 6000 and
    // 12000, so the first column must stay without marks, the middle one gets 2 and the last one
    // 1.
    const std::vector<AcDbObjectId> thirdColumns = {pole(0, y, 800), pole(6000, y, 800), pole(12000, y, 800)};
    const AcDbObjectId third = plainBeam({0, y, 0}, {12000, y, 0});

    // Formats a point for a pick line; std::to_wstring writes six decimals, as in
    // "3000.000000,10000.000000".
    auto at = [](double x, double yy) { return std::to_wstring(x) + L"," + std::to_wstring(yy); };
    open({first}, on(3000),
         {L"<press 241>", L"<press IDOK>", pickLine(first, at(3000, firstY).c_str()),
          pickLine(sloping, at(3000, slopingY).c_str()), pickLine(third, at(9000, y).c_str()), L"<esc>"});
    EXPECT_THAT(marksAt(first, firstColumns), ElementsAre(IntList{2}, IntList{1}));
    EXPECT_TRUE(haunchesOf(sloping).empty());
    EXPECT_THAT(marksAt(third, thirdColumns), ElementsAre(IntList{}, IntList{2}, IntList{1}));
    EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n斜梁不支持加腋!"), 1u);
    // One prompt for each of the three picks, the refused one included, and a fourth that <esc>
    // answers.
    EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n请选择框架梁/地框梁:"), 4u);
}

TEST_F(DlgJiaYeComTest, Delete_ClosesTheDialogAndAsksHowToDelete)
{
    const AcDbObjectId beam = framedBeam();
    open({beam}, on(3000), {L"<press IDOK>"});
    ASSERT_FALSE(haunchesOf(beam).empty());
    // Drops the output of the building run, so that the count below sees the prompt of the second
    // opening only.
    tessarel::cad::clearCommandLine();
    // The empty line accepts the default A, the whole beam, and the pick then says which beam.
    open({beam}, on(3000), {L"<press 214>", L"", pickLine(beam, L"3000,10000")});
    EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n 请选择加腋的删除方式[整根梁(A)/某跨梁(B)]<默认（A）>:"), 1u);
    EXPECT_TRUE(haunchesOf(beam).empty());
}

TEST_F(DlgJiaYeComTest, TwoBeamsFollowingTheWidth_EachGetsItsOwn)
{
    const AcDbObjectId narrow = framedBeam(300);
    // Saved before the second beam replaces the list; from there on columns belongs to the wide
    // beam.
    const std::vector<AcDbObjectId> narrowColumns = columns;
    const AcDbObjectId wide = framedBeam(400);
    open({narrow, wide}, on(3000), {L"<press IDOK>"});
    EXPECT_DOUBLE_EQ(haunchesOf(narrow).at(narrowColumns[0]).front().width, 300);
    EXPECT_DOUBLE_EQ(haunchesOf(wide).at(columns[0]).front().width, 400);
}

// A single beam whose haunch is horizontal opens on it: length, width and bars from the record,
// its height only once the height no longer follows the beam.
TEST_F(DlgJiaYeComTest, SingleBeamWithAHorizontalHaunch_OpensOnItsValues)
{
    const AcDbObjectId beam = framedBeam();
    open({beam}, on(3000), {L"<press 307>", L"<set 303 700>", L"<set 304 120>", L"<set 309 3C22>", L"<press IDOK>"});
    // The choice of 500 is made after the snapshot, so the height still reads as following the
    // beam here and shows as 500 only in the opening after this one.
    Shown shown = open({beam}, on(3000), {L"<choose 313 500>", L"<press IDOK>"});
    EXPECT_TRUE(shown.checked.at(CDlgJiaYeCom::IDC_RADIO_SHUIPING));
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_EDIT_YC), L"700");
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_EDIT_YK), L"120");
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_EDIT_JYGJ), L"3C22");
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_COMBO_YG), L"随梁高");
    EXPECT_TRUE(shown.twoSideEnabled);

    shown = open({beam}, on(3000), {L"<press IDCANCEL>"});
    EXPECT_EQ(shown.text.at(CDlgJiaYeCom::IDC_COMBO_YG), L"500");
}

TEST_F(DlgJiaYeComTest, LiangJiaYeType_FirstHaunchOfTheBeam_HorizontalOnEitherSide)
{
    // Type is the expected answer: -1 without a haunch, 0 for a vertical one, 1 for a horizontal
    // one. The offset is added to the beam's y; the beam runs along +x, so a positive offset picks
    // on its left.
    struct Case {
        std::vector<std::wstring> lines;
        double pickOffset;
        int type;
    };
    const Case cases[] = {
        {{L"<press IDCANCEL>"}, 0, -1},
        {{L"<press IDOK>"}, 0, 0},
        {{L"<press 307>", L"<press IDOK>"}, -100, 1}, // right: marks 4 and 3
        {{L"<press 307>", L"<press IDOK>"}, 100, 1},  // left: marks 6 and 5
    };
    for (const Case& c : cases) {
        const AcDbObjectId beam = framedBeam();
        open({beam}, {3000, y + c.pickOffset, 0}, c.lines);
        // Asked of a new dialog object that is never opened, so the answer comes from the beam and
        // not from a control or an earlier choice.
        EXPECT_EQ(CDlgJiaYeCom().GetLiangJiaYeType(beam), c.type) << c.pickOffset;
    }
    EXPECT_EQ(CDlgJiaYeCom().GetLiangJiaYeType(columns[0]), -1) << "no beam";
}

// Nothing opens the edit dialog; it builds at both span ends of the beam picked after OK.
TEST_F(DlgJiaYeComTest, EditDialog_OkThenAPickBuildsBothEndsOfThatBeam)
{
    const AcDbObjectId beam = framedBeam();
    // The pick is queued along with the dialog's lines because it is asked for before DoModal
    // returns; the empty queue below shows that it was taken.
    queue({L"<set 303 600>", L"<press IDOK>", pickLine(beam, L"3000,10000")});
    CDlgJiaYeMod dialog(nullptr);
    {
        CModuleResourceScope resources;
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_TRUE(tessarel::script::InputQueue::instance().empty());
    EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{2}, IntList{1}));
    // Looks at the far column, so the entered length is seen to reach the second end as well.
    const Haunch made = haunchesOf(beam).at(columns[1]).front();
    EXPECT_DOUBLE_EQ(made.length, 600);
    EXPECT_DOUBLE_EQ(made.width, 300) << "\"随粱宽\" reads as 0: the beam's width";
    EXPECT_DOUBLE_EQ(made.height, 250);
    EXPECT_EQ(made.bars, L"2B18");
}

} // namespace
