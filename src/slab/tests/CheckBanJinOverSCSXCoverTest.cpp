// Whether a bar's region covers a piece: the answer by the boxes of rectangles along the axes
// is the one IsCover gives, on pieces inside, on the sides, just beyond them, with arcs, at
// another level and for regions that are no such rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "cad/AcDbPolyline.h"
#include "slab/CheckBanJinOverSCSX_Cover.h"

namespace {

// Makes areas from lists of vertices and asks each region twice whether it covers a piece, once
// through CGeArea::IsCover and once through banjincover::CoversPiece. The two must agree, and
// IsCover must also give the answer written in the table, since agreement alone would let both be
// wrong alike. Region and piece both pass through AreaOf, which lays a closed polyline and takes
// the area from it. A vertex's bulge bends the side that starts at it; zero leaves that side
// straight.
struct Vertex {
    double x, y, bulge = 0.0;
};

// Keeps the order of the vertices as given, which the clockwise region relies on.
CGeArea AreaOf(const std::vector<Vertex>& vertices, double z = 0.0)
{
    AcDbPolyline poly;
    for (const Vertex& v : vertices)
        poly.addVertexAt(poly.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    // Closing supplies the side from the last vertex back to the first, so the lists do not repeat
    // their first corner.
    poly.setClosed(true);
    poly.setElevation(z);
    CGeArea area;
    area.ResignFrom(poly);
    return area;
}

std::vector<Vertex> Rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(CheckBanJinOverSCSXCover, SameAnswerAsIsCover)
{
    const std::vector<Vertex> square = Rect(0, 0, 1000, 1000);
    struct Case {
        const char* name;
        // A bulge times half the side gives how far the arc stands out: on a side of 800, 0.2
        // reaches 80 beyond x = 900 and stays inside at 980, while 1.0 reaches 400 and ends at
        // 1300, outside.
        std::vector<Vertex> region, piece;
        // The corner rows fit a straight distance, not one per axis: 0.9 beyond both sides is
        // about 1.27 from the square's corner and fails a tolerance of 1, 0.5 beyond both is about
        // 0.71 and passes.
        double tol = 1.0;
        double pieceZ = 0.0;
        // Has no default of its own, so a row that stopped short of it would silently expect
        // false.
        bool covers;
    } cases[] = {
        {"the region itself", square, square, 1.0, 0.0, true},
        {"inside", square, Rect(100, 100, 900, 900), 1.0, 0.0, true},
        {"along two sides", square, Rect(0, 0, 500, 1000), 1.0, 0.0, true},
        {"0.5 beyond a side", square, Rect(100, 100, 1000.5, 900), 1.0, 0.0, true},
        {"2 beyond a side", square, Rect(100, 100, 1002, 900), 1.0, 0.0, false},
        {"a corner 0.9 beyond both sides", square, Rect(-0.9, -0.9, 500, 500), 1.0, 0.0, false},
        {"a corner 0.5 beyond both sides", square, Rect(-0.5, -0.5, 500, 500), 1.0, 0.0, true},
        {"with no tolerance, on the sides", square, Rect(0, 0, 1000, 500), 0.0, 0.0, true},
        {"with no tolerance, 0.5 beyond", square, Rect(0, 0, 1000.5, 500), 0.0, 0.0, false},
        {"equal outlines, a millionth allowed", square, square, 1e-6, 0.0, true},
        {"5e-7 beyond, a millionth allowed", square, Rect(0, 0, 1000 + 5e-7, 1000), 1e-6, 0.0, true},
        {"2e-6 beyond, a millionth allowed", square, Rect(0, 0, 1000 + 2e-6, 1000), 1e-6, 0.0, false},
        {"an arc side inside", square, {{100, 100}, {900, 100, 0.2}, {900, 900}, {100, 900}}, 1.0, 0.0, true},
        {"an arc side out beyond", square, {{100, 100}, {900, 100, 1.0}, {900, 900}, {100, 900}}, 1.0, 0.0, false},
        {"outside", square, Rect(2000, 0, 3000, 1000), 1.0, 0.0, false},
        {"clockwise region", {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}, Rect(100, 100, 900, 900), 1.0, 0.0, true},
        {"turned region", {{500, 0}, {1000, 500}, {500, 1000}, {0, 500}}, Rect(400, 400, 600, 600), 1.0, 0.0, true},
        {"turned region, box inside only", {{500, 0}, {1000, 500}, {500, 1000}, {0, 500}}, Rect(10, 10, 990, 990), 1.0, 0.0,
         false},
        {"L-shaped region, piece in its box only", {{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}},
         Rect(500, 500, 900, 900), 1.0, 0.0, false},
        {"a fifth vertex on a side", {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, Rect(100, 100, 900, 900), 1.0,
         0.0, true},
        {"round-sided region", {{0, 0}, {1000, 0, 1.0}, {1000, 1000}, {0, 1000}}, Rect(1100, 400, 1400, 600), 1.0, 0.0, true},
        {"piece at another level", square, Rect(100, 100, 900, 900), 1.0, 500.0, true},
        {"piece at another level on a side", square, Rect(0, 100, 900, 900), 1.0, 500.0, true},
    };
    for (const Case& c : cases) {
        // The region stays at level zero and only the piece is raised, so the rows at 500 show
        // that a difference in level does not count.
        const CGeArea region = AreaOf(c.region), piece = AreaOf(c.piece, c.pieceZ);
        const bool old = region.IsCover(piece, c.tol);
        EXPECT_EQ(banjincover::CoversPiece(region, piece, c.tol), old) << c.name;
        EXPECT_EQ(old, c.covers) << c.name;
    }
}

} // namespace
