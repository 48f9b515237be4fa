// The label commands run through the command table with their scripts: label settings, swap,
// in-place edit and the in-situ label panel.
#include "beam/panels/DlgYWBZ.h"
#include "beam/panels/ModelessDlgManager.h"
#include "slab/tests/SupportBarFloor.h"

namespace {

using ::testing::HasSubstr;

// Sets up three bars that react differently. The carried support bar lies on a 300-wide beam along
// y = 0, the free one at y = 3000 has no beam, and the cross-slab negative bar runs along x = 0.
// After a recompute the support widths are therefore 300 and 0, which tells the two apart.
class BanCmdsLabelsTest : public SupportBarFloor {
protected:
    void SetUp() override
    {
        SupportBarFloor::SetUp();
        beamOf(component(101), {0, 0, 0}, {6000, 0, 0}, 300);
        const int supports = component(1105);
        // Labels: the carried bar's left at (3000, -500), right at (3000, 500); the free bar's
        // left at (3000, 2500).
        carried = supportBar(supports, {0, 0, 0}, {6000, 0, 0}, 1000, 1000);
        free = supportBar(supports, {0, 3000, 0}, {6000, 3000, 0}, 1000, 1000);
        auto* bar = new CKvAcBanKBFJ;
        bar->SetComId(component(1103));
        // The two end points are also where the tests pick: near 0,6000 for the left label and
        // near 0,9000 for the right one. The values 700 and 900 differ so that a mix-up of sides
        // shows.
        bar->AddPoint(AcGePoint3d(0, 6000, 0), 0.0);
        bar->AddPoint(AcGePoint3d(0, 9000, 0), 0.0);
        bar->SetValueLeft(700);
        bar->SetValueRight(900);
        negative = append(bar);
    }
    // Builds a pick that names the bar and a point 50 to the right of and above the given
    // position: 3000,-500 becomes 3050,-450. Fractions are cut off, since the script takes whole
    // numbers here.
    std::wstring pickAt(AcDbObjectId id, double x, double y) const
    {
        return L"<pick " + handleText(id) + L" @ " + std::to_wstring(static_cast<int>(x + 50)) + L"," +
               std::to_wstring(static_cast<int>(y + 50)) + L">";
    }
    // No label highlighted and no bar in the editing display.
    void expectDisplayRestored()
    {
        for (AcDbObjectId id : {carried, free, negative}) {
            CKvAcSteelBarEnt* bar = nullptr;
            // A failed ASSERT leaves this helper but not the calling test, which goes on with its
            // next line.
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(bar->IsEditing(), 0);
            EXPECT_EQ(bar->IsLabelHighLighted(L"LEFTLABEL"), 0);
            EXPECT_EQ(bar->IsLabelHighLighted(L"RIGHTLABEL"), 0);
            bar->close();
        }
    }
    static bool followsComponent(AcDbObjectId id)
    {
        CKvAcZZSteel* bar = nullptr;
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        const bool follows = bar->IsFollowPro();
        bar->close();
        return follows;
    }
    AcDbObjectId carried, free, negative;
};

TEST_F(BanCmdsLabelsTest, Settings_ThreeLabelsOfTwoBars_OneValueForAll_WidthsRecomputed)
{
    {
        CKvAcZZSteel* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, carried, AcDb::kForWrite), Acad::eOk);
        // Only the first label picked below gets 1350 while the others start at 1000, so finding
        // 1350 everywhere proves that the dialog began with the first label's text.
        bar->SetLabelValue(CKvAcZZSteel::LEFTLABEL, L"1350");
        bar->close();
    }
    // The fourth pick hits empty space and must not end the selection; the empty answer does. OK
    // is then pressed without typing anything.
    run(L"DOCMD_ZZBZSZ", {pickAt(carried, 3000, -500), pickAt(carried, 3000, 500), pickAt(free, 3000, 2500),
                          L"<pick @ 20000,20000>", L"", L"<press IDOK>"});
    EXPECT_EQ(label(carried, L"LEFTLABEL"), CString(L"1350"));
    EXPECT_EQ(label(carried, L"RIGHTLABEL"), CString(L"1350")) << "the first label's text went into every label";
    EXPECT_EQ(label(free, L"LEFTLABEL"), CString(L"1350"));
    EXPECT_FALSE(followsComponent(carried));
    EXPECT_EQ(readSupport(carried).zzWidth, 300);
    EXPECT_EQ(readSupport(free).zzWidth, 0) << "nothing carries it";
    expectDisplayRestored();
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n选择支座标注:"));

    // 225 is the value edit. Only the left label was picked, so the right one has to keep its 900.
    run(L"FB_DOCMD_ZZBZSZ", {pickAt(negative, 0, 6000), L"", L"<set 225 1500>", L"<press IDOK>"});
    EXPECT_EQ(label(negative, L"LEFTLABEL"), CString(L"1500"));
    EXPECT_EQ(label(negative, L"RIGHTLABEL"), CString(L"900"));
}

TEST_F(BanCmdsLabelsTest, Settings_ApplyFollowingProperties_SelectAgain_EscSkipsTheDialog)
{
    {
        CKvAcZZSteel* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, carried, AcDb::kForWrite), Acad::eOk);
        // A hand-set text with following switched off, so that the return to the component's 1000
        // can be seen.
        bar->SetLabelValue(CKvAcZZSteel::LEFTLABEL, L"1500");
        bar->SetFollowPro(false);
        bar->close();
    }
    // The answers follow the dialog's course: check following (280), apply (215), close the
    // success message, ask for more labels (212), pick the free bar, then cancel the reopened
    // dialog. What was applied before the second pick must survive that cancel.
    run(L"DOCMD_ZZBZSZ", {pickAt(carried, 3000, -500), L"", L"<check 280 1>", L"<press 215>", L"<ok>",
                          L"<press 212>", pickAt(free, 3000, 2500), L"", L"<press IDCANCEL>"});
    EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"修改成功！"});
    EXPECT_TRUE(followsComponent(carried));
    EXPECT_EQ(label(carried, L"LEFTLABEL"), CString(L"1000")) << "its component's value again";
    EXPECT_EQ(readSupport(carried).zzWidth, 300) << "recomputed before the new pick";
    expectDisplayRestored();

    {
        CKvAcZZSteel* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, carried, AcDb::kForWrite), Acad::eOk);
        // Zeroed so that the 300 expected below can come only from a recompute on the Esc path.
        bar->SetZZWidth(0);
        bar->close();
    }
    run(L"DOCMD_ZZBZSZ", {pickAt(carried, 3000, 500), L"<esc>"});
    EXPECT_EQ(readSupport(carried).zzWidth, 300) << "Esc: no dialog, the widths still recomputed";
    expectDisplayRestored();
}

TEST_F(BanCmdsLabelsTest, InPlaceEdit_TheTypedTextIsTheLabel_CancellingEndsTheCommand)
{
    // Picks and typed texts alternate. The first pair sets the right label to 1250, and Esc in
    // place of the second text leaves the negative bar at 900.
    run(L"KV_BJ_DZZBZSZ", {pickAt(carried, 3000, 500), L"1250", pickAt(negative, 0, 9000), L"<esc>"});
    EXPECT_EQ(label(carried, L"RIGHTLABEL"), CString(L"1250"));
    EXPECT_FALSE(followsComponent(carried));
    EXPECT_EQ(label(negative, L"RIGHTLABEL"), CString(L"900")) << "cancelled: unchanged";
    EXPECT_EQ(readSupport(carried).zzWidth, 300);
    expectDisplayRestored();

    // Esc at the first prompt, before any bar is picked, must also leave the display as it was.
    run(L"KV_FB_DZZBZSZ", {L"<esc>"});
    expectDisplayRestored();
}

TEST_F(BanCmdsLabelsTest, Swap_OnlySupportAndCrossSlabBars)
{
    // An ordinary slab bar with a label joins the selection, so the command meets a kind it does
    // not swap.
    auto* plain = new CKvAcBanJin;
    plain->AddPoint(AcGePoint3d(0, 12000, 0), 0.0);
    plain->AddPoint(AcGePoint3d(6000, 12000, 0), 0.0);
    plain->SetLabelValue(L"LEFTLABEL", L"1");
    const AcDbObjectId slabBar = append(plain);
    {
        CKvAcZZSteel* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, carried, AcDb::kForWrite), Acad::eOk);
        // The bar was built with 1000 on both sides, where a swap would leave no trace. With 400
        // on the right, the swap gives 400 left and 1000 right.
        bar->SetLabelValue(CKvAcZZSteel::RIGHTLABEL, L"400");
        bar->close();
    }
    run(L"DOCMD_ZYHHBZ", {selectLine(ids({carried, negative, slabBar})), L"<esc>"});
    EXPECT_EQ(label(carried, L"LEFTLABEL"), CString(L"400"));
    EXPECT_EQ(label(carried, L"RIGHTLABEL"), CString(L"1000"));
    EXPECT_EQ(label(negative, L"LEFTLABEL"), CString(L"900"));
    EXPECT_EQ(label(negative, L"RIGHTLABEL"), CString(L"700"));
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"选择钢筋"));
}

TEST_F(BanCmdsLabelsTest, InSituLabels_ShownAtTheBarAndHiddenAtTheEnd)
{
    tessarel::suite::RebarSpec spec;
    spec.kind = tessarel::suite::RebarKind::kSlabBar;
    spec.comId = component(1101);
    spec.at = AcGePoint3d(3000, 12000, 0);
    spec.outline = {{{0, 11000, 0}}, {{6000, 11000, 0}}, {{6000, 13000, 0}}, {{0, 13000, 0}}};
    const AcDbObjectId slabBar = builder->addRebar(spec);
    // The counter runs on from earlier repaints, so only its growth over this command says
    // anything.
    const int before = tessarel::cad::updateDisplayCount();
    run(L"YWLABEL", {L"<pick " + handleText(slabBar) + L" @ 3000,12000>", L"<esc>"});
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n 请选择板筋:"));
    EXPECT_GT(tessarel::cad::updateDisplayCount(), before) << "repainted after the panel showed";
    // Asked for after the command has ended: the manager still holds the panel, which is hidden
    // and not destroyed.
    CDlgYWBZ* panel = CModelessDlgManager::Instance()->GetDlgYWBZ();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsWindowVisible()) << "hidden at the end";
}

} // namespace
