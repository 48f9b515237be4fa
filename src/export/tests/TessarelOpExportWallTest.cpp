// The wall, column and geometry entry points: the parameter sets of columns and walls, the
// supports of a masonry-wall line, the beam web height and the distance to a centred arc.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbPolyline.h"
#include "export/QTJJZZ.h"
#include "export/TessarelOpExport.h"
#include "mfc/CArray.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/geometry/GeBorder.h"
#include "tables/BeamWebHeight.h"
#include "wall_column/QiangCmds.h"
#include "wall_column/tests/ZhuFloor.h"

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

class TessarelOpExportWallTest : public ZhuFloor {
protected:
    // Rows count from 1. A null set or an unknown name gives a question mark, so the comparison
    // fails with a readable value instead of a crash.
    static CString valueOf(const NDataModelDataSet* set, const wchar_t* name)
    {
        for (int r = 1; set && r <= set->GetRowCount(); ++r)
            if (set->GetAsString(Field::parmname, r) == name)
                return set->GetAsString(Field::parmvalue, r);
        return L"?";
    }
};

TEST_F(TessarelOpExportWallTest, ZhuGjInfoDataSet_ACloneThatOutlivesTheStore)
{
    const AcDbObjectId column = zhu(0, 0);
    storeParms(column, {{L"jj", L"4C25"}});
    // The caller owns the returned set, hence the unique_ptr here and in the other tests.
    std::unique_ptr<NDataModelDataSet> set(CTessarelOpExport::GetZhuGjInfoDataSet(column));
    ASSERT_TRUE(set);
    EXPECT_EQ(valueOf(set.get(), L"jj"), L"4C25");
    // This test stores only jj; a parameter it never stored must still be in the set.
    EXPECT_EQ(valueOf(set.get(), L"qtgj"), L"A8");
    // Each call gives a set of its own.
    std::unique_ptr<NDataModelDataSet> again(CTessarelOpExport::GetZhuGjInfoDataSet(column));
    // Both sets are alive at this point, so different addresses really mean two objects and not
    // one address used again.
    EXPECT_NE(again.get(), set.get());

    const AcDbObjectId wall = qiangAt({0, 3000, 0}, {6000, 3000, 0});
    EXPECT_EQ(CTessarelOpExport::GetZhuGjInfoDataSet(wall), nullptr) << "not a column";
    EXPECT_EQ(CTessarelOpExport::GetZhuGjInfoDataSet(AcDbObjectId()), nullptr);
}

TEST_F(TessarelOpExportWallTest, QiangGjInfoDataSet_TheWallsDefaultsWithItsStoredValues)
{
    using tessarel::suite::DefaultParmRecord;
    // Spj is added first and so lands in row 1, the row that is overwritten below.
    project->addDefaultParm(301, DefaultParmRecord{L"spj", L"水平筋", L"B10@200", false, L"0"});
    project->addDefaultParm(301, DefaultParmRecord{L"sxj", L"竖向筋", L"B12@200", false, L"0"});
    const AcDbObjectId wall = qiangAt({0, 0, 0}, {6000, 0, 0});
    std::unique_ptr<NDataModelDataSet> set(CTessarelOpExport::GetQiangGjInfoDataSet(wall));
    ASSERT_TRUE(set);
    EXPECT_EQ(valueOf(set.get(), L"spj"), L"B10@200");
    set->SetAsString(Field::parmvalue, 1, L"B12@150");
    // The changed set is a clone, so the new value reaches the wall only through this call; the
    // set fetched afterwards shows that it was stored.
    ASSERT_TRUE(CQiangCmds::SetQiangGjData(wall, set.get(), 1));
    std::unique_ptr<NDataModelDataSet> stored(CTessarelOpExport::GetQiangGjInfoDataSet(wall));
    ASSERT_TRUE(stored);
    EXPECT_EQ(valueOf(stored.get(), L"spj"), L"B12@150");
    EXPECT_EQ(CTessarelOpExport::GetQiangGjInfoDataSet(AcDbObjectId()), nullptr);
}

TEST_F(TessarelOpExportWallTest, AnalyseQTJJZZ_ALineStartingInAColumnHasNoFreeEndBeforeIt)
{
    const int masonry = component(304);
    const AcDbObjectId masonryWall = wall(masonry, {0, 0, 0}, {6000, 0, 0});
    AcDbObjectIdArray columns;
    // The first column stands on the start of the line and the second at its middle, while nothing
    // stands at x = 6000.
    columns.append(zhu(0, 0));
    columns.append(zhu(3000, 0));
    CArray<CQTJJZZ, CQTJJZZ&> ends;
    const CGeBorder line({0, 0, 0}, {6000, 0, 0}, 0.0, masonryWall);
    ASSERT_EQ(CTessarelOpExport::AnalyseQTJJZZ(line, columns, AcDbObjectIdArray(), ends), 1);
    // Two columns and one free end, in order along the line. Had the start counted as free as
    // well, there would be four entries.
    ASSERT_EQ(ends.GetSize(), 3);
    EXPECT_EQ(ends[0].m_nType, 1);
    EXPECT_EQ(ends[0].m_id, columns[0]);
    EXPECT_EQ(ends[1].m_id, columns[1]);
    EXPECT_EQ(ends[2].m_nType, 0);
    EXPECT_TRUE(ends[2].m_pt.isEqualTo(AcGePoint3d(6000, 0, 0)));

    // No candidate: nothing appended.
    EXPECT_EQ(CTessarelOpExport::AnalyseQTJJZZ(line, AcDbObjectIdArray(), AcDbObjectIdArray(), ends), 0);
    // The three entries of the first call are still there, so a call without candidates does not
    // clear the array either.
    EXPECT_EQ(ends.GetSize(), 3);
}

TEST_F(TessarelOpExportWallTest, GetHW_TheBeamWebHeight)
{
    const AcDbObjectId beamId = beam(liang, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)}, 600)[0];
    const CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectIdArray slabs;
    // The slab covers the whole length of the beam and 1000 to each side of it. Its thickness of
    // 120 comes off the beam's 600, which leaves 480.
    slabs.append(builder->addSlab(component(401, {{L"", L"hd", L"120"}}),
                                  {{{0, -1000, 0}}, {{6000, -1000, 0}}, {{6000, 1000, 0}}, {{0, 1000, 0}}}));
    // The entry point is compared with the function behind it, and the figure is then fixed
    // separately, so that both going wrong together would still be noticed.
    const int expected = GetBeamWebHeight(slabs, AcDbObjectIdArray(), border, beamId);
    EXPECT_EQ(CTessarelOpExport::GetHW(slabs, AcDbObjectIdArray(), border, beamId), expected);
    EXPECT_EQ(expected, 480);
    // With no slab there is nothing to take off, so the full 600 remains; a null beam gives 0 even
    // with slabs present.
    EXPECT_EQ(CTessarelOpExport::GetHW(AcDbObjectIdArray(), AcDbObjectIdArray(), border, beamId), 600);
    EXPECT_EQ(CTessarelOpExport::GetHW(slabs, slabs, border, AcDbObjectId()), 0);
}

// A vertex of an outline with the bulge of the edge leaving it.
struct Edge {
    double x, y, bulge;
};

TEST(TessarelOpExportGeometry, DistPtCentToBorder_TheLongestArcCentredAtThePoint)
{
    // tan(a / 4) for an arc of a degrees.
    auto bulgeOf = [](double degrees) { return std::tan(degrees / 4 * std::numbers::pi / 180); };
    // Where an arc of radius 4000 from (0, 4000) is as long as a quarter of radius 3000 ends.
    const double end = std::numbers::pi / 2 + 3000.0 / 4000.0 * std::numbers::pi / 2;
    const double cornerX = 4000 * std::cos(end), cornerY = 4000 * std::sin(end);
    struct Case {
        const char* what;
        std::vector<Edge> edges;
        AcGePoint3d pt;
        int answer;
        double dist;
    };
    // A quarter of radius 3000 is about 4712 long and one of radius 4000 about 6283, so the second
    // wins. Cut to 67.5 degrees it is also 4712, and the tie goes to the earlier arc. In the last
    // case a centre 0.5 off no longer counts.
    const Case cases[] = {
        {"a rectangle", {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}}, {3000, 2000, 0}, 0, -1},
        {"one arc of radius 5000", {{5000, 0, bulgeOf(180)}, {-5000, 0, 0}}, {0, 0, 0}, 1, 5000},
        {"arcs of 3000 and 4000: the longer",
         {{3000, 0, bulgeOf(90)}, {0, 3000, 0}, {0, 4000, bulgeOf(90)}, {-4000, 0, 0}, {-4000, -5000, 0},
          {3000, -5000, 0}},
         {0, 0, 0},
         1,
         4000},
        {"equally long arcs: the first",
         {{3000, 0, bulgeOf(90)}, {0, 3000, 0}, {0, 4000, bulgeOf(67.5)}, {cornerX, cornerY, 0}, {-4000, -5000, 0},
          {3000, -5000, 0}},
         {0, 0, 0},
         1,
         3000},
        {"the centre 0.5 away", {{5000, 0, bulgeOf(180)}, {-5000, 0, 0}}, {0, 0.5, 0}, 0, -1},
    };
    for (const Case& c : cases) {
        AcDbPolyline outline;
        for (unsigned i = 0; i < c.edges.size(); ++i)
            outline.addVertexAt(i, AcGePoint2d(c.edges[i].x, c.edges[i].y), c.edges[i].bulge);
        // Closing adds the edge from the last vertex to the first. The half circle with its two
        // vertices gets its straight side this way.
        outline.setClosed(true);
        // Starts at -1, a value no distance can have, so cases without an answer also show that
        // the output was left alone.
        double dist = -1;
        EXPECT_EQ(CTessarelOpExport::GetDistPtCentToBorder(c.pt, &outline, dist), c.answer) << c.what;
        EXPECT_NEAR(dist, c.dist, 1e-6) << c.what;
    }
    double dist = -1;
    EXPECT_EQ(CTessarelOpExport::GetDistPtCentToBorder(AcGePoint3d::kOrigin, nullptr, dist), 0);
    AcDbPolyline empty;
    EXPECT_EQ(CTessarelOpExport::GetDistPtCentToBorder(AcGePoint3d::kOrigin, &empty, dist), 0);
    // Neither the null outline nor the one without vertices may write to the distance.
    EXPECT_EQ(dist, -1);
}

} // namespace
