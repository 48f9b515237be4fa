// What a suite entity hands the calculation parameter made for it.
#include <gtest/gtest.h>

#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/entities/KvEntityData.h"
#include "suite/entities/RegisterEntityClasses.h"

namespace {

// Fills a calculation parameter from an entity and checks what arrives: the component id, the type
// found for it through a static lookup, and for a point member the outline with one value per
// edge. The outline is then copied between parameters, and a wall shows the case without one.
TEST(EntityData, GetEntData_ComponentAndAPointMembersOutlineWithEdgeValues)
{
    tessarel::suite::registerEntityClasses();
    CKvAcEntity::SetComtypeLookup([](int comId) { return comId == 5 ? 201 : -1; });
    CKvAcPole column;
    column.SetComId(5);
    AcDbPolyline outline;
    // Gives the corners (0,0), (500,0), (500,500) and (0,500), so vertex 2 is the far corner
    // checked later.
    for (int i = 0; i < 4; ++i)
        outline.addVertexAt(i, AcGePoint2d(i == 1 || i == 2 ? 500 : 0, i >= 2 ? 500 : 0));
    outline.setClosed(true);
    column.SetPoly(outline);
    EXPECT_EQ(column.GetEntData(nullptr), 0);
    CKvEntityData data;
    ASSERT_EQ(column.GetEntData(&data), 1);
    EXPECT_EQ(data.comId, 5);
    EXPECT_EQ(data.comType, 201);
    AcDbPolyline back;
    ASSERT_EQ(data.edgeLine.GetPoly(back), 1);
    EXPECT_EQ(back.numVerts(), 4u);
    EXPECT_EQ(data.edgeLine.GetEdgeInfo(), (std::vector<int>{0, 1, 2, 3}));

    KvOdPLine copy;
    // An empty source is refused with 0.
    EXPECT_EQ(copy.CopyEdgeInfoFrom(KvOdPLine()), 0);
    ASSERT_EQ(copy.CopyEdgeInfoFrom(data.edgeLine), 1);
    ASSERT_EQ(copy.GetPoly(back), 1);
    AcGePoint3d corner;
    back.getPointAt(2, corner);
    EXPECT_EQ(corner, AcGePoint3d(500, 500, 0));

    CKvAcWall wall; // a line member hands its component only
    CKvEntityData wallData;
    ASSERT_EQ(wall.GetEntData(&wallData), 1);
    EXPECT_EQ(wallData.comId, -1);
    EXPECT_TRUE(wallData.edgeLine.GetEdgeInfo().empty());
    // The lookup is static and would otherwise reach later tests.
    CKvAcEntity::SetComtypeLookup({});

    CKvAcQtjj_Zj piece;
    EXPECT_TRUE(piece.isKindOf(CKvAcQTJJ::desc()));
}

} // namespace
