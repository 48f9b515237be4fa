// The axis-grid model: the axis lines of the working drawing, as other modules read them.
#include "suite/models/AxisExport.h"

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/geometry/GeLineOpr.h"

namespace {

TEST(AxisExport, AllAxisLinesAreTheLinesOnTheAxisLayerInDrawingOrder)
{
    tessarel::suite::registerLineMemberBorders();
    AcDbDatabase db(true, true);
    tessarel::suite::FloorBuilder builder(db);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcDbObjectIdArray ids;
    // The query takes no database, so the empty drawing must already be the working one. With no
    // grid drawn it finds nothing and returns 0.
    EXPECT_EQ(0, CAxisExport::GetAllAxisLine(ids));
    const AcDbObjectIdArray grid = builder.addAxisGrid({0, 6000}, {0});
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite));
    AcDbObjectId other;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)); // on layer "0"
    space->appendAcDbEntity(other, line);
    line->close();
    space->close();
    // The list goes in holding the stray line's id. A count of 3 with grid[0] in front proves that
    // the call replaces old content instead of adding to it.
    ids.append(other);
    ASSERT_EQ(3, CAxisExport::GetAllAxisLine(ids));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid[i], ids[i]);
    // An axis line gives its one border, as line members do.
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(ids[2]);
    // The third line is the one along y = 0. It ends at 7000 because the builder draws it 1000
    // past the last crossing line at 6000.
    EXPECT_TRUE(border.GetPointEnd().isEqualTo(AcGePoint3d(7000, 0, 0))) << border.GetPointEnd().x;
    EXPECT_EQ(ids[2], border.GetAttachObj());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

} // namespace
