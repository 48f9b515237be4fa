// Masonry-wall reinforcement as the wall logic makes it: a piece of a kind from start to end,
// its band-shaped outline of its width, and what it draws.
#include "EntityTestSupport.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;
using tessarel::cad::DrawnPrimitive;

namespace {

// Builds pieces on a 2000 long and a 100 long axis and compares the outline GetBound answers with
// what is drawn. Without a width there is no outline; with one it is a band around the axis, until
// SetPoly supplies another. The first piece is then appended and drawn through a recorder, outline
// before axis.
TEST_F(EntityTest, MasonryPiece_OutlineIsTheBandOfItsWidthUnlessOneIsSet_DrawsItsPiece)
{
    auto* piece = new CKvAcQTJJ(3, AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 0.0);
    EXPECT_EQ(piece->GetType(), 3);
    AcDbPolyline bound;
    EXPECT_EQ(piece->GetBound(bound), 0) << "no width yet";
    piece->SetWidth(200);
    ASSERT_EQ(piece->GetBound(bound), 1);
    ASSERT_EQ(bound.numVerts(), 4u);
    AcGePoint3d pt;
    bound.getPointAt(0, pt);
    // Half of the width of 200 lies on each side of the axis, so vertex 0 is 100 to the left of
    // the start and vertex 2 is the opposite corner, 100 to the right of the end.
    EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(0, 100, 0)));
    bound.getPointAt(2, pt);
    EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(2000, -100, 0)));

    const AcDbObjectId id = append(piece);
    {
        Opened<CKvAcQTJJ> opened(id);
        tessarel::cad::DrawRecorder recorder;
        EXPECT_TRUE(recorder.draw(opened.get()));
        const auto& drawn = recorder.primitives();
        ASSERT_GE(drawn.size(), 2u);
        EXPECT_TRUE(drawn[0].closed) << "the outline";
        EXPECT_FALSE(drawn[1].closed);
        ASSERT_EQ(drawn[1].points.size(), 2u);
        EXPECT_EQ(drawn[1].points[0], AcGePoint3d(0, 0, 0));
        EXPECT_EQ(drawn[1].points[1], AcGePoint3d(2000, 0, 0));
    }

    auto* set = new CKvAcQTJJ(0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 0.0);
    set->SetWidth(200);
    set->SetPoly(*rectangle(0, -500, 100, 500));
    set->GetBound(bound);
    bound.getPointAt(0, pt);
    // The band would begin at (0, 100) here; -500 can only come from the rectangle.
    EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(0, -500, 0))) << "the outline set on it";
    // This piece was never appended to the drawing, so the test still owns it.
    delete set;
}

} // namespace
