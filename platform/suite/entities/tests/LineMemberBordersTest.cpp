// The centre lines and outlines the entity library hands the geometry library: what CGeLineOpr
// answers by id once the library is loaded.
#include <numbers>

#include "EntityTestSupport.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbLine.h"
#include "cad/PolylineShapes.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/geometry/GeLineOpr.h"

namespace {

// Asks CGeLineOpr for borders by object id and checks the answers against known coordinates. SetUp
// registers the line-member borders after the base fixture is up, and the beam and column helpers
// then append members and pass on the id they are given. The tests go from single borders, through
// entities that cannot be opened, to crossings, joined walls and vertex tidying. The last test
// leaves the geometry side and checks a lookup shared by the entities.
class LineMemberBordersTest : public enttest::EntityTest {
protected:
    void SetUp() override
    {
        enttest::EntityTest::SetUp();
        tessarel::suite::registerLineMemberBorders();
    }
    AcDbObjectId beam(AcGePoint3d from, AcGePoint3d to)
    {
        auto* b = new CKvAcLiang;
        b->SetBorder(CGeBorder(from, to));
        b->SetWidth(300);
        return append(b);
    }
    AcDbObjectId column(double x, double y)
    {
        auto* c = new CKvAcPole;
        AcDbPolyline outline;
        // The outline is a square of side 500 centred on (x, y), so its sides lie 250 either way.
        // The crossing counts in the IntersectWith test follow from that size.
        tessarel::cad::setRectangle(outline, x - 250, y - 250, x + 250, y + 250);
        c->SetPoly(outline);
        c->SetInsertPt(AcGePoint3d(x, y, 0));
        return append(c);
    }
};

TEST_F(LineMemberBordersTest, CreateBorder_LineMemberGivesItsDrawnCentreLineWithItsId)
{
    // Drawn from right to left on purpose: a border that sorted its ends by coordinate would fail
    // the begin and end checks below.
    const AcDbObjectId id = beam({6000, 0, 0}, {0, 0, 0});
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
    EXPECT_TRUE(border.GetPointBegin().isEqualTo(AcGePoint3d(6000, 0, 0)));
    EXPECT_TRUE(border.GetPointEnd().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(id, border.GetAttachObj());
    CArray<CGeBorder> borders;
    // The array overload answers with a count, and a line member has just one centre line.
    EXPECT_EQ(1, CGeLineOpr::Instance()->CreateBorder(id, borders));
}

TEST_F(LineMemberBordersTest, CreateBorder_PointMemberOrNullIdGivesNullBorder)
{
    EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(column(0, 0)).IsNull());
    EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(AcDbObjectId()).IsNull());
}

TEST_F(LineMemberBordersTest, CreateBorder_MemberOrLineOpenForWriteOrErasedGivesNone)
{
    // One member and one plain line, so that both kinds of entity go through the same refusals.
    const AcDbObjectId ids[] = {beam({0, 0, 0}, {3000, 0, 0}),
                                append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)))};
    for (const AcDbObjectId id : ids) {
        AcDbEntity* open = nullptr;
        // The entity stays open for write while CreateBorder is asked, so the library cannot open
        // it for read. The answer must be a count of 0 with nothing added to the array.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(open, id, AcDb::kForWrite));
        CArray<CGeBorder> borders;
        EXPECT_EQ(0, CGeLineOpr::Instance()->CreateBorder(id, borders));
        EXPECT_EQ(0, borders.GetSize());
        // Erasing needs the write access still held here. Closing afterwards matters too: the next
        // two calls then meet an erased entity that is no longer open, which is a separate case
        // from the one above.
        open->erase();
        open->close();
        EXPECT_EQ(0, CGeLineOpr::Instance()->CreateBorder(id, borders));
        EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(id).IsNull());
    }
}

TEST_F(LineMemberBordersTest, CreateBorder_PlainLineArcOrPolylineGivesItsOwnSegments)
{
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)));
    const CGeBorder straight = CGeLineOpr::Instance()->CreateBorder(line);
    EXPECT_TRUE(straight.GetPointEnd().isEqualTo(AcGePoint3d(3000, 0, 0)));
    EXPECT_EQ(straight.GetBulge(), 0.0);
    EXPECT_EQ(straight.GetAttachObj(), line);
    // A half circle counter-clockwise from (1000, 0) to (-1000, 0).
    const AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 0, 0), 1000, 0, std::numbers::pi));
    const CGeBorder curved = CGeLineOpr::Instance()->CreateBorder(arc);
    EXPECT_TRUE(curved.GetPointBegin().isEqualTo(AcGePoint3d(1000, 0, 0)));
    EXPECT_TRUE(curved.GetPointEnd().isEqualTo(AcGePoint3d(-1000, 0, 0)));
    // A bulge is the tangent of a quarter of the swept angle, positive when counter-clockwise. The
    // half circle sweeps pi, so the bulge is tan(pi/4) = 1, up to rounding.
    EXPECT_NEAR(curved.GetBulge(), 1.0, 1e-12);
    auto* edge = new AcDbPolyline;
    edge->addVertexAt(0, AcGePoint2d(0, 500));
    edge->addVertexAt(1, AcGePoint2d(0, 2500));
    // Three vertices and no closing side make two segments: (0, 500) to (0, 2500), then (0, 2500)
    // to (800, 2500).
    edge->addVertexAt(2, AcGePoint2d(800, 2500));
    const AcDbObjectId copy = append(edge);
    CArray<CGeBorder> segments;
    EXPECT_EQ(CGeLineOpr::Instance()->CreateBorder(copy, segments), 2);
    // The overload that returns one border gives the first segment of a polyline, hence the end at
    // (0, 2500) and not at (800, 2500).
    EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(copy).GetPointEnd().isEqualTo(AcGePoint3d(0, 2500, 0)));
}

TEST_F(LineMemberBordersTest, IntersectWith_CentreLineCrossesTheOutlineTwice)
{
    const AcDbObjectId b = beam({0, 0, 0}, {6000, 0, 0});
    AcGePoint3dArray pts;
    // The outline spans x from 2750 to 3250 and the axis runs along y = 0, so it crosses the left
    // and the right side. The same pts array serves all three calls, yet each expected value
    // counts the crossings of its own call only.
    EXPECT_EQ(2, CGeLineOpr::Instance()->IntersectWith(b, column(3000, 0), pts));
    // This outline spans 5850 to 6350. The axis enters at 5850 and ends at 6000 inside it; the far
    // side is not reached, because the axis is not extended beyond its end.
    EXPECT_EQ(1, CGeLineOpr::Instance()->IntersectWith(b, column(6100, 0), pts));
    // Here the outline covers y from 1750 to 2250 and the axis at y = 0 passes clear of it.
    EXPECT_EQ(0, CGeLineOpr::Instance()->IntersectWith(b, column(3000, 2000), pts));
}

TEST_F(LineMemberBordersTest, JoinQiang_TouchingCollinearWallsBecomeOneBorder)
{
    auto wall = [&](AcGePoint3d from, AcGePoint3d to) {
        auto* w = new CKvAcWall;
        w->SetBorder(CGeBorder(from, to));
        w->SetWidth(200);
        return append(w);
    };
    AcDbObjectIdArray walls;
    walls.append(wall({0, 0, 0}, {3000, 0, 0}));
    walls.append(wall({3000, 0, 0}, {5000, 0, 0}));
    // Parallel to the first two walls but 4000 away, so it must remain a border of its own: three
    // walls give two borders.
    walls.append(wall({0, 4000, 0}, {3000, 4000, 0}));
    CArray<CGeBorder> borders;
    EXPECT_EQ(2, CGeLineOpr::Instance()->JoinQiang(walls, borders));
    // The walls of 3000 and 2000 meet at x = 3000 and join into one border of 5000. It comes first
    // in the result and carries the id of the first wall in the list.
    EXPECT_DOUBLE_EQ(5000.0, borders[0].GetLength());
    EXPECT_EQ(walls[0], borders[0].GetAttachObj());
}

} // namespace

#include <memory>

namespace {

// Builds a polyline of straight segments from points in the order given; the closed flag decides
// between a course and an outline. Callers dereference the result in place, so the polyline is
// destroyed at the end of that statement.
std::unique_ptr<AcDbPolyline> openPoly(std::initializer_list<AcGePoint2d> pts, bool closed)
{
    auto poly = std::make_unique<AcDbPolyline>();
    unsigned i = 0;
    for (const AcGePoint2d& pt : pts)
        poly->addVertexAt(i++, pt);
    poly->setClosed(closed);
    return poly;
}

TEST_F(LineMemberBordersTest, RemoveVertexNotNeed_TidiesACourseOrAnOutlineByModeAndWritesItBack)
{
    auto* stretch = new CKvAcMultiLineEnt;
    // With a tolerance of 1.0 two of the five vertices are superfluous: 1000 and 1000.4 are only
    // 0.4 apart, and both lie on the straight run from 0 to 3000. What remains is (0, 0), (3000,
    // 0) and (3000, 2000).
    stretch->SetAxis(*openPoly({{0, 0}, {1000, 0}, {1000.4, 0}, {3000, 0}, {3000, 2000}}, false));
    stretch->SetWidth(200);
    const AcDbObjectId course = append(stretch);
    auto* slab = new CKvAcBan;
    // Only (2000, 0) can go, since it lies in the middle of the bottom side; the other four
    // vertices are real corners.
    slab->SetPoly(*openPoly({{0, 0}, {2000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}, true));
    const AcDbObjectId area = append(slab);

    CGeLineOpr* opr = CGeLineOpr::Instance();
    EXPECT_EQ(opr->RemoveVertexNotNeed(area, 1.0, 1), 0); // mode 1 reads courses only
    EXPECT_EQ(opr->RemoveVertexNotNeed(course, 1.0, 2), 0);
    EXPECT_EQ(opr->RemoveVertexNotNeed(course, 1.0, 1), 2);
    EXPECT_EQ(opr->RemoveVertexNotNeed(area, 1.0, 2), 1);
    // A second pass finds nothing left to remove, which shows that the first one changed the
    // stored entity and not just a copy of its outline.
    EXPECT_EQ(opr->RemoveVertexNotNeed(area, 1.0, 2), 0);

    CArray<CGeBorder> borders;
    // Five vertices less two leave three, and so two segments.
    EXPECT_EQ(opr->CreateBorder(course, borders), 2);
    CKvAcBan* read = nullptr;
    ASSERT_EQ(acdbOpenObject(read, area, AcDb::kForRead), Acad::eOk);
    AcDbPolyline outline;
    read->GetPoly(outline);
    read->close();
    EXPECT_EQ(outline.numVerts(), 4u);
}

TEST_F(LineMemberBordersTest, GetComtype_AnswersThroughTheInstalledLookup)
{
    CKvAcPole column;
    column.SetComId(7);
    // The lookup is static, shared by all entities and not held by this column. The test clears it
    // first to start from a known state, and again at the end so that no later test in the process
    // sees the lambda.
    CKvAcEntity::SetComtypeLookup(nullptr);
    EXPECT_EQ(column.GetComtype(), -1);
    CKvAcEntity::SetComtypeLookup([](int comId) { return comId == 7 ? 201 : -1; });
    EXPECT_EQ(column.GetComtype(), 201);
    // The lambda is still installed but knows only id 7, so this -1 comes from the lookup's own
    // answer, whereas the first -1 came from having no lookup.
    column.SetComId(-1);
    EXPECT_EQ(column.GetComtype(), -1);
    CKvAcEntity::SetComtypeLookup(nullptr);
}

} // namespace
