/*
 * Checks that a rectangle holds its left and top edges but not its right and bottom ones, and that
 * moving, shrinking and normalizing change it in place.
 */
#include "mfc/CRect.h"

#include <gtest/gtest.h>

TEST(CRect, PointsInsideIncludeTheTopLeftEdgesOnly)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 40)));
    EXPECT_FALSE(r.PtInRect(CPoint(20, 60)));
    EXPECT_EQ(r.CenterPoint(), CPoint(20, 40));
    EXPECT_EQ(r.TopLeft() + CSize(1, 2), CPoint(11, 22));
    EXPECT_EQ(r.BottomRight() - r.TopLeft(), r.Size());
}

TEST(CRect, OffsetInflateAndNormalize)
{
    // Left 30 exceeds right 10, so the rectangle counts as empty until NormalizeRect swaps the
    // sides.
    CRect r(30, 60, 10, 20);
    EXPECT_TRUE(r.IsRectEmpty());
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(10, 20, 30, 60));
    r.OffsetRect(5, -5);
    EXPECT_EQ(r, CRect(15, 15, 35, 55));
    r.DeflateRect(5, 5);
    EXPECT_EQ(r, CRect(20, 20, 30, 50));
    r.SetRectEmpty();
    EXPECT_TRUE(r.IsRectNull());
}
