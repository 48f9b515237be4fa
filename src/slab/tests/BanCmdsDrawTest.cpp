// The other slab commands driven from a script: radial bars, chairs, U-shaped raft edge bars,
// rebar areas, bars parallel to an edge, combining and copying; what each leaves behind.
#include <gmock/gmock.h>

#include "beam/panels/ModelessDlgManager.h"
#include "slab/DlgBanStyle.h"
#include "slab/DlgDrawInfo.h"
#include "slab/tests/SlabCommandFloor.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "win32/MessageBox.h"

namespace {

using ::testing::ElementsAre;

// Starts each test with two level 3000 x 3000 slabs that touch along x = 3000. The tests judge a
// command by what is in the drawing afterwards, counted by class or by DXF name, so temporary
// lines and outlines left behind show up as well.
class BanCmdsDrawTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        slabCom = component(401);
        a = slab(slabCom, rect(0, 0, 3000, 3000));
        b = slab(slabCom, rect(3000, 0, 6000, 3000));
    }
    static int countOf(const AcRxClass* cls)
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(cls, ids);
        return ids.length();
    }
    static int countOfKind(const wchar_t* dxfName)
    {
        AcDbObjectIdArray ids;
        KvFun::ent::GetObjectsOfKind(dxfName, ids);
        return ids.length();
    }
    // Counts the lines still on the temporary layer, where the edge commands put copies of edges
    // to pick from. A line that cannot be opened is not counted.
    static int onTempLayer()
    {
        AcDbObjectIdArray ids;
        KvFun::ent::GetObjectsOfKind(L"LINE", ids);
        int n = 0;
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* ent = nullptr;
            if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk)
                continue;
            n += CString(ent->layer()) == CString(L"tempLayerName");
            ent->close();
        }
        return n;
    }

    int slabCom = 0;
    AcDbObjectId a, b;
};

TEST_F(BanCmdsDrawTest, CornerRadialBars_ZeroCountWarnsAndAsksAgain_ACountMakesThem)
{
    // The spacing text has no number in front of B12, which gives a count of zero; the later
    // 10B12@150 supplies ten.
    setCurrent(component(1110, {{L"", L"GJMS", L"B12@150"}}));
    // One full round of answers: the slab, then three points. It is played twice because the
    // command starts again from the slab pick once its warning is closed, hence two identical
    // boxes.
    const std::vector<std::wstring> pass = {pick(a, L"1000,1000"), L"-100,-100", L"3100,3100", L"2500,500"};
    std::vector<std::wstring> lines = pass;
    lines.push_back(L"<ok>");
    lines.insert(lines.end(), pass.begin(), pass.end());
    lines.push_back(L"<ok>");
    run(L"DRAWFSJ_CORNER", lines);
    ASSERT_THAT(boxTexts(), ElementsAre(L"钢筋数量为0!", L"钢筋数量为0!"));
    // 48 is 0x30, the Win32 warning icon with a lone OK button.
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 48u);
    EXPECT_EQ(countOf(CKvAcFSJ::desc()), 0);

    setCurrent(component(1110, {{L"", L"GJMS", L"10B12@150"}}));
    run(L"DRAWFSJ_CORNER", pass);
    EXPECT_EQ(countOf(CKvAcFSJ::desc()), 1);
    EXPECT_FALSE(CModelessDlgManager::Instance()->GetDlgBanStyle()->IsWindowVisible());
}

TEST_F(BanCmdsDrawTest, FreeRadialBar_RadialWithItsCentre_PanelLeftInSingleSlabMode)
{
    setCurrent(component(1101));
    // The centre lies outside the slab. With radius 5000 it reaches x = -2000 + 5000 = 3000 at y =
    // 1500, the right edge of slab a.
    run(L"DRAWFSJ_FREE", {pick(a, L"1000,1500"), L"-2000,1500", L"5000", L""});
    const AcDbObjectIdArray made = barIds();
    ASSERT_EQ(made.length(), 1);
    CKvAcBanJin* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, made[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(bar->IsFSJ(), 1);
    bar->close();
    // Starts at -1 so that the 0 expected below must have been written by GetFSJXData.
    int mode = -1;
    AcGePoint3d centre, edge;
    double radius = 0.0;
    logic().GetFSJXData(made[0], mode, centre, radius, edge);
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(centre.isEqualTo(AcGePoint3d(-2000, 1500, 0)));
    EXPECT_DOUBLE_EQ(radius, 5000);
    EXPECT_EQ(CModelessDlgManager::Instance()->GetDlgBanStyle()->IsSingleBan(), 1);
}

TEST_F(BanCmdsDrawTest, AutoRadialBars_RaftFormShowsOnlyTheRaftLayersWhileItRuns)
{
    setCurrent(component(1201));
    tessarel::arxbase::clearDisplayCalls();
    // The empty answer ends the command at its first prompt, so the restore is expected even when
    // no bar is drawn.
    run(L"KVG_FB_DRAWFSJ_AUTO", {L""});
    const auto& calls = tessarel::arxbase::displayCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, L"CKvLayerManager::ShowLayersOnly");
    EXPECT_EQ(calls[0].numbers, (std::vector<double>{507, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208}));
    EXPECT_EQ(calls[1].name, L"CKvLayerManager::Restore");
    // Cleared again because the plain command must log no display call at all, and the two from
    // the raft form would hide that.
    tessarel::arxbase::clearDisplayCalls();
    run(L"DRAWFSJ_AUTO", {L""});
    EXPECT_TRUE(tessarel::arxbase::displayCalls().empty());
}

TEST_F(BanCmdsDrawTest, Chairs_OneInTheLoneSlabThenOneInEachOfSeveral)
{
    setCurrent(component(1108));
    // Two rounds in one command: the pick of slab a makes one chair, the line through a and b
    // makes two more, 1 + 2 = 3.
    run(L"TRQ_DRAWCJ", {pick(a, L"1000,1000"), selectLine(ids({a, b})), L""});
    EXPECT_EQ(countOf(CKvAcChengJin::desc()), 3);
}

TEST_F(BanCmdsDrawTest, UBars_OnePerSegmentOfTheDrawnLine_TheLineErased)
{
    const AcDbObjectId raft = mat(component(500), rect(0, 10000, 6000, 13000));
    (void)raft;
    setCurrent(component(1206));
    // The points follow the raft's bottom edge, y = 10000. Three points make two segments, 0 to
    // 3000 and 3000 to 6000, hence two bars.
    run(L"KVG_FB_DRAWUXFBJ", {L"0,10000", L"3000,10000", L"6000,10000", L""});
    EXPECT_EQ(countOf(CKvAcUXFBJ::desc()), 2);
    EXPECT_EQ(countOfKind(L"LWPOLYLINE"), 0);
}

TEST_F(BanCmdsDrawTest, UBarsOnEdges_EdgeCopiesErasedWhateverThePickAnswered)
{
    mat(component(500), rect(0, 10000, 3000, 13000));
    setCurrent(component(1206));
    // Esc at the pick takes the early way out, where the edge copies must be gone although no bar
    // was made. The second run picks the middle of the bottom edge and takes the normal way.
    run(L"KVG_FB_DRAWUXFBJ_EDGE", {L"<esc>"});
    EXPECT_EQ(onTempLayer(), 0);
    EXPECT_EQ(countOf(CKvAcUXFBJ::desc()), 0);
    run(L"KVG_FB_DRAWUXFBJ_EDGE", {L"<pick @ 1500,10000>", L""});
    EXPECT_EQ(onTempLayer(), 0);
    EXPECT_EQ(countOf(CKvAcUXFBJ::desc()), 1);
}

TEST_F(BanCmdsDrawTest, RebarArea_CancelErasesTheOutline_OkMakesTheAreaAndErasesIt)
{
    // The empty answer closes the three-point outline and brings up the dialog. The rectangle form
    // below needs two corners and no closing answer.
    run(L"DRAWBANJINAREA", {L"0,0", L"2000,0", L"2000,2000", L"", L"<press IDCANCEL>"});
    EXPECT_EQ(countOfKind(L"LWPOLYLINE"), 0);
    EXPECT_EQ(countOf(CKvAcBanJinArea::desc()), 0);
    run(L"DRAWBANJINAREA_RECT", {L"0,0", L"2000,2000", L"<press IDOK>"});
    EXPECT_EQ(countOfKind(L"LWPOLYLINE"), 0);
    EXPECT_EQ(countOf(CKvAcBanJinArea::desc()), 1);
}

TEST_F(BanCmdsDrawTest, ParallelBars_OneAlongThePickedEdgeOfTheSlab)
{
    setCurrent(component(1101));
    run(L"DRAWSLGJ_PARALLEL", {pick(a, L"1000,1000"), L"<pick @ 1500,0>", L"1500,1000", L""});
    const std::vector<Bar> made = bars();
    ASSERT_EQ(made.size(), 1u);
    // The bottom edge runs along y = 0, so equal y at both ends is enough to show the direction;
    // the position of the bar is not checked.
    EXPECT_NEAR(made[0].begin.y, made[0].end.y, 1e-6) << "parallel to the bottom edge";
}

TEST_F(BanCmdsDrawTest, CopyAndCombine_CopiesPerDropClonesErased_TwoBarsBecomeOne)
{
    setCurrent(component(1101));
    run(L"DRAWSLGJ_X", {pick(a, L"1000,1000"), L""});
    ASSERT_EQ(barIds().length(), 1);
    // The move from 0,0 to 3000,0 is one slab width, which puts the copy of slab a's bar over slab
    // b. A count of exactly two also shows that the clones shown while dragging were erased.
    run(L"COPYBANJIN", {selectLine(barIds()), L"0,0", L"3000,0", L""});
    ASSERT_EQ(barIds().length(), 2) << "the bar and its copy in the next slab";
    AcDbObjectIdArray slabs;
    logic().GetBanOnBanJin(barIds()[1], slabs);
    EXPECT_EQ(slabs, ids({b}));

    // The bar and its copy lie on one line and meet at x = 3000, which lets them be joined into
    // one.
    run(L"COMBINEBANJIN", {selectLine(barIds()), L"<ok>"});
    EXPECT_EQ(barIds().length(), 1);
}

TEST_F(BanCmdsDrawTest, SupportBarsAndBands_AlongDrawnLinesAndOnEdges_TemporariesErased)
{
    setCurrent(component(1105));
    // Each pass is two points and an empty answer, so these six lines draw two support bars.
    run(L"TRQ_ADZZJ", {L"0,8000", L"6000,8000", L"", L"0,9000", L"6000,9000", L""});
    EXPECT_EQ(countOf(CKvAcZZSteel::desc()), 2) << "one a pass";
    EXPECT_EQ(countOfKind(L"LWPOLYLINE"), 0);
    run(L"TRQ_BZZJBB", {L"<esc>"});
    EXPECT_EQ(onTempLayer(), 0);
    run(L"TRQ_BZZJBB", {L"<pick @ 1500,0>", L""});
    // Two bars from the first command plus one from the picked edge; the cancelled run before
    // added none.
    EXPECT_EQ(countOf(CKvAcZZSteel::desc()), 3);
    EXPECT_EQ(onTempLayer(), 0);

    setCurrent(component(1107));
    // Two opposite corners of a 6000 x 6000 rectangle well away from the slabs. Each of its four
    // sides gets a band, and the outline itself must not stay.
    run(L"TRQ_RDLCBD", {L"0,20000", L"6000,26000"});
    EXPECT_EQ(countOf(CKvAcFloorBoard::desc()), 4) << "one band a side of the rectangle";
    EXPECT_EQ(countOfKind(L"LWPOLYLINE"), 0);
    EXPECT_FALSE(CModelessDlgManager::Instance()->GetDlgDrawInfo()->IsWindowVisible()) << "shown while it ran";
}

} // namespace
