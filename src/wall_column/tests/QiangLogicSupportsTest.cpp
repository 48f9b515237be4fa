// Support kinds of members and points sorted along a masonry-wall line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "wall_column/QiangLogic.h"

namespace {

class QiangLogicSupports : public RecogniseFloor {};

TEST_F(QiangLogicSupports, GetZZKind_ByComponentType)
{
    struct Case {
        int type;
        int kind;
    };
    const Case cases[] = {{201, 0}, {203, 0}, {202, 1}, {300, 2}, {304, 2}, {399, 2}, {400, -1}, {101, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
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
    const AcDbObjectId a = db.layerTableId(), b = db.blockTableId(), c = db.linetypeTableId();
    AcGePoint3dArray pts;
    AcArray<AcDbObjectId> ids;
    AcDbPolyline line;
};

TEST(SortPointsAlongCurve, SortsPointsAndTheirIdsByParameter)
{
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
    PointsAndLine s(300);
    EXPECT_EQ(SortPointsAlongCurve(s.pts, s.ids, s.line), 0);
    EXPECT_EQ(s.pts[0], AcGePoint3d(700, 0, 0));
    EXPECT_EQ(s.pts[2], AcGePoint3d(400, 300, 0));
    EXPECT_EQ(s.ids[0], s.a);
    EXPECT_EQ(s.ids[1], s.b);
    EXPECT_EQ(s.ids[2], s.c);
}

} // namespace
