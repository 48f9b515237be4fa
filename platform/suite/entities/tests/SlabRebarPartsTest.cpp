// Chairs, corner radial bars, U-shaped edge bars and rebar areas: what they keep through saving
// and moving, and what they draw for the exports.
#include <cmath>
#include <numbers>

#include "EntityTestSupport.h"
#include "cad/AcDbExtents.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;
using tessarel::cad::DrawnPrimitive;

namespace {

// Records what the entity draws and returns the primitives by value, so they outlive the local
// recorder. A failed draw is reported with EXPECT because a fatal ASSERT cannot stand in a
// function that returns a value, so callers check the size before they index.
std::vector<DrawnPrimitive> drawnBy(AcDbEntity* entity)
{
    tessarel::cad::DrawRecorder recorder;
    EXPECT_TRUE(recorder.draw(entity));
    return recorder.primitives();
}

TEST_F(EntityTest, Chair_DrawsItsSymbolAtTheInsertPointNotItsBound)
{
    auto* chair = new CKvAcChengJin_FB;
    chair->SetBound(*rectangle(0, 0, 6000, 6000));
    chair->SetInsertPt(AcGePoint3d(3000, 3000, 0));
    chair->SetName(L"CJ1");
    const AcDbObjectId id = append(chair);
    Opened<CKvAcChengJin> open(id);
    const auto drawn = drawnBy(open.get());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DrawnPrimitive::Kind::Polyline);
    ASSERT_EQ(drawn[0].points.size(), 4u);
    // Vertices 0 and 2 are opposite corners of a box 300 by 150 centred on the insert point: 3000
    // - 150 = 2850 and 3000 - 75 = 2925.
    EXPECT_TRUE(drawn[0].points[0].isEqualTo(AcGePoint3d(2850, 2925, 0)));
    EXPECT_TRUE(drawn[0].points[2].isEqualTo(AcGePoint3d(3150, 3075, 0)));
    EXPECT_EQ(drawn[1].kind, DrawnPrimitive::Kind::Text);
    AcDbPolyline bound;
    ASSERT_TRUE(open.get()->GetBound(bound));
    EXPECT_EQ(bound.numVerts(), 4u) << "the bound stays the slab's outline";
}

TEST_F(EntityTest, CornerRadialBar_KeepsItsLineAngleAndCount_DrawsTheFanOverTheCornerAngle)
{
    auto* bar = new CKvAcFSJ;
    bar->SetBeginPoint(AcGePoint3d(1000, 1000, 0));
    bar->SetEndPoint(AcGePoint3d(0, 0, 0));
    bar->SetAng(std::numbers::pi / 2);
    bar->SetNum(3);
    const AcDbObjectId id = append(bar);
    {
        // The write open has its own block so that the bar is closed again before it is reloaded.
        // The move must carry both line points and leave the angle and count alone.
        Opened<CKvAcFSJ> open(id, AcDb::kForWrite);
        ASSERT_EQ(open.get()->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    }
    Opened<CKvAcFSJ> open(reloaded(id));
    EXPECT_TRUE(open.get()->GetBeginPoint().isEqualTo(AcGePoint3d(1100, 1000, 0)));
    EXPECT_TRUE(open.get()->GetEndPoint().isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_DOUBLE_EQ(open.get()->GetAng(), std::numbers::pi / 2);
    EXPECT_EQ(open.get()->GetNum(), 3);

    const auto drawn = drawnBy(open.get());
    ASSERT_EQ(drawn.size(), 3u);
    const double length = std::sqrt(2.0) * 1000;
    // The fan turns about the end point (100, 0). The bar line is sqrt(1000² + 1000²), about
    // 1414.2, long and lies at 45 degrees. Three bars over 90 degrees stand 45 apart, at 0, 45 and
    // 90, so the middle tip is the begin point itself.
    const AcGePoint3d tips[] = {{100 + length, 0, 0}, {1100, 1000, 0}, {100, length, 0}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(drawn[i].points.size(), 2u);
        EXPECT_TRUE(drawn[i].points[0].isEqualTo(AcGePoint3d(100, 0, 0)));
        EXPECT_TRUE(drawn[i].points[1].isEqualTo(tips[i], AcGeTol())) << i;
    }
    AcDbExtents ext;
    ASSERT_EQ(open.get()->getGeomExtents(ext), Acad::eOk) << "its outline is a band about the bar line";
}

TEST_F(EntityTest, UShapedEdgeBar_KeepsItsPathWithTheBulge_DrawsIt)
{
    AcDbPolyline path;
    // A bulge is the tangent of a quarter of the arc's angle, so 0.5 bends the segment from vertex
    // 0 to vertex 1 through about 106 degrees.
    path.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    path.addVertexAt(1, AcGePoint2d(4000, 0), 0.0);
    auto* bar = new CKvAcUXFBJ;
    bar->SetUXFBJ(path);
    const AcDbObjectId id = append(bar);
    Opened<CKvAcUXFBJ> open(reloaded(id));
    AcDbPolyline back;
    ASSERT_TRUE(open.get()->GetUXFBJ(back));
    ASSERT_EQ(back.numVerts(), 2u);
    double bulge = 0;
    back.getBulgeAt(0, bulge);
    EXPECT_DOUBLE_EQ(bulge, 0.5);
    EXPECT_FALSE(back.isClosed());
    const auto drawn = drawnBy(open.get());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, DrawnPrimitive::Kind::Pline);
    EXPECT_EQ(drawn[0].bulges, (std::vector<double>{0.5, 0.0}));

    // A bar given no path must answer false, even though back still holds the path read above.
    auto* empty = new CKvAcUXFBJ;
    Opened<CKvAcUXFBJ> none(append(empty));
    EXPECT_FALSE(none.get()->GetUXFBJ(back));
}

TEST_F(EntityTest, RebarArea_KeepsItsAreaType_DrawsItsOutline)
{
    auto* area = new CKvAcBanJinArea;
    area->SetBound(*rectangle(0, 0, 3000, 2000));
    area->SetAreaType(1);
    Opened<CKvAcBanJinArea> open(reloaded(append(area)));
    EXPECT_EQ(open.get()->GetAreaType(), 1);
    const auto drawn = drawnBy(open.get());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, DrawnPrimitive::Kind::Pline);
    EXPECT_TRUE(drawn[0].closed);
    // Four points and the closed flag: the closing edge is implied, not drawn by repeating the
    // first corner.
    EXPECT_EQ(drawn[0].points.size(), 4u);
}

} // namespace
