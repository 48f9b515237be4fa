// The straight-bar commands driven from a script: single and several slabs, the elevation modes
// of the generation-style panel, the raft twins and the gate.
#include <algorithm>

#include <gmock/gmock.h>

#include "beam/panels/ModelessDlgManager.h"
#include "slab/DlgBanStyle.h"
#include "slab/tests/SlabCommandFloor.h"
#include "common/NotBuilt.h"
#include "suite/kernel/BanJinEdgeMananger.h"
#include "win32/DiagnosticLog.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Drives the straight-bar commands with the bottom-bar component current unless a test chooses
// another. Slabs are not made in SetUp, since several tests need a layout of their own; row()
// supplies the common one. Bars are read back in the order they were made, so a fixed index means
// a certain run of a command.
class BanCmdsTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        slabCom = component(401);
        bottom = component(1101);
        top = component(1102);
        setCurrent(bottom);
    }
    // Three touching slabs in a row; each 3000 square.
    void row(double topB = 0.0)
    {
        a = slab(slabCom, rect(0, 0, 3000, 3000));
        // topB moves the middle slab alone; at 0 the three are level and can be crossed by one
        // bar.
        b = slab(slabCom, rect(3000, 0, 6000, 3000), {topB, {}, false});
        c = slab(slabCom, rect(6000, 0, 9000, 3000));
    }
    // The target takes the z of p, so only the distance in plan counts.
    static bool near(const AcGePoint3d& p, double x, double y) { return p.distanceTo(AcGePoint3d(x, y, p.z)) < 1e-6; }
    // Several-slab mode and the elevation mode, chosen on the panel at the first prompt.
    static std::vector<std::wstring> multi(int mode)
    {
        return {L"<panel 208 press 233>", L"<panel 208 choose 281 " + std::to_wstring(mode) + L">"};
    }
    // Used to put the panel lines ahead of the answers, because they have to act at the first
    // prompt, before the slabs are chosen.
    static std::vector<std::wstring> join(std::vector<std::wstring> a, const std::vector<std::wstring>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    int slabCom = 0, bottom = 0, top = 0;
    AcDbObjectId a, b, c;
};

TEST_F(BanCmdsTest, SingleSlabMode_OneBarPerSlabAtItsDefaultOrThroughThePickedPoint)
{
    row();
    // The line selects three slabs at once, yet in single-slab mode each is handled alone.
    run(L"DRAWSLGJ_X", {selectLine(ids({a, b, c})), L""});
    const std::vector<Bar> made = bars();
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The default height is 3000 x 2/3 = 2000. For i = 1 the bar runs from 3000 to 6000,
        // exactly across its own slab.
        EXPECT_TRUE(near(made[i].begin, 3000.0 * i, 2000)) << "two thirds up, the bottom bars' place";
        EXPECT_TRUE(near(made[i].end, 3000.0 * (i + 1), 2000));
    }

    // With a single slab the picked point decides the place: x = 4000 from 4000,1000, not the
    // default. Index 3 is this bar, after the three made above.
    run(L"DRAWSLGJ_Y", {pick(b, L"4000,1000"), L""});
    ASSERT_EQ(bars().size(), 4u);
    EXPECT_TRUE(near(bars()[3].begin, 4000, 0)) << "one slab: through the picked point";
    EXPECT_TRUE(near(bars()[3].end, 4000, 3000));
    EXPECT_THAT(boxTexts(), IsEmpty());
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n 请选择板:"));
    EXPECT_FALSE(CModelessDlgManager::Instance()->GetDlgBanStyle()->IsWindowVisible()) << "hidden at the end";
}

TEST_F(BanCmdsTest, SeveralSlabsModeZero_RefusesMixedElevationsOrApartSlabsWithTheCause)
{
    struct Case {
        const char* what;
        double topB;
        bool apart;
        const wchar_t* message;
    };
    // The first case lowers the second slab by 100 while the edges touch. The second leaves a gap
    // from x = 3000 to 5000 at equal elevation, so each refusal has one cause.
    for (const Case& test : {Case{"touching at two elevations", -100.0, false, L"存在标高不同，无法生成!"},
                             Case{"not touching", 0.0, true, L"板不相邻，不能跨板布钢筋!"}}) {
        SCOPED_TRACE(test.what);
        // Emptied for each case, as exactly one box is expected from the run that follows.
        tessarel::win32::messageBoxLog().clear();
        const AcDbObjectId first = slab(slabCom, rect(0, 10000, 3000, 13000));
        const AcDbObjectId second = test.apart ? slab(slabCom, rect(5000, 10000, 8000, 13000))
                                               : slab(slabCom, rect(3000, 10000, 6000, 13000), {test.topB, {}, false});
        // The refusal is closed with OK, and the command then asks again, so an empty answer is
        // needed to end it.
        run(L"DRAWSLGJ_X", join(multi(0), {selectLine(ids({first, second})), L"1000,11000", L"<ok>", L""}));
        EXPECT_THAT(bars(), IsEmpty());
        ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
        EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, test.message);
        EXPECT_EQ(tessarel::win32::messageBoxLog()[0].caption, L"");
        // 64 is 0x40, the Win32 information icon with a lone OK button.
        EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 64u);
    }
}

TEST_F(BanCmdsTest, SeveralSlabsModeTwo_BuildsOverTheRunsAndSkipsALoneSlab)
{
    row();
    const AcDbObjectId lone = slab(slabCom, rect(20000, 0, 23000, 3000));
    // Slabs a and b form one run from 0 to 6000. Slab c touches b but is not selected, so the bar
    // stops at 6000, and the lone slab gets neither a bar nor a message.
    run(L"DRAWSLGJ_X", join(multi(2), {selectLine(ids({a, b, lone})), L"1000,1000", L""}));
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_TRUE(near(bars()[0].begin, 0, 1000)) << "across the touching pair";
    EXPECT_TRUE(near(bars()[0].end, 6000, 1000));
    EXPECT_THAT(boxTexts(), IsEmpty());
}

TEST_F(BanCmdsTest, SeveralGroups_XBuildsInTheFirstGroupAndXYInEveryGroup)
{
    row();
    const AcDbObjectId d = slab(slabCom, rect(20000, 0, 23000, 3000));
    const AcDbObjectId e = slab(slabCom, rect(23000, 0, 26000, 3000));
    // Two groups: a with b from 0 to 6000, and d with e from 20000 to 26000. The point used below,
    // 1000,1000, lies in the first.
    const std::wstring both = selectLine(ids({a, b, d, e}));
    run(L"DRAWSLGJ_X", join(multi(2), {both, L"1000,1000", L""}));
    EXPECT_EQ(bars().size(), 1u);

    // No panel lines this time: the mode chosen in the run before still holds.
    run(L"DRAWSLGJ_XY", {both, L"1000,1000", L""});
    const std::vector<Bar> made = bars();
    // One bar from the first run plus two in each group, 1 + 2 x 2 = 5. Indexes 3 and 4 are
    // therefore the second group's X and Y bars.
    ASSERT_EQ(made.size(), 5u) << "an X and a Y bar in each of the two groups";
    EXPECT_TRUE(near(made[3].begin, 20000, 2000)) << "the second group's X bar at its default place";
    // The default is measured over the whole group, not one slab: 20000 + 6000 x 2/3 = 24000.
    EXPECT_TRUE(near(made[4].begin, 24000, 0));
}

TEST_F(BanCmdsTest, RaftTwin_AsksForRaftSlabsAndTakesNoSlab)
{
    row();
    const int matCom = component(500);
    const AcDbObjectId raft = mat(matCom, rect(0, 10000, 3000, 13000));
    setCurrent(component(1201));
    run(L"DRAWSLGJ_X", {pick(a, L"1000,1000"), L""});
    ASSERT_EQ(bars().size(), 1u);
    // The plain command has just printed the slab prompt, which the check below says the raft form
    // must not print.
    tessarel::cad::clearCommandLine();
    run(L"KVG_FB_DRAWSLGJ_X", {pick(a, L"1000,1000")});
    EXPECT_EQ(bars().size(), 1u) << "a slab is no raft slab: nothing picked ends the command";
    // The bar passes through the picked height, y = 11000, and starts at the raft's left edge, x =
    // 0.
    run(L"KVG_FB_DRAWSLGJ_X", {pick(raft, L"1000,11000"), L""});
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n 请选择筏板:"));
    EXPECT_THAT(tessarel::cad::commandLine(), Not(HasSubstr(L"\n 请选择板:")));
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_TRUE(near(bars()[1].begin, 0, 11000));
}

TEST_F(BanCmdsTest, SpiralSlab_RefusesThePickWithItsKindsText)
{
    // The last flag, true here and false in row(), makes this a spiral slab.
    const AcDbObjectId spiral = builder->addSlab(slabCom, rect(0, 0, 3000, 3000), {}, {0.0, {}, true});
    run(L"DRAWSLGJ_XY", {pick(spiral, L"1000,1000")});
    EXPECT_THAT(bars(), IsEmpty());
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].api, "AfxMessageBox");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"选择的板不能为螺旋板，生成失败");
    // The mask 0xF0 keeps the icon bits, so the check does not depend on the other flags of the
    // box.
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags & 0xF0u, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(BanCmdsTest, NoCurrentComponent_NothingHappensAndNothingIsPrinted)
{
    // Slabs are present, so the missing component is the one reason left for the commands to do
    // nothing.
    row();
    setCurrent(-1);
    tessarel::cad::clearCommandLine();
    for (const wchar_t* command : {L"DRAWSLGJ_X", L"DRAWSLGJ_Y", L"DRAWSLGJ_XY", L"DRAWSLGJ_FREE", L"KVG_FB_DRAWSLGJ_X"}) {
        SCOPED_TRACE(command);
        // The script is empty because no prompt may appear that would need an answer.
        run(command, {});
    }
    EXPECT_THAT(tessarel::cad::commandLine(), Not(HasSubstr(L"请选择")));
    EXPECT_THAT(bars(), IsEmpty());
}

TEST_F(BanCmdsTest, Free_RunsAlongTheTwoPointsThroughTheirMiddle)
{
    row();
    // The slab is picked at 500,500, away from the bar, to show that the two points fix its place.
    // Their middle, 1000,1500, lies in slab a, and the bar runs the slab's full height at x =
    // 1000.
    run(L"DRAWSLGJ_FREE", {pick(a, L"500,500"), L"1000,0", L"1000,3000", L""});
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_TRUE(near(bars()[0].begin, 1000, 0));
    EXPECT_TRUE(near(bars()[0].end, 1000, 3000));
    EXPECT_EQ(tessarel::suite::kernel::liveEdgeManagers(), 0);
}

TEST_F(BanCmdsTest, EdgeManager_LivesForTheCommandWithTheTypeAndOrientation)
{
    row();
    // The log is shared between tests, so it is emptied before counting and again at the end.
    tessarel::suite::kernel::edgeManagerLog().clear();
    for (const wchar_t* command : {L"DRAWSLGJ_X", L"DRAWSLGJ_Y", L"DRAWSLGJ_XY"})
        run(command, {L""});
    // Each command got an empty first answer and drew nothing, yet a manager is logged for each,
    // so it is made whether or not a slab is picked.
    const auto& log = tessarel::suite::kernel::edgeManagerLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].comType, 1101);
    EXPECT_EQ(log[0].orientation, 1);
    EXPECT_EQ(log[1].orientation, 2);
    EXPECT_EQ(log[2].orientation, 7);
    EXPECT_EQ(tessarel::suite::kernel::liveEdgeManagers(), 0);
    tessarel::suite::kernel::edgeManagerLog().clear();
}

} // namespace

namespace {

TEST_F(BanCmdsTest, NegativeBars_AreRefreshedFromTheirComponentAfterTheCommand)
{
    row();
    // A 200-wide beam along the left edge of slab b: the refresh measures a negative bar's end
    // there to the beam's far face (label code 1), 100.
    builder->addBeam(component(101), {{{3000, 0, 0}}, {{3000, 3000, 0}}}, 200, 600);
    run(L"DRAWSLGJ_X", {pick(a, L"1000,1000"), L""});
    setCurrent(component(1103, {{L"", L"bzwz", L"1"}}));
    // The bar in slab b starts at x = 3000, on the beam's axis. The beam covers 2900 to 3100, so
    // its far face is 3000 - 2900 = 100 away.
    run(L"DRAWSLGJ_X", {pick(b, L"4000,1000"), L""});
    AcDbObjectIdArray negative;
    // Asking by class leaves out the bottom bar made first, so one result is expected although two
    // bars exist.
    SLPubFun::GetObjsOfKey(CKvAcBanKBFJ::desc(), negative);
    ASSERT_EQ(negative.length(), 1);
    CKvAcBanKBFJ* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, negative[0], AcDb::kForRead), Acad::eOk);
    // Which end counts as left depends on the bar's direction, so the larger width is compared
    // with 100 and the smaller with 0.
    EXPECT_NEAR(std::max(bar->GetZZWidthLeft(), bar->GetZZWidthRight()), 100, 1e-6);
    EXPECT_EQ(std::min(bar->GetZZWidthLeft(), bar->GetZZWidthRight()), 0) << "no member at the other end";
    bar->close();
}

} // namespace
