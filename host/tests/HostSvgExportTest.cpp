// The SVG export draws every arc where the drawing has it: the midpoint of each SVG arc, worked
// out from the path's own flags, is the model's arc midpoint.
#include "HostProject.h"

#include <gtest/gtest.h>

#include "cad/AcDbArc.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbPolyline.h"
#include "win32/Utf8.h"

#include <cmath>
#include <regex>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Pt {
    double x, y;
};

// The midpoint of an SVG arc "x1,y1 A r,r 0 large,sweep x2,y2", found through the arc's
// centre as an SVG reader finds it, in model coordinates (y up again).
Pt svgArcMidpoint(Pt p1, double r, int large, int sweep, Pt p2)
{
    const double hx = (p1.x - p2.x) / 2, hy = (p1.y - p2.y) / 2;
    const double square = std::max(0.0, (r * r - hx * hx - hy * hy) / (hx * hx + hy * hy));
    const double factor = (large != sweep ? 1 : -1) * std::sqrt(square);
    const double cxp = factor * hy, cyp = -factor * hx;
    const double cx = cxp + (p1.x + p2.x) / 2, cy = cyp + (p1.y + p2.y) / 2;
    const double t1 = std::atan2((hy - cyp) / r, (hx - cxp) / r);
    double dt = std::atan2((-hy - cyp) / r, (-hx - cxp) / r) - t1;
    if (sweep == 0 && dt > 0)
        dt -= 2 * M_PI;
    if (sweep == 1 && dt < 0)
        dt += 2 * M_PI;
    return {cx + r * std::cos(t1 + dt / 2), -(cy + r * std::sin(t1 + dt / 2))};
}

// Every arc segment of every path of the SVG, as its midpoint.
std::vector<Pt> arcMidpoints(const std::string& svg)
{
    const std::string number = "(-?[0-9.e+-]+)";
    const std::regex arc(number + "," + number + " A" + number + "," + number + " 0 ([01]),([01]) " + number + "," +
                         number);
    std::vector<Pt> out;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), arc); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.push_back(svgArcMidpoint({std::stod(m[1]), std::stod(m[2])}, std::stod(m[3]), std::stoi(m[5]),
                                     std::stoi(m[6]), {std::stod(m[7]), std::stod(m[8])}));
    }
    return out;
}

// The midpoint of a bulged segment: on the chord's right for a positive (counter-clockwise) bulge.
Pt bulgeMidpoint(Pt a, Pt b, double bulge)
{
    return {(a.x + b.x) / 2 + bulge / 2 * (b.y - a.y), (a.y + b.y) / 2 - bulge / 2 * (b.x - a.x)};
}

} // namespace

TEST(HostRun, SvgExport_DrawsEachArcOnTheSideOfItsChordWhereTheDrawingHasIt)
{
    ScratchDir dir("svg-arcs");
    const fs::path project = dir.path() / "project";
    const char* description = R"({ "floors": [ { "name": "首层", "storeyHeight": 3600 } ], "components": [] })";
    ASSERT_TRUE(buildProject(dir.write("floor.json", description), project));

    struct Segment {
        Pt a, b;
        double bulge;
    };
    const Segment segments[] = {{{0, 0}, {2000, 0}, 1.0},     {{0, 3000}, {2000, 3000}, -1.0},
                                {{0, 6000}, {2000, 6000}, 0.5}, {{0, 9000}, {2000, 9000}, -0.5},
                                {{0, 12000}, {0, 14000}, 1.0}};
    std::vector<Pt> want;
    {
        AcDbDatabase db;
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        for (const Segment& s : segments) {
            auto* poly = new AcDbPolyline;
            poly->addVertexAt(0, AcGePoint2d(s.a.x, s.a.y), s.bulge);
            poly->addVertexAt(1, AcGePoint2d(s.b.x, s.b.y));
            AcDbObjectId id;
            ASSERT_EQ(space->appendAcDbEntity(id, poly), Acad::eOk);
            poly->close();
            want.push_back(bulgeMidpoint(s.a, s.b, s.bulge));
        }
        // A quarter arc counter-clockwise from 0 degrees, and one whose normal points down (it
        // runs clockwise as seen from above).
        for (double z : {1.0, -1.0}) {
            const AcGePoint3d centre(5000, z > 0 ? 0 : 5000, 0);
            auto* arc = new AcDbArc(centre, AcGeVector3d(0, 0, z), 1000, 0, M_PI / 2);
            AcGePoint3d mid;
            AcDbObjectId id;
            ASSERT_EQ(space->appendAcDbEntity(id, arc), Acad::eOk);
            double start = 0, end = 0;
            arc->getStartParam(start);
            arc->getEndParam(end);
            arc->getPointAtParam((start + end) / 2, mid);
            arc->close();
            want.push_back({mid.x, mid.y});
        }
        space->close();
        ASSERT_EQ(db.saveAs(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    }
    const auto [run, text] = runWithSvg(dir, project, "empty.scr", "");
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<Pt> got = arcMidpoints(text);
    ASSERT_EQ(got.size(), want.size()) << text;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1.0) << "arc " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1.0) << "arc " << i;
    }
}
