// Slab bars as the slab logic relies on them: their line and bound, moved together; what they
// draw; slabs, raft slabs and rebar areas cut through their outline; the plane form of a slab's
// elevation readings.
#include "EntityTestSupport.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;
using tessarel::cad::DrawnPrimitive;

namespace {

// The expected figures follow from the shift by (100, 200). The line starts at (0, 500) with its
// centre at (3000, 500), giving (100, 700) and (3100, 700). The bound from (0, 0) to (6000, 1000)
// becomes (100, 200) to (6100, 1200).
TEST_F(EntityTest, SlabBar_LineAndBoundMoveTogether_BoundIsItsExtents)
{
    auto* bar = slabBarAcrossBay();
    // Index 2 is refused with 0, and the positions checked later show that the point (1, 1) was
    // not taken in.
    EXPECT_EQ(bar->SetPointAt(2, AcGePoint3d(1, 1, 0)), 0);
    const AcDbObjectId id = append(bar);
    {
        // The inner scope ends the write access before the bar is reloaded by its id.
        Opened<CKvAcBanJin> open(id, AcDb::kForWrite);
        ASSERT_EQ(open.get()->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 200, 0))), Acad::eOk);
    }
    const AcDbObjectId back = reloaded(id);
    Opened<CKvAcBanJin> open(back);
    const CGeBorder border = open.get()->GetBorder();
    EXPECT_TRUE(border.GetPointBegin().isEqualTo(AcGePoint3d(100, 700, 0)));
    EXPECT_TRUE(open.get()->GetLCent().isEqualTo(AcGePoint3d(3100, 700, 0)));
    EXPECT_TRUE(open.get()->GetBeginVector().isEqualTo(AcGeVector3d::kXAxis));
    AcDbExtents ext;
    ASSERT_EQ(open.get()->getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(100, 200, 0)));
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(6100, 1200, 0)));
}

TEST_F(EntityTest, SlabBar_DrawsItsRingAndLabelNotItsBound)
{
    auto* bar = new CKvAcBanJin;
    // A bulge of 1 is a half circle, so two such points 2000 apart, once closed, form a full ring
    // of radius 1000.
    bar->AddPoint(AcGePoint3d(1000, 0, 0), 1.0);
    bar->AddPoint(AcGePoint3d(-1000, 0, 0), 1.0);
    bar->SetClosed(1);
    // The bound is far larger than the ring. Were it drawn, it would add a primitive and the count
    // of two below would fail.
    bar->SetBound(*rectangle(-5000, -5000, 5000, 5000));
    bar->SetName(L"B1");
    bar->SetFSJ(1);
    const AcDbObjectId id = append(bar);
    Opened<CKvAcBanJin> open(id);
    EXPECT_EQ(open.get()->IsFSJ(), 1);
    tessarel::cad::DrawRecorder recorder;
    EXPECT_TRUE(recorder.draw(open.get()));
    const auto& drawn = recorder.primitives();
    // The count is asserted first because the checks after it index into the list. They also fix
    // the order, ring before label.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DrawnPrimitive::Kind::Pline);
    EXPECT_TRUE(drawn[0].closed);
    ASSERT_EQ(drawn[0].points.size(), 2u);
    EXPECT_EQ(drawn[0].bulges[0], 1.0);
    EXPECT_EQ(drawn[1].kind, DrawnPrimitive::Kind::Text);
    EXPECT_EQ(drawn[1].text, L"B1");
}

// The line from x = 500 to 600 lies wholly inside the square. Extended without limit it crosses
// the outline at x = 0 and x = 1000, hence two points; as drawn it crosses nothing.
TEST_F(EntityTest, SlabRaftSlabAndRebarArea_CutThroughTheirOutline)
{
    CKvAcBan slab;
    slab.SetPoly(*rectangle(0, 0, 1000, 1000));
    CKvAcMtjc mat;
    mat.SetPoly(*rectangle(0, 0, 1000, 1000));
    CKvAcBanJinArea area;
    area.SetPoly(*rectangle(0, 0, 1000, 1000));
    const AcDbLine line(AcGePoint3d(500, 500, 0), AcGePoint3d(600, 500, 0));
    for (const AcDbEntity* member : {static_cast<const AcDbEntity*>(&slab), static_cast<const AcDbEntity*>(&mat),
                                     static_cast<const AcDbEntity*>(&area)}) {
        AcGePoint3dArray extended, asIs;
        // This mode extends the argument, which is the line, and leaves the member's outline as it
        // is.
        EXPECT_EQ(member->intersectWith(&line, AcDb::kExtendArg, extended), Acad::eOk);
        EXPECT_EQ(extended.length(), 2);
        // Finding no crossing is still a success, so callers have to look at the number of points
        // and not at the status alone.
        EXPECT_EQ(member->intersectWith(&line, AcDb::kOnBothOperands, asIs), Acad::eOk);
        EXPECT_EQ(asIs.length(), 0) << "the line as drawn lies inside";
    }
    CKvAcBan bare;
    AcGePoint3dArray none;
    // A slab without an outline reports an error, which sets it apart from one that is merely not
    // crossed.
    EXPECT_NE(bare.intersectWith(&line, AcDb::kExtendArg, none), Acad::eOk);
}

TEST_F(EntityTest, SupportBarLabels_PickedWhereTheyAreDrawnAndHighlightedByKey)
{
    // The bar crosses its segment at (1000, 1400) along Y: its left label starts 400 below, its
    // right label 750 above.
    auto* bar = new CKvAcZZSteel;
    // The offsets of the labels are half the two lengths given here: 800 / 2 = 400 and 1500 / 2 =
    // 750. The labels therefore start at y = 1000 and y = 2150.
    bar->SetInfo(AcGePoint2d(-2000, 1400), AcGePoint2d(4000, 1400), 0.0, 800, 1500, L"");
    bar->SetLabelValue(CKvAcZZSteel::LEFTLABEL, L"C10@200");
    bar->SetLabelValue(CKvAcZZSteel::RIGHTLABEL, L"1500");
    const AcDbObjectId id = append(bar);
    Opened<CKvAcZZSteel> open(id, AcDb::kForWrite);
    struct Case {
        double x, y;
        const wchar_t* key; // null: no label there
    };
    // The points probe the edges of the text. The longer left label still answers at x = 2400,
    // while the short right one has ended by x = 2000. A point at x = 900 lies before the start,
    // and y = 1350 is above the left label.
    for (const Case& c : {Case{1100, 1100, CKvAcZZSteel::LEFTLABEL}, Case{2400, 1250, CKvAcZZSteel::LEFTLABEL},
                          Case{1100, 2200, CKvAcZZSteel::RIGHTLABEL}, Case{2000, 2200, nullptr},
                          Case{900, 1100, nullptr}, Case{1100, 1350, nullptr}}) {
        CString key, text;
        EXPECT_EQ(open.get()->GetLabelValue(AcGePoint3d(c.x, c.y, 0), key, text), c.key ? 1 : 0) << c.x << "," << c.y;
        if (c.key) {
            EXPECT_EQ(key, CString(c.key));
        }
    }
    open.get()->HighLightLabel(CKvAcZZSteel::RIGHTLABEL, 1);
    EXPECT_TRUE(open.get()->IsLabelHighLighted(CKvAcZZSteel::RIGHTLABEL));
    open.get()->HighLightLabel(CKvAcZZSteel::RIGHTLABEL, 0);
    EXPECT_FALSE(open.get()->IsLabelHighLighted(CKvAcZZSteel::RIGHTLABEL));
}

TEST_F(EntityTest, SlabElevation_PlaneFormFromOutlineOrOwnSlopedTop)
{
    CKvAcBan flat;
    flat.SetPoly(*rectangle(0, 0, 1000, 1000));
    flat.SetDingBG(3000);
    flat.SetDiBG(2880);
    CEntBG bg;
    flat.GetEntBG(bg);
    int count = 0;
    AcGePoint3dArray pts;
    ASSERT_EQ(bg.GetBG(count, pts, 1, 0), 1);
    // Three points are enough to fix a plane, so the outline's fourth corner is not returned.
    ASSERT_EQ(count, 3);
    EXPECT_TRUE(pts[2].isEqualTo(AcGePoint3d(1000, 1000, 3000)));
    EXPECT_EQ(bg.GetDingPlane(0), nullptr) << "planes are made on request";
    // GetEntBG fills in the points alone. GenPlane has to run before a plane is asked for, as the
    // null result above shows.
    ASSERT_EQ(bg.GenPlane(), 1);
    EXPECT_TRUE(bg.GetDingPlane(0)->isOn(AcGePoint3d(77, 55, 3000)));
    EXPECT_TRUE(bg.GetDiPlane()->isOn(AcGePoint3d(77, 55, 2880)));

    CKvAcBan sloped;
    sloped.SetPoly(*rectangle(0, 0, 1000, 1000));
    auto data = std::make_unique<OdBGArea>();
    // This mode makes the slab's own three-dimensional points count in place of its flat outline
    // and single level.
    data->SetBGMode(OdBGData::kOwnDingBG);
    data->SetPts({0, 0, 3000}, {1000, 0, 3100}, {1000, 1000, 3100}, {1000, 1000, 3100});
    sloped.SetBGData(std::move(data));
    CEntBG slope;
    sloped.GetEntBG(slope);
    ASSERT_EQ(slope.GetBG(count, pts, 1, 0), 1);
    EXPECT_TRUE(pts[1].isEqualTo(AcGePoint3d(1000, 0, 3100)));
    ASSERT_EQ(slope.GenPlane(), 1);
    // The top rises 100 over 1000 along X and is level along Y, so at x = 500 it stands at 3000 +
    // 50 = 3050 whatever the y.
    EXPECT_TRUE(slope.GetDingPlane(0)->isOn(AcGePoint3d(500, 700, 3050)));
    // The top surface's form gives the same points; other modes give none.
    AcGePoint3dArray surface;
    ASSERT_EQ(slope.GetBG(count, surface, 2, 0), 1);
    // Equal lengths are asserted first, since the loop indexes both arrays by the length of one.
    ASSERT_EQ(surface.length(), pts.length());
    for (int i = 0; i < pts.length(); ++i)
        EXPECT_TRUE(surface[i].isEqualTo(pts[i])) << i;
    EXPECT_EQ(slope.GetBG(count, pts, 3, 0), 0);
    EXPECT_EQ(slope.GetBG(count, pts, 2, 1), 0);
}

} // namespace
