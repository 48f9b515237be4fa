// The slab commands' interaction from the script: the shared slab pick, the edge, arc and corner
// inputs, the drawn outline check, the slab-edge copies and the bar picks.
#include <numbers>

#include <gmock/gmock.h>

#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcDbEntity.h"
#include "cad/AdsDefs.h"
#include "cad/testsupport/EntityChecks.h"
#include "slab/DlgBanStyle.h"
#include "slab/tests/SlabCommandFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/VertexManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class BanHIMTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        slabCom = component(401);
    }
    static CBanHIM& him() { return *CBanHIM::Instance(); }
    static void script(const std::vector<std::wstring>& lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    static bool scriptUsed()
    {
        const auto& queue = tessarel::script::InputQueue::instance();
        return queue.empty() && !queue.failure();
    }
    // A 6000 x 3000 slab whose right side bulges out by 750 as an arc.
    AcDbObjectId arcSlab()
    {
        return slab(slabCom, {{{0, 0, 0}}, {{6000, 0, 0}, 0.5}, {{6000, 3000, 0}}, {{0, 3000, 0}}});
    }
    int slabCom = 0;
};

TEST_F(BanHIMTest, PickBan_NothingPickedIsSilent_ASpiralRefusesTheWholePick)
{
    slab(slabCom, rect(0, 0, 3000, 3000));
    AcArray<AcDbObjectId> slabs;
    AcGePoint3d pt;
    script({L""});
    EXPECT_EQ(him().PickBan(20, L"\n 请选择板:", slabs, pt), RTNONE);
    EXPECT_THAT(boxTexts(), IsEmpty());

    const AcDbObjectId spiral = mat(component(500), rect(5000, 0, 8000, 3000));
    const AcDbObjectId spiralMat = builder->addMat(component(500), rect(9000, 0, 12000, 3000), {0.0, {}, true});
    script({selectLine(ids({spiral, spiralMat})), L"<ok>"});
    EXPECT_EQ(him().PickBan(4, L"\n 请选择筏板:", slabs, pt), RTERROR);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"选择的筏板不能为螺旋筏板，生成失败");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags & 0xF0u, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_TRUE(slabs.isEmpty());
    EXPECT_TRUE(scriptUsed());
}

TEST_F(BanHIMTest, ArcEdge_MissedAndStraightEdgesAreRefusedUntilAnArcIsPicked)
{
    const AcDbObjectId s = arcSlab();
    // 301 from every segment, then on the straight bottom edge, then on the arc.
    script({pick(s, L"1000,1000"), L"3000,301", L"<ok>", L"3000,10", L"<ok>", L"6740,1500", L"3000,1500"});
    AcArray<AcDbObjectId> slabs;
    AcGePoint3d pt, centre;
    double radius = 0.0;
    CGeBorder edge;
    ASSERT_EQ(him().GetBanAndArcEdge(20, L"\n 请选择板:", slabs, pt, centre, radius, edge), RTNORM);
    EXPECT_THAT(boxTexts(), ElementsAre(L"边没有选中!", L"需选择弧形边!"));
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 64u);
    EXPECT_NEAR(radius, 1875.0, 1e-6);
    EXPECT_TRUE(centre.isEqualTo(AcGePoint3d(4875, 1500, 0)));
    EXPECT_TRUE(edge.IsArc());
    EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(3000, 1500, 0)));
    EXPECT_TRUE(scriptUsed());
}

TEST_F(BanHIMTest, Corner_RestartsWithoutACornerAndKeepsTheBarInsideTheSlab)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 3000));
    setCurrent(component(1110, {{L"", L"GJMS", L"10B12@150"}}));
    // A window holding no corner; then one round the top right corner: a far point outside whose
    // length along the bisector leaves the slab, then one 5 from the corner.
    script({pick(s, L"1000,1000"), L"1000,1000", L"2000,2000", L"<ok>",
            pick(s, L"1000,1000"), L"2900,2900", L"3100,3100", L"8000,3000", L"3004,3003"});
    CGeBorder line;
    AcDbObjectId host;
    int count = -1;
    double angle = 0.0;
    ASSERT_EQ(him().GetCornerFSJInput(20, line, host, count, angle), RTNORM);
    EXPECT_THAT(boxTexts(), ElementsAre(L"没选中直角"));
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 0u);
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"放射筋超出板外!请缩小输入数值或用鼠标确定\n"));
    EXPECT_EQ(host, s);
    EXPECT_EQ(count, 10);
    EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-9);
    EXPECT_TRUE(line.GetPointBegin().isEqualTo(AcGePoint3d(3004, 3003, 0))) << "shorter than 10: taken as given";
    EXPECT_TRUE(line.GetPointEnd().isEqualTo(AcGePoint3d(3000, 3000, 0)));
    EXPECT_TRUE(tessarel::suite::kernel::shownVertices().empty()) << "the markers go with the routine";
    EXPECT_TRUE(scriptUsed());
}

TEST_F(BanHIMTest, Corner_TwoCornersTakeTheLowerSegment_NoCountInTheNotationGivesZero)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 3000));
    setCurrent(component(1110, {{L"", L"GJMS", L"B12@150"}}));
    // The window holds every corner: segment 0 ends at (3000, 0). A point inside is taken.
    script({pick(s, L"1000,1000"), L"-100,-100", L"3100,3100", L"2500,500"});
    CGeBorder line;
    AcDbObjectId host;
    int count = -1;
    double angle = 0.0;
    ASSERT_EQ(him().GetCornerFSJInput(20, line, host, count, angle), RTNORM);
    EXPECT_TRUE(line.GetPointEnd().isEqualTo(AcGePoint3d(3000, 0, 0)));
    EXPECT_TRUE(line.GetPointBegin().isEqualTo(AcGePoint3d(2500, 500, 0)));
    EXPECT_EQ(count, 0);
}

TEST_F(BanHIMTest, ClosedOutline_CrossingItselfIsRefusedAndErased)
{
    script({L"0,0", L"1000,1000", L"1000,0", L"0,1000", L"", L"<ok>"});
    AcDbObjectId id;
    EXPECT_EQ(him().DrawClosedPline(id), RTERROR);
    EXPECT_THAT(boxTexts(), ElementsAre(L"不能自相交!"));
    EXPECT_TRUE(id.isNull());
    AcDbObjectIdArray polylines;
    KvFun::ent::GetObjectsOfKind(L"LWPOLYLINE", polylines);
    EXPECT_TRUE(polylines.isEmpty());

    script({L"0,0", L"1000,0", L"1000,1000", L""});
    ASSERT_EQ(him().DrawClosedPline(id), RTNORM);
    AcDbPolyline* poly = nullptr;
    ASSERT_EQ(acdbOpenObject(poly, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(poly->closed());
    poly->close();
}

TEST_F(BanHIMTest, SlabEdges_RedCopiesOnTheTemporaryLayerAndThePickedOnes)
{
    slab(slabCom, rect(0, 0, 3000, 3000));
    slab(slabCom, rect(3000, 0, 6000, 3000));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        script({L"<pick @ 1500,0>", L"<pick @ 4500,3000>", L""});
        AcDbObjectIdArray picked, copies;
        ASSERT_EQ(him().SelectBanEdges(20, picked, copies), RTNORM) << "the layer is made once and kept";
        EXPECT_EQ(copies.length(), 8);
        ASSERT_EQ(picked.length(), 2);
        AcDbEntity* copy = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(copy, picked[0], AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(CString(copy->layer()), CString(L"tempLayerName"));
        EXPECT_EQ(copy->colorIndex(), 1);
        copy->close();
        for (int i = 0; i < copies.length(); ++i)
            KvFun::ent::Erase(copies[i]);
    }
    EXPECT_TRUE(KvLayer::HasLayer(L"tempLayerName"));
    script({L""});
    AcDbObjectIdArray none, copies;
    EXPECT_EQ(him().SelectBanEdges(4, none, copies), RTERROR) << "no raft slab: nothing to copy";
    EXPECT_TRUE(copies.isEmpty());
}

TEST_F(BanHIMTest, ParallelEdge_ThePickedPieceOfTheJoinedOutline)
{
    const AcDbObjectId a = slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId b = slab(slabCom, rect(3000, 0, 6000, 3000));
    script({selectLine(ids({a, b})), L"<pick @ 4500,3000>", L"2000,1000"});
    AcArray<AcDbObjectId> slabs;
    AcGePoint3d pt;
    CGeBorder edge;
    ASSERT_EQ(him().GetBanAndParallelEdge(20, L"\n 请选择板:", slabs, pt, edge), RTNORM);
    EXPECT_NEAR(edge.GetLength(), 6000, 1e-6) << "the top side of the two slabs together";
    EXPECT_NEAR(edge.GetPointBegin().y, 3000, 1e-6);
    EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(2000, 1000, 0)));
    EXPECT_TRUE(cadtest::isVisible(a) && cadtest::isVisible(b)) << "shown again";
    AcDbObjectIdArray pieces;
    KvFun::ent::GetObjectsOfKind(L"LINE,ARC,LWPOLYLINE", pieces);
    EXPECT_TRUE(pieces.isEmpty()) << "the pieces and the red copy are erased";
    EXPECT_TRUE(tessarel::suite::kernel::highlightedIds().isEmpty());
}

TEST_F(BanHIMTest, ChairsPick_HidesThePanelInSeveralSlabModeAndSaysWhetherOneSlab)
{
    const AcDbObjectId a = slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId b = slab(slabCom, rect(3000, 0, 6000, 3000));
    CModelessDlgManager::Instance()->ShowDlgBanStyle(1);
    script({selectLine(ids({a, b}))});
    AcArray<AcDbObjectId> slabs;
    AcGePoint3d pt;
    int single = -1;
    ASSERT_EQ(him().GetBanForCJ(20, L"\n 请选择板:", slabs, pt, single), RTNORM);
    EXPECT_EQ(single, 0);
    CDlgBanStyle* panel = CModelessDlgManager::Instance()->GetDlgBanStyle();
    EXPECT_FALSE(panel->IsWindowVisible());
    EXPECT_EQ(panel->IsSingleBan(), 0);
}

TEST_F(BanHIMTest, StressedBars_TheKindsBarsOnly)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId m = mat(component(500), rect(5000, 0, 8000, 3000));
    AcGePoint3d pt(1000, 1000, 0), raftPt(6000, 1000, 0);
    AcGeVector3d dir(1, 0, 0);
    AcDbObjectId bar, raftBar;
    ASSERT_EQ(logic().BuildSLGJ(component(1101), s, pt, 1, dir, bar), 1);
    ASSERT_EQ(logic().BuildSLGJ(component(1201), m, raftPt, 1, dir, raftBar), 1);
    script({selectLine(ids({bar, raftBar})), L"100,100"});
    AcDbObjectIdArray picked;
    AcGePoint3d base;
    ASSERT_EQ(him().SelectBarsAndBasePoint(4, picked, base), RTNORM);
    EXPECT_EQ(picked, ids({raftBar}));
    EXPECT_TRUE(base.isEqualTo(AcGePoint3d(100, 100, 0)));
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n 请选择筏板主筋:"));
    AcDbObjectIdArray none;
    EXPECT_EQ(him().SelectStressedBars(27, none), RTNONE);
}

} // namespace

namespace {

TEST_F(BanHIMTest, Direction_TwoPointsGiveTheUnitDirectionAndTheirMiddle_OnePointTwiceNone)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 3000));
    AcArray<AcDbObjectId> slabs;
    AcGePoint3d pt;
    AcGeVector3d dir;
    script({pick(s, L"100,100"), L"0,0", L"3000,3000"});
    ASSERT_EQ(him().GetBanAndDirection(20, L"\n 请选择板:", slabs, pt, dir), RTNORM);
    EXPECT_TRUE(dir.isEqualTo(AcGeVector3d(1, 1, 0).normal()));
    EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(1500, 1500, 0)));
    script({pick(s, L"100,100"), L"1000,1000", L"1000,1000"});
    EXPECT_EQ(him().GetBanAndDirection(20, L"\n 请选择板:", slabs, pt, dir), RTERROR) << "no line to run along";
}

} // namespace

namespace {

class LabelPicks : public BanHIMTest {
protected:
    AcDbObjectId supportBar()
    {
        // The left label's text starts at (1000, 1000).
        auto* bar = new CKvAcZZSteel;
        bar->SetInfo(AcGePoint2d(-2000, 1400), AcGePoint2d(4000, 1400), 0.0, 800, 0, L"");
        bar->SetLabelValue(CKvAcZZSteel::LEFTLABEL, L"C10@200");
        AcDbObjectId id;
        EXPECT_TRUE(SLPubFun::AppendToDb(bar, id));
        return id;
    }
};

TEST_F(LabelPicks, RightButtonIsNothing_EscIsAnError_OtherPicksAskAgain)
{
    const AcDbObjectId bar = supportBar();
    struct Case {
        const char* what;
        std::vector<std::wstring> lines;
        int status;
    };
    const std::vector<Case> cases = {
        {"Enter, the right button", {L""}, RTNONE},
        {"Esc", {L"<esc>"}, RTERROR},
        {"a click on no label, then on one", {pick(bar, L"900,900"), pick(bar, L"1100,1100")}, RTNORM},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        script(test.lines);
        AcDbObjectId id;
        CString name, text;
        AcGePoint3d at;
        EXPECT_EQ(him().PickZZBZAt(id, name, text, at), test.status);
        EXPECT_TRUE(scriptUsed());
        if (test.status == RTNORM) {
            EXPECT_EQ(id, bar);
            EXPECT_EQ(name, CString(CKvAcZZSteel::LEFTLABEL));
            EXPECT_EQ(text, CString(L"C10@200"));
            EXPECT_TRUE(at.isEqualTo(AcGePoint3d(1100, 1100, 0)));
        }
    }
    script({L"<pick @ 5000,5000>", pick(bar, L"1100,1100")});
    AcDbObjectId id;
    CString name, text;
    EXPECT_EQ(him().PickZZBZ(id, name, text), RTNORM) << "a click that hits nothing asks again";
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n选择支座标注:"));
}

TEST_F(LabelPicks, HighLightZZBZ_OnTheBarsLabel)
{
    const AcDbObjectId bar = supportBar();
    EXPECT_EQ(CBanCmds::HighLightZZBZ(AcDbObjectId(), CKvAcZZSteel::LEFTLABEL, 1), 0);
    EXPECT_EQ(CBanCmds::HighLightZZBZ(bar, L"ZZBZ_L", 1), 0) << "a label the bar lacks";
    EXPECT_EQ(CBanCmds::HighLightZZBZ(bar, CKvAcZZSteel::LEFTLABEL, 1), 1);
    CKvAcSteelBarEnt* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, bar, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(ent->IsLabelHighLighted(CKvAcZZSteel::LEFTLABEL));
    ent->close();
}

} // namespace
