// A piece's area is what the polyline the piece gives answers, to the bit: pieces of the
// layering check, rectangles and polygons either way round, far from the origin, tiny, with
// borders that do not chain, with bulges, and none.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbPolyline.h"
#include "mfc/CArray.h"
#include "slab/CheckBanJinOverSCSX_PieceArea.h"
#include "suite/geometry/AreaOprFast.h"

namespace {

// Compares banjinpieces::PolylineArea with the area of the polyline that GetPoly fills, by the bit
// patterns of the two doubles. Comparing patterns catches a difference in the last place, and also
// 0.0 against -0.0, which == takes as equal. The pieces are gathered into one list first, from
// corners, from borders set by hand, from the analysis of overlapping outlines and from random
// polygons, and a single loop then compares them all.
std::uint64_t Bits(double v)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The area as first asked: the piece's polyline, then its area.
double PolylineAreaAsFirstAsked(const CGeArea& piece)
{
    AcDbPolyline poly;
    piece.GetPoly(poly);
    double area = 0.0;
    poly.getArea(area);
    return area;
}

struct Corner {
    double x, y, bulge = 0.0;
};

// Sets the borders directly, without a polyline in between, and keeps the corners' direction. An
// arc's bulge goes with the border that starts at its corner.
CGeArea AreaOf(const std::vector<Corner>& corners, double z = 0.0)
{
    CArray<CGeBorder> borders;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& a = corners[i];
        // The remainder closes the outline: of four corners, the last is joined to corner 0.
        const Corner& b = corners[(i + 1) % corners.size()];
        borders.Add(CGeBorder(AcGePoint3d(a.x, a.y, z), AcGePoint3d(b.x, b.y, z), a.bulge));
    }
    CGeArea area;
    area.Set(borders);
    return area;
}

TEST(CheckBanJinOverSCSXPieceArea, IsThePolylinesAreaToTheBit)
{
    struct Case {
        std::string name;
        CGeArea piece;
    };
    std::vector<Case> cases = {
        {"no borders", CGeArea()},
        {"a slab", AreaOf({{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}})},
        {"the same clockwise", AreaOf({{0, 0}, {0, 6000}, {6000, 6000}, {6000, 0}})},
        {"just the least counted", AreaOf({{0, 0}, {600, 0}, {600, 500}, {0, 500}})},
        {"a hair under it", AreaOf({{0, 0}, {600, 0}, {600, std::nextafter(500.0, 0.0)}, {0, 500}})},
        {"far from the origin", AreaOf({{2.4e5 + 0.1, 1.7e5 + 0.3}, {2.4e5 + 6000.7, 1.7e5}, {2.4e5 + 6000, 1.7e5 + 5999.9},
                                        {2.4e5, 1.7e5 + 6000.2}})},
        {"a triangle of thirds", AreaOf({{0, 0}, {1000.0 / 3, 0}, {0, 2000.0 / 3}})},
        {"an L", AreaOf({{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}})},
        {"a sliver", AreaOf({{0, 0}, {1e-7, 0}, {0, 1e-7}})},
        {"at a level", AreaOf({{0, 0}, {600, 0}, {600, 500}, {0, 500}}, 3000.0)},
        {"a bulge", AreaOf({{0, 0}, {6000, 0, 0.3}, {6000, 6000}, {0, 6000}})},
        {"a bulge below the straight limit", AreaOf({{0, 0}, {6000, 0, 1e-13}, {6000, 6000}, {0, 6000}})},
    };
    // Borders that do not chain: the polyline takes each border's start.
    {
        CArray<CGeBorder> borders;
        // The gaps make the choice of points visible: the borders' starts span a triangle of
        // 500375.0625, their ends one of 500000.
        borders.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
        borders.Add(CGeBorder(AcGePoint3d(1000.5, 0, 0), AcGePoint3d(1000, 1000, 0)));
        borders.Add(CGeBorder(AcGePoint3d(1000, 1000.25, 0), AcGePoint3d(0, 1000, 0)));
        CGeArea apart;
        apart.Set(borders);
        cases.push_back({"borders that do not chain", apart});
    }
    // The pieces a check weighs: those of overlapping slabs and bars.
    {
        // Made at full size at once, because the list below keeps pointers to the elements and a
        // growing vector would move them.
        std::vector<AcDbPolyline> outlines(4);
        // Each row is the lower left corner, then the upper right; the outlines overlap in part,
        // so the analysis has to cut them into pieces.
        const double rects[4][4] = {{0, 0, 6000, 6000}, {3000, 1000, 9000, 4000}, {1000, 2500, 2500, 9000}, {-500, -500, 500.5, 700}};
        AcArray<AcDbPolyline*> list;
        for (int i = 0; i < 4; ++i) {
            const double* r = rects[i];
            outlines[i].addVertexAt(0, AcGePoint2d(r[0], r[1]));
            outlines[i].addVertexAt(1, AcGePoint2d(r[2], r[1]));
            outlines[i].addVertexAt(2, AcGePoint2d(r[2], r[3]));
            outlines[i].addVertexAt(3, AcGePoint2d(r[0], r[3]));
            outlines[i].setClosed(true);
            list.append(&outlines[i]);
        }
        CArray<CGeArea> pieces;
        ASSERT_EQ(CAreaOprFast::AnalyseAreas_Smallest(list, pieces), 1);
        for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
            cases.push_back({"piece " + std::to_string(i) + " of overlapping slabs", pieces[i]});
    }
    // The seed is fixed, but the standard leaves the distributions' method to the library, so the
    // polygons may differ between platforms.
    std::mt19937 random(51);
    std::uniform_real_distribution<double> at(-3e5, 3e5), near(-4000.0, 4000.0);
    std::uniform_int_distribution<int> corners(3, 12);
    for (int round = 0; round < 300; ++round) {
        std::vector<Corner> polygon;
        // The centre lies up to 3e5 from the origin on each axis and the corners within 4000 of
        // it, so products of coordinates can far exceed the area and a different order of summing
        // would show in the last bits.
        const double cx = at(random), cy = at(random);
        // The number of corners, 3 to 12, is drawn once when the loop starts. The corners come in
        // no order around the centre, so sides may cross and the polygon may run either way.
        for (int k = corners(random); k > 0; --k)
            polygon.push_back({cx + near(random), cy + near(random)});
        cases.push_back({"random polygon " + std::to_string(round), AreaOf(polygon)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Bits(banjinpieces::PolylineArea(c.piece)), Bits(PolylineAreaAsFirstAsked(c.piece)));
    }
}

} // namespace
