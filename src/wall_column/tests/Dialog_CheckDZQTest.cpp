// The short-leg shear-wall check: the three criteria over the concrete walls, and the result
// panel's tree, its row selection, zoom, private attributes and cancel.
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"

#include <memory>
#include <string>
#include <vector>

#include "beam/panels/ModelessDlgManager.h"
#include "common/tests/IdArray.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/arxbase/HighlightRecord.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/TreeGridCtrlForDataSet.h"
#include "wall_column/Dialog_CheckDZQ.h"
#include "wall_column/DlgShowCheckDZQ.h"

namespace {

using ::testing::ElementsAre;

// The callback is a plain function and carries no target of its own, so the target is kept here. A
// test must set it before the callback can run.
AcDbObjectIdArray* privateAttrGot = nullptr;
void recordPrivateAttr(const AcDbObjectIdArray& ids) { *privateAttrGot = ids; }

class CheckDZQTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        // The panel prints these widths after C302 and C303, whatever thickness a wall is drawn
        // with.
        outer = component(302, {{L"", L"Width", L"200"}});
        inner = component(303, {{L"", L"Width", L"250"}});
        shaft = component(308);
        // The highlight and command logs are shared between tests. Without this, a test that
        // counts sent command lines could see those of an earlier one.
        tessarel::arxbase::clearHighlights();
        tessarel::arxbase::clearDisplayCalls();
        tessarel::ui::sentCommandLines().clear();
    }
    void TearDown() override
    {
        // Unhooked before the pointer is cleared, so no call can reach recordPrivateAttr with a
        // null target.
        SubCallBack::SubLogiKernel::Set_PrivateAttr_Dlg(nullptr);
        privateAttrGot = nullptr;
        tessarel::arxbase::clearHighlights();
        tessarel::arxbase::clearDisplayCalls();
        tessarel::ui::sentCommandLines().clear();
        BeamCommandFloor::TearDown();
    }
    // A wall of the component along +X from (0, y), of the length and thickness.
    AcDbObjectId leg(int comId, double length, double thickness)
    {
        // Moves on before drawing, so the first wall of a test lies at y = 3000 and each later one
        // 3000 further up.
        y += 3000;
        return wall(comId, AcGePoint3d(0, y, 0), AcGePoint3d(length, y, 0), thickness);
    }
    // The walls each criterion flags, with the ratio.
    static std::vector<AcDbObjectIdArray> flagged(int ratio)
    {
        // Runs the three searches directly on a dialog object, without the command or the result
        // panel. The results keep the order ratio, thin leg, short leg.
        CDialog_CheckDZQ dialog;
        dialog.m_nRatio = ratio;
        std::vector<AcDbObjectIdArray> found(3);
        dialog.FindLegRatioWalls(found[0]);
        dialog.FindThinLegWalls(found[1]);
        dialog.FindShortLegWalls(found[2]);
        return found;
    }
    // Runs the check command with the dialog's lines; the result panel it shows.
    CDlgShowCheckDZQ* check(const std::vector<std::wstring>& lines)
    {
        run(L"KV_WALL_CHECKDZQ", lines);
        return CModelessDlgManager::Instance()->GetDlgShowCheckDZQ();
    }
    // The panel's rows as "level: errinfo".
    static std::vector<std::wstring> tree(CDlgShowCheckDZQ* panel)
    {
        // Stays empty when the panel has no data set, as after a cancel. Rows count from 1.
        std::vector<std::wstring> rows;
        const NDataModelDataSet* set = panel->GetDataSet();
        auto* grid = static_cast<CTreeGridCtrlForDataSet*>(panel->GetDlgItem(CDlgShowCheckDZQ::IDC_GRID));
        for (int r = 1; set && r <= set->GetRowCount(); ++r)
            rows.push_back(std::to_wstring(grid->GetRowLevel(r)) + L": " + set->GetAsString(L"errinfo", r).GetString());
        return rows;
    }
    // The first match at or after the given row, or -1. One text can stand under several criteria,
    // so a search from the top finds the first of them. The panel must have a data set.
    static int rowOf(CDlgShowCheckDZQ* panel, const wchar_t* text, int from = 1)
    {
        const NDataModelDataSet* set = panel->GetDataSet();
        for (int r = from; r <= set->GetRowCount(); ++r)
            if (set->GetAsString(L"errinfo", r) == text)
                return r;
        return -1;
    }
    // Calls the panel's handler directly with a filled-in notification. The row is not checked
    // here, so a test can also pass one outside the tree.
    static void select(CDlgShowCheckDZQ* panel, int row)
    {
        NM_TREEGRIDITEM item{};
        item.nRow = row;
        LRESULT result = 0;
        panel->OnGridItemChanged(&item.hdr, &result);
    }

    int outer = 0, inner = 0, shaft = 0;
    double y = 0;
};

TEST_F(CheckDZQTest, Criteria_FlagTheWallsByLengthAndThickness)
{
    // 800 is exactly 4 x 200 and still counts for the ratio; 810 is just over and falls to the
    // thin-leg criterion instead.
    const AcDbObjectId equalRatio = leg(outer, 800, 200);
    const AcDbObjectId longer = leg(outer, 810, 200);
    // 2000 / 300 is about 6.7, well between 4 and 8, so only the thickness of exactly 300 keeps
    // this wall out.
    const AcDbObjectId thick = leg(inner, 2000, 300);
    const AcDbObjectId ratio4 = leg(inner, 1000, 250);
    // 2000 / 250 is exactly 8, the upper limit, which still counts.
    const AcDbObjectId ratio8 = leg(inner, 2000, 250);
    // With ratio 2 and a length of exactly 400, this wall appears in two lists.
    const AcDbObjectId short400 = leg(shaft, 400, 200);
    // These two would meet the ratio and the short-leg limits by size, with ratios 2 and 1.5. That
    // no list holds them shows that the component is tested too.
    const AcDbObjectId masonry = leg(component(304), 400, 200);
    const AcDbObjectId masonry305 = leg(component(305), 300, 200);
    (void)thick, (void)masonry, (void)masonry305;

    const std::vector<AcDbObjectIdArray> found = flagged(4);
    EXPECT_EQ(found[0], idArray({equalRatio, ratio4, short400})) << "L equal to or below 4 t";
    EXPECT_EQ(found[1], idArray({longer, ratio8})) << "t below 300, 4 t < L <= 8 t";
    EXPECT_EQ(found[2], idArray({short400})) << "L up to 400";
    EXPECT_EQ(flagged(0)[0], AcDbObjectIdArray()) << "ratio 0 flags only walls of no length";
}

TEST_F(CheckDZQTest, Panel_TreeOfCriterionCategoryTypeMemberAndFinding_TitleIgnoresTheRatio)
{
    // The walls at y = 3000 and 6000 lie between these axes, which gives their findings the text
    // 1-2/A-B.
    builder->addAxisGrid({0, 6000}, {0, 12000});
    // 300 / 60 is 5: within the chosen ratio 6, between 4 and 8 at a thickness below 300, and no
    // longer than 400.
    const AcDbObjectId all = leg(outer, 300, 60);    // every criterion
    // 1200 / 250 is 4.8, so it meets the ratio only because 6 was chosen. It meets criterion 2 as
    // well, whose lower limit stays at 4.
    const AcDbObjectId second = leg(inner, 1200, 250); // ratio 6 and criterion 2
    const AcDbObjectId ignored = leg(component(304), 300, 60);
    (void)ignored;
    CDlgShowCheckDZQ* panel = check({L"<choose 253 6>", L"<press 205>"});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsWindowVisible());
    // The first title still says 4 after a run with 6, and C302 shows 200 although its wall is
    // drawn 60 thick.
    EXPECT_EQ(tree(panel), (std::vector<std::wstring>{
                               L"1: 墙肢长度与厚度之比≤4", L"2: 墙", L"3: 砼外墙", L"4: C302 （墙厚200）", L"5: 1-2/A-B ",
                               L"3: 砼内墙", L"4: C303 （墙厚250）", L"5: 1-2/A-B ",
                               L"1: 墙厚≤0.3M，且墙肢长度与厚度之比>4且≤8", L"2: 墙", L"3: 砼外墙",
                               L"4: C302 （墙厚200）", L"5: 1-2/A-B ", L"3: 砼内墙", L"4: C303 （墙厚250）",
                               L"5: 1-2/A-B ", L"1: 短肢剪力墙的单肢中心线长≤0.4m", L"2: 墙", L"3: 砼外墙",
                               L"4: C302 （墙厚200）", L"5: 1-2/A-B "}));
    const NDataModelDataSet* set = panel->GetDataSet();
    // Rows 1 to 5 go down one branch, from the criterion to the finding. The component row above a
    // finding holds the negative of the finding's component number.
    const int finding = 5;
    EXPECT_EQ(set->GetAsString(L"handle", finding), SL_UIFunction::ObjectID2sHandle(all) + L"|");
    EXPECT_EQ(set->GetAsInteger(L"comidnumber", finding), outer);
    EXPECT_EQ(set->GetAsInteger(L"comidnumber", 4), -outer);
    EXPECT_EQ(set->GetAsInteger(L"comid", 3), -173);
    EXPECT_EQ(set->GetAsInteger(L"comid", 1), -1000);
    for (int r = 1; r <= set->GetRowCount(); ++r)
        EXPECT_EQ(set->GetAsInteger(L"needdelhandle", r), 0);
    // Row 8 is the second finding of the first criterion, below the inner wall type in row 6 and
    // C303 in row 7.
    EXPECT_EQ(set->GetAsString(L"handle", 8), SL_UIFunction::ObjectID2sHandle(second) + L"|");
}

TEST_F(CheckDZQTest, Panel_AFindingIsHighlightedAndZoomedTo_ATypeRowCollectsItsWallsForThePrivateAttributes)
{
    const AcDbObjectId first = leg(outer, 300, 200);
    const AcDbObjectId other = leg(outer, 350, 200);
    const AcDbObjectId third = leg(inner, 380, 200);
    CDlgShowCheckDZQ* panel = check({L"<check 212 0>", L"<check 213 0>", L"<press 205>"});
    ASSERT_NE(panel, nullptr);
    AcDbObjectIdArray got;
    privateAttrGot = &got;
    SubCallBack::SubLogiKernel::Set_PrivateAttr_Dlg(&recordPrivateAttr);

    const int member = rowOf(panel, L"C302 （墙厚200）");
    ASSERT_GT(member, 0);
    // The first wall's finding is the row right below its component.
    select(panel, member + 1);
    EXPECT_EQ(tessarel::arxbase::highlightedIds(), idArray({first}));
    ASSERT_EQ(tessarel::ui::sentCommandLines().size(), 1u);
    // The window is the wall's own rectangle: x from 0 to its length of 300, y from 3000 less to
    // 3000 plus half the thickness of 200.
    EXPECT_EQ(tessarel::ui::sentCommandLines()[0].text, L"Zoom w 0.000000,2900.000000,0.000000 300.000000,3100.000000,0.000000");
    EXPECT_EQ(panel->GetSelIds(), idArray({first}));

    select(panel, rowOf(panel, L"砼外墙"));
    // The finding selected before was highlighted, so this also shows that a new selection takes
    // the old highlight off.
    EXPECT_TRUE(tessarel::arxbase::highlightedIds().isEmpty()) << "the walls of a type row are not highlighted";
    EXPECT_EQ(panel->GetSelIds(), idArray({first, other}));
    panel->OnSetPrivateAttr();
    EXPECT_EQ(got, idArray({first, other}));

    // A component row collects its walls in the same way as a type row.
    select(panel, rowOf(panel, L"C303 （墙厚250）"));
    EXPECT_EQ(panel->GetSelIds(), idArray({third}));
    const AcDbObjectIdArray before = panel->GetSelIds();
    select(panel, 1); // a title row changes nothing
    // Rows 0 and 99 lie outside the tree and must leave the selection as it was.
    select(panel, 0);
    select(panel, 99);
    EXPECT_EQ(panel->GetSelIds(), before);
}

TEST_F(CheckDZQTest, Panel_CancelUnhighlightsErasesNothingAndDropsTheTree)
{
    const AcDbObjectId wallId = leg(outer, 300, 200);
    CDlgShowCheckDZQ* panel = check({L"<press 205>"});
    ASSERT_NE(panel, nullptr);
    // The first cancel comes with no row selected by the test, the second below with a finding
    // highlighted.
    panel->OnCancel();
    EXPECT_FALSE(panel->IsWindowVisible());
    EXPECT_EQ(panel->GetDataSet(), nullptr);
    EXPECT_FALSE(wallId.isErased());

    panel = check({L"<press 205>"});
    select(panel, rowOf(panel, L"C302 （墙厚200）") + 1);
    // Makes sure there is a highlight to remove; otherwise the check after the cancel could pass
    // without proving anything.
    ASSERT_TRUE(tessarel::arxbase::isHighlighted(wallId));
    panel->OnCancel();
    EXPECT_FALSE(tessarel::arxbase::isHighlighted(wallId));
    EXPECT_FALSE(wallId.isErased()) << "no row is marked for erasing";
}

} // namespace
