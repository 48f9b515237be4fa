/*
 * Checks three things: which entities are recorded as highlighted, which ids two lists share, and
 * where a drawing point lands on the screen. The first two run on the DrawingTest fixture and
 * compare id arrays. The coordinate test needs no fixture and builds its expected pixel from the
 * view and window calls, so it relies on no fixed screen position.
 */
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "cad/AcedView.h"
#include "mfc/CRect.h"
#include "suite/arxbase/HighlightRecord.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "win32/Window.h"

using tessarel::arxbase::highlightedIds;
using tessarel::arxbase::isHighlighted;

TEST_F(DrawingTest, HighLight_RecordedUntilUnHighLightOnceWhateverTheRepeats)
{
    tessarel::arxbase::clearHighlights();
    AcDbObjectId a = line(), b = line(0, 100, 1000, 100);
    AcDbObjectIdArray both;
    both.append(a);
    both.append(b);
    KvFun::ent::HighLight(both);
    KvFun::ent::HighLight(a);
    // The repeat above and this null id must both add nothing, as a third entry would break the
    // comparison with both.
    KvFun::ent::HighLight(AcDbObjectId());
    EXPECT_EQ(highlightedIds(), both);
    KvFun::ent::UnHighLight(a);
    EXPECT_FALSE(isHighlighted(a));
    EXPECT_TRUE(isHighlighted(b));
    KvFun::ent::UnHighLight(both);
    EXPECT_TRUE(highlightedIds().isEmpty());
}

TEST_F(DrawingTest, GetObjIdSame_CommonIdsInFirstListsOrderOnce)
{
    AcDbObjectId a = line(), b = line(0, 100), c = line(0, 200);
    AcDbObjectIdArray first, second, same;
    for (AcDbObjectId id : {c, a, c, b})
        first.append(id);
    for (AcDbObjectId id : {a, c})
        second.append(id);
    same.append(b); // emptied first
    // From c, a, c, b the result takes c, then a; the second c is a repeat and b is not in second,
    // which leaves 2.
    EXPECT_EQ(KvFun::ent::GetObjIdSame(first, second, same), 2);
    ASSERT_EQ(same.length(), 2);
    EXPECT_EQ(same[0], c);
    EXPECT_EQ(same[1], a);
    EXPECT_EQ(KvFun::ent::GetObjIdSame(first, AcDbObjectIdArray(), same), 0);
}

TEST(KvFunCad, CoordPtFromCADtoScreent_MatchesTheDrawingWindowsPixelOnTheScreen)
{
    AcGePoint3d pt(400, 250, 0);
    ads_point world = {pt.x, pt.y, pt.z};
    CPoint pixel;
    ASSERT_TRUE(acedCoordFromWorldToPixel(-1, world, pixel));
    ClientToScreen(adsw_acadDocWnd(), &pixel);
    CPoint screen;
    ASSERT_EQ(KvFun::cad::CoordPtFromCADtoScreent(pt, screen), 1);
    EXPECT_EQ(screen.x, pixel.x);
    EXPECT_EQ(screen.y, pixel.y);
    // Higher in the drawing is higher on the screen (pixel y grows downwards).
    CPoint above;
    KvFun::cad::CoordPtFromCADtoScreent(AcGePoint3d(400, 750, 0), above);
    EXPECT_LT(above.y, screen.y);
    EXPECT_EQ(above.x, screen.x);
}
