// Support kinds of members and points sorted along a masonry-wall line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "wall_column/QiangLogic.h"

namespace {

// Checks two parts of the wall-line logic: how a member's component type becomes a support kind,
// and how points on a curve are sorted by curve parameter while a parallel id array follows them.
// The kind test draws real members through the floor fixture, while the sort tests need just a
// database for distinct ids and a polyline held in memory. The last test compares the sort with a
// plain neighbour-swapping version kept here, so that version defines the expected order,
// including ties and id lists of another length.
class QiangLogicSupports : public RecogniseFloor {};

TEST_F(QiangLogicSupports, GetZZKind_ByComponentType)
{
    struct Case {
        int type;
        int kind;
    };
    // Both ends of the range 300 to 399 are asked, and 400 just past it must already fall to -1.
    const Case cases[] = {{201, 0}, {203, 0}, {202, 1}, {300, 2}, {304, 2}, {399, 2}, {400, -1}, {101, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The entity drawn follows the type, so 101 and 400 are asked through a column and still
        // have to give -1.
        const AcDbObjectId id = c.type >= 300 && c.type < 400 ? wall(component(c.type), {0, 0, 0}, {1000, 0, 0})
                                                               : column(component(c.type), 0, 0);
        EXPECT_EQ(CQiangLogic::Instance()->GetZZKind(id), c.kind);
    }
    EXPECT_EQ(CQiangLogic::Instance()->GetZZKind(AcDbObjectId()), -1);
}

// Points at x 700, 100 and 400 (the last one at the y given) with the ids a, b and c, and a
// line from (0, 0) to (1000, 0).
struct PointsAndLine {
    explicit PointsAndLine(double lastY)
    {
        for (const AcGePoint3d& pt : {AcGePoint3d(700, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(400, lastY, 0)})
            pts.append(pt);
        for (AcDbObjectId id : {a, b, c})
            ids.append(id);
        line.addVertexAt(0, AcGePoint2d(0, 0));
        line.addVertexAt(1, AcGePoint2d(1000, 0));
    }
    AcDbDatabase db{true};
    // Three tables every database has lend their ids, which differ from one another. db must stay
    // declared above them, because members are initialised in declaration order.
    const AcDbObjectId a = db.layerTableId(), b = db.blockTableId(), c = db.linetypeTableId();
    AcGePoint3dArray pts;
    AcArray<AcDbObjectId> ids;
    AcDbPolyline line;
};

TEST(SortPointsAlongCurve, SortsPointsAndTheirIdsByParameter)
{
    // The single segment runs from parameter 0 to 1, so the points lie at 0.7, 0.1 and 0.4 and the
    // ids must end as b, c, a.
    PointsAndLine s(0);
    EXPECT_EQ(SortPointsAlongCurve(s.pts, s.ids, s.line), 1);
    EXPECT_EQ(s.pts[0], AcGePoint3d(100, 0, 0));
    EXPECT_EQ(s.pts[1], AcGePoint3d(400, 0, 0));
    EXPECT_EQ(s.pts[2], AcGePoint3d(700, 0, 0));
    EXPECT_EQ(s.ids[0], s.b);
    EXPECT_EQ(s.ids[1], s.c);
    EXPECT_EQ(s.ids[2], s.a);
}

TEST(SortPointsAlongCurve, PointOffTheCurve_LeavesPointsAndIdsAsTheyWere)
{
    // (400, 300) is not on the line and has no parameter there. One such point stops the whole
    // sort, even though 700 and 100 alone are out of order.
    PointsAndLine s(300);
    EXPECT_EQ(SortPointsAlongCurve(s.pts, s.ids, s.line), 0);
    EXPECT_EQ(s.pts[0], AcGePoint3d(700, 0, 0));
    EXPECT_EQ(s.pts[2], AcGePoint3d(400, 300, 0));
    EXPECT_EQ(s.ids[0], s.a);
    EXPECT_EQ(s.ids[1], s.b);
    EXPECT_EQ(s.ids[2], s.c);
}

// The rule the sort keeps: neighbours swapped pass by pass while out of order, the ids with
// their points as far as the ids go.
void sortPairByPair(AcGePoint3dArray& pts, AcArray<AcDbObjectId>& ids, const AcDbCurve& curve)
{
    AcArray<double> params;
    for (int i = 0; i < pts.length(); ++i) {
        double param = 0.0;
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(curve.getParamAtPoint(pts[i], param), Acad::eOk);
        params.append(param);
    }
    const int n = pts.length();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j + 1 < n - i; ++j) {
            // Equal parameters are not swapped, which keeps points at the same place in their
            // first order.
            if (params[j] <= params[j + 1])
                continue;
            std::swap(params[j], params[j + 1]);
            std::swap(pts[j], pts[j + 1]);
            // Ids move only when both places exist. With distances 900, 300, 600, 0, 1200 and
            // three ids, the swaps turn the ids 0, 1, 2 into 1, 2, 0, then 1, 0, 2, then 0, 1, 2
            // again, so the points end sorted and the ids where they began.
            if (j + 1 < ids.length())
                std::swap(ids[j], ids[j + 1]);
        }
}

TEST(SortPointsAlongCurve, SameOrderAsSwappingNeighbours)
{
    AcDbDatabase db{true};
    AcDbPolyline line; // along x, then up: parameters 0..1 and 1..2
    line.addVertexAt(0, AcGePoint2d(0, 0));
    line.addVertexAt(1, AcGePoint2d(1000, 0));
    line.addVertexAt(2, AcGePoint2d(1000, 1000));
    const auto at = [](double s) { return s <= 1000 ? AcGePoint3d(s, 0, 0) : AcGePoint3d(1000, s - 1000, 0); };
    std::vector<double> many;
    // The 120 entries take 23 different values from 0 to 1760, so each value comes five or six
    // times.
    for (int i = 0; i < 120; ++i)
        many.push_back((i * 37 % 23) * 80.0); // repeats among them
    struct Case {
        const char* name;
        std::vector<double> along; // distances along the line
        int idsLess;               // ids fewer than points by this (negative: more)
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {500}, 0},
        {"in order", {0, 100, 999.5, 1000, 1500, 2000}, 0},
        {"reversed", {2000, 1500, 1000, 300, 0}, 0},
        {"equal ones keep their order", {700, 100, 700, 100, 1000, 1000, 0}, 0},
        {"corner and ends", {1000, 2000, 0, 1000}, 0},
        {"many with repeats", many, 0},
        {"more ids than points", {900, 300, 600}, -2},
        {"fewer ids than points", {900, 300, 600, 0, 1200}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray pts, expectedPts;
        AcArray<AcDbObjectId> ids, expectedIds;
        for (double s : c.along)
            pts.append(at(s));
        // With three points and -2 this makes five ids, and the last two must stay in place.
        const int idCount = static_cast<int>(c.along.size()) - c.idsLess;
        for (int i = 0; i < idCount; ++i) {
            AcDbObjectId id; // an id of its own for a handle no object has
            ASSERT_EQ(db.getAcDbObjectId(id, true, AcDbHandle(0x100000u + static_cast<unsigned>(i))), Acad::eOk);
            ids.append(id);
        }
        expectedPts = pts;
        expectedIds = ids;
        sortPairByPair(expectedPts, expectedIds, line);
        ASSERT_EQ(SortPointsAlongCurve(pts, ids, line), 1);
        ASSERT_EQ(pts.length(), expectedPts.length());
        for (int i = 0; i < pts.length(); ++i)
            EXPECT_EQ(pts[i], expectedPts[i]) << i;
        ASSERT_EQ(ids.length(), expectedIds.length());
        for (int i = 0; i < ids.length(); ++i)
            EXPECT_EQ(ids[i], expectedIds[i]) << i;
    }
}

} // namespace
