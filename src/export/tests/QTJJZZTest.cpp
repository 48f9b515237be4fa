// The support-end and stretch records of a masonry-wall reinforcement line.
#include <gtest/gtest.h>

#include "cad/AcDbDatabase.h"
#include "export/QTJJZZ.h"
#include "mfc/CArray.h"

namespace {

// Gives each member a value that differs from its default, so a member dropped by a copy shows up
// in expectSameEnd. The id comes from the caller because a non-null one needs a live database.
CQTJJZZ filledEnd(AcDbObjectId id)
{
    CQTJJZZ e;
    e.m_nType = 1;
    e.m_id = id;
    e.m_pt = AcGePoint3d(1, 2, 0);
    e.m_ptIn = AcGePoint3d(3, 4, 0);
    e.m_ptOut = AcGePoint3d(5, 6, 0);
    e.m_dExtIn = 250;
    e.m_dExtOut = 500;
    return e;
}

// Compares member by member with EXPECT, so one run reports all the members that differ. A member
// added to CQTJJZZ needs a line here and a value in filledEnd.
void expectSameEnd(const CQTJJZZ& a, const CQTJJZZ& b)
{
    EXPECT_EQ(a.m_nType, b.m_nType);
    EXPECT_EQ(a.m_id, b.m_id);
    EXPECT_EQ(a.m_pt, b.m_pt);
    EXPECT_EQ(a.m_ptIn, b.m_ptIn);
    EXPECT_EQ(a.m_ptOut, b.m_ptOut);
    EXPECT_EQ(a.m_dExtIn, b.m_dExtIn);
    EXPECT_EQ(a.m_dExtOut, b.m_dExtOut);
}

TEST(QTJJZZ, DefaultEndIsAFreeEndAtTheOrigin)
{
    CQTJJZZ e;
    EXPECT_EQ(e.m_nType, 0);
    EXPECT_TRUE(e.m_id.isNull());
    EXPECT_EQ(e.m_pt, AcGePoint3d::kOrigin);
    EXPECT_EQ(e.m_ptIn, AcGePoint3d::kOrigin);
    EXPECT_EQ(e.m_ptOut, AcGePoint3d::kOrigin);
    EXPECT_EQ(e.m_dExtIn, 0.0);
    EXPECT_EQ(e.m_dExtOut, 0.0);
    CQTJJBorder b;
    EXPECT_EQ(b.m_nCount, 0);
    // A fresh temporary is the reference for default ends, here and in the copy test.
    expectSameEnd(b.m_zz1, CQTJJZZ());
    expectSameEnd(b.m_zz2, CQTJJZZ());
}

TEST(QTJJZZ, CopiesAndArraysKeepEveryMember)
{
    AcDbDatabase db(true);
    // The layer table's id serves only as a non-null id; no bar is opened through it.
    const CQTJJZZ src = filledEnd(db.layerTableId());
    CQTJJZZ copied(src);
    expectSameEnd(copied, src);
    CQTJJZZ assigned;
    assigned = src;
    expectSameEnd(assigned, src);

    CQTJJBorder border;
    border.m_nCount = 1;
    border.m_zz1 = src;
    CArray<CQTJJBorder, CQTJJBorder&> borders;
    borders.Add(border);
    CQTJJBorder out;
    out = borders[0];
    EXPECT_EQ(out.m_nCount, 1);
    expectSameEnd(out.m_zz1, src);
    // Only m_zz1 was filled, so a default m_zz2 shows that the two ends are not mixed up on the
    // way through the array.
    expectSameEnd(out.m_zz2, CQTJJZZ());
}

TEST(QTJJZZ, ClearZeroesKindAndExtensionsButKeepsIdAndPoints)
{
    AcDbDatabase db(true);
    const CQTJJZZ src = filledEnd(db.layerTableId());
    CQTJJZZ e = src;
    e.Clear();
    EXPECT_EQ(e.m_nType, 0);
    EXPECT_EQ(e.m_dExtIn, 0.0);
    EXPECT_EQ(e.m_dExtOut, 0.0);
    // Clear is partial: code that reuses an end after it still sees the old id and points, here
    // (1, 2), (3, 4) and (5, 6).
    EXPECT_EQ(e.m_id, src.m_id);
    EXPECT_EQ(e.m_pt, src.m_pt);
    EXPECT_EQ(e.m_ptIn, src.m_ptIn);
    EXPECT_EQ(e.m_ptOut, src.m_ptOut);

    CQTJJBorder b;
    b.m_nCount = 2;
    b.m_zz1 = src;
    b.m_zz2 = src;
    b.Clear();
    EXPECT_EQ(b.m_nCount, 0);
    // Each end is checked through a different member, so clearing just one of the two would fail.
    EXPECT_EQ(b.m_zz1.m_nType, 0);
    EXPECT_EQ(b.m_zz2.m_dExtOut, 0.0);
    EXPECT_EQ(b.m_zz2.m_pt, src.m_pt);
}

}  // namespace
