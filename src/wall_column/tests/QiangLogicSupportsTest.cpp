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

void lineFrom0To1000(AcDbPolyline& line)
{
    line.addVertexAt(0, AcGePoint2d(0, 0));
    line.addVertexAt(1, AcGePoint2d(1000, 0));
}

TEST(SortPointsAlongCurve, SortsPointsAndTheirIdsByParameter)
{
    AcDbDatabase db(true);
    const AcDbObjectId a = db.layerTableId(), b = db.blockTableId(), c = db.linetypeTableId();
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(700, 0, 0));
    pts.append(AcGePoint3d(100, 0, 0));
    pts.append(AcGePoint3d(400, 0, 0));
    AcArray<AcDbObjectId> ids;
    ids.append(a);
    ids.append(b);
    ids.append(c);
    AcDbPolyline line;
    lineFrom0To1000(line);
    EXPECT_EQ(SortPointsAlongCurve(pts, ids, line), 1);
    EXPECT_EQ(pts[0], AcGePoint3d(100, 0, 0));
    EXPECT_EQ(pts[1], AcGePoint3d(400, 0, 0));
    EXPECT_EQ(pts[2], AcGePoint3d(700, 0, 0));
    EXPECT_EQ(ids[0], b);
    EXPECT_EQ(ids[1], c);
    EXPECT_EQ(ids[2], a);
}

TEST(SortPointsAlongCurve, PointOffTheCurve_LeavesPointsAndIdsAsTheyWere)
{
    AcDbDatabase db(true);
    const AcDbObjectId a = db.layerTableId(), b = db.blockTableId(), c = db.linetypeTableId();
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(700, 0, 0));
    pts.append(AcGePoint3d(100, 0, 0));
    pts.append(AcGePoint3d(400, 300, 0));
    AcArray<AcDbObjectId> ids;
    ids.append(a);
    ids.append(b);
    ids.append(c);
    AcDbPolyline line;
    lineFrom0To1000(line);
    EXPECT_EQ(SortPointsAlongCurve(pts, ids, line), 0);
    EXPECT_EQ(pts[0], AcGePoint3d(700, 0, 0));
    EXPECT_EQ(pts[2], AcGePoint3d(400, 300, 0));
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], b);
    EXPECT_EQ(ids[2], c);
}

} // namespace
