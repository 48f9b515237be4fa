// A wall line's support points, each new one taking the place of the first kept point that stands
// for the same support when its outline is larger: the same points and ids, in the same order, as
// the scan over the kept list that compares a new point with every kept one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "cad/AcGePoint3dArray.h"
#include "wall_column/LineSupportPoints.h"
#include "wall_column/QiangPlacementRun.h"

namespace {

using tessarel::wall_column::LineSupportPoints;

// A support point found on the line and the size of its column's outline.
struct Found {
    AcGePoint3d pt;
    double area = 0.0;
};

// The same result shape for both ways of keeping points, so the test can compare them field by
// field. pts and ids run in parallel, while standIns has one entry per found point, dropped ones
// included.
struct Kept {
    AcGePoint3dArray pts;
    AcArray<AcDbObjectId> ids;
    std::vector<AcDbObjectId> standIns; // for each found point, the id of the kept one standing for it (null: none)
};

// The rule as the placement first kept the points: a scan over the kept list for the first that
// stands for the same support.
Kept byScan(const std::vector<Found>& found, const std::vector<AcDbObjectId>& ids)
{
    Kept k;
    // Parallel to k.pts and k.ids: entries are erased and appended together with theirs, so one
    // index serves all three.
    std::vector<double> areas;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const AcGePoint3d& pt = found[i].pt;
        int near = -1;
        for (int j = 0; j < k.pts.length() && near < 0; ++j)
            if (tessarel::wall_column::SameSupportPoint(k.pts[j], pt))
                near = j;
        // Taken before the removal below, which shifts the indices. A point that takes over still
        // records the id it displaces.
        k.standIns.push_back(near >= 0 ? k.ids[near] : AcDbObjectId());
        if (near >= 0) {
            if (found[i].area <= areas[static_cast<std::size_t>(near)])
                continue;
            k.pts.removeAt(near);
            k.ids.removeAt(near);
            areas.erase(areas.begin() + near);
        }
        // A replacement goes to the end, not into the slot it freed, so a takeover changes the
        // order of the kept points and with it which one a later scan meets first.
        k.pts.append(pt);
        k.ids.append(ids[i]);
        areas.push_back(found[i].area);
    }
    return k;
}

// Takes the same steps as byScan with LineSupportPoints doing the search; axis is the coordinate
// the points are filed by, 0 for x and 1 for y.
Kept byLineSupportPoints(const std::vector<Found>& found, const std::vector<AcDbObjectId>& ids, int axis)
{
    Kept k;
    LineSupportPoints points(axis);
    // Grows with each add and is not shortened by a remove, so firstSame must answer the place
    // given at adding, not the position among the points still kept. With areas 5, 6 and 7 each
    // replacing the last, the places are 0, 1 and 2.
    std::vector<double> areaAt; // by the place of the point when added
    for (std::size_t i = 0; i < found.size(); ++i) {
        const int near = points.firstSame(found[i].pt);
        k.standIns.push_back(near >= 0 ? points.idAt(near) : AcDbObjectId());
        if (near >= 0) {
            if (found[i].area <= areaAt[static_cast<std::size_t>(near)])
                continue;
            points.remove(near);
        }
        points.add(found[i].pt, ids[i]);
        areaAt.push_back(found[i].area);
    }
    points.appendTo(k.pts, k.ids);
    return k;
}

std::vector<AcDbObjectId> idsIn(AcDbDatabase& db, std::size_t n)
{
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite));
    std::vector<AcDbObjectId> ids;
    for (std::size_t i = 0; i < n; ++i) {
        AcDbObjectId id;
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        EXPECT_EQ(Acad::eOk, space->appendAcDbEntity(id, line));
        line->close();
        ids.push_back(id);
    }
    space->close();
    return ids;
}

// Compares bits because == would call -0.0 and 0.0 equal and a NaN different from itself; the
// cases hold both.
bool sameBits(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
           std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

struct Case {
    std::string name;
    std::vector<Found> found;
};

std::vector<Case> cases()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double below = std::nextafter(100.0, 0.0);
    std::vector<Case> c;
    {
        Case line{"a line of bays with columns doubled at some nodes and one in each bay's middle", {}};
        for (int i = 0; i <= 12; ++i) {
            line.found.push_back({{i * 6000.0, 0, 0}, 250000});
            // At i = 9 the node at 54000 (250000) gives way to 54010 (359991), and then 53940, 70
            // away with area 100, is dropped.
            if (i % 3 == 0)
                line.found.push_back({{i * 6000.0 + 10, 0, 0}, 360000.0 - i});
            if (i % 4 == 1)
                line.found.push_back({{i * 6000.0 - 60, 0, 0}, 100});
            line.found.push_back({{i * 6000.0 + 3000, 0, 0}, 57600});
        }
        c.push_back(line);
    }
    {
        Case up{"the same along y, at one x", {}};
        for (const Found& f : c[0].found)
            up.found.push_back({{500, f.pt.x, 0}, f.area});
        c.push_back(up);
    }
    c.push_back({"a hundred apart is another support, just under is the same",
                 {{{0, 0, 0}, 1}, {{100, 0, 0}, 2}, {{100 + below, 0, 0}, 3}, {{0, below, 0}, 4}, {{0, 0, 100}, 5}}});
    // 60 has the smaller outline and is dropped for 0, so 120 finds no kept point within a hundred
    // and is added; 180 is then dropped for 120. Kept are 0 and 120.
    c.push_back({"a chain: the third is near the second only",
                 {{{0, 0, 0}, 5}, {{60, 0, 0}, 4}, {{120, 0, 0}, 9}, {{180, 0, 0}, 1}}});
    c.push_back({"equal outlines keep the first, larger ones take its place",
                 {{{0, 0, 0}, 5}, {{1, 0, 0}, 5}, {{2, 0, 0}, 6}, {{3, 0, 0}, 6}, {{4, 0, 0}, 7}}});
    c.push_back({"apart along the filed axis but near off it, and the other way",
                 {{{0, 0, 0}, 1}, {{0, 99, 0}, 2}, {{99, 0, 0}, 3}, {{50, 50, 0}, 4}, {{0, 199, 0}, 5}}});
    c.push_back({"signed zeros and points at the origin",
                 {{{-0.0, -0.0, 0}, 1}, {{0.0, 0.0, 0}, 2}, {{-0.0, 0.0, -0.0}, 1}, {{1e-300, 0, 0}, 3}}});
    // inf - inf is NaN and ordered comparisons with NaN are false, so even two points at the same
    // infinite coordinate need not count as near.
    c.push_back({"coordinates that are no number or infinite, with plain points",
                 {{{nan, 0, 0}, 1}, {{0, 0, 0}, 2}, {{nan, 0, 0}, 3}, {{inf, 0, 0}, 4}, {{inf, 0, 0}, 5},
                  {{-inf, 0, 0}, 6}, {{0, nan, 0}, 7}, {{50, 0, 0}, 8}, {{0, 0, inf}, 9}}});
    c.push_back({"far out, where a hundred is below the coordinates' rounding",
                 {{{1e13, 0, 0}, 1}, {{1e13 + 50, 0, 0}, 2}, {{-1e13, 0, 0}, 3}, {{1e300, 0, 0}, 4},
                  {{1e300, 0, 0}, 5}, {{std::nextafter(1e300, 2e300), 0, 0}, 6}, {{1e12 - 60, 0, 0}, 7},
                  {{1e12 + 20, 0, 0}, 8}, {{1e12 - 10, 0, 0}, 9}}});
    {
        // The offsets reach at most 54 by 32, so all 60 points are one support. Areas climb from 0
        // to 10 over the first eleven and none later is larger, which leaves the point of i = 10
        // at (27, 0).
        Case crowd{"a crowd of points at one support, growing outlines", {}};
        for (int i = 0; i < 60; ++i)
            crowd.found.push_back({{(i % 7) * 9.0, (i % 5) * 8.0, 0}, static_cast<double>(i % 11)});
        c.push_back(crowd);
    }
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        // The band is wider than a hundred across, so points level along it can still be separate
        // supports. Areas are floored below to whole numbers, which makes ties frequent.
        std::uniform_real_distribution<double> along(0, 20000), across(-150, 150), area(0, 10);
        Case r{"random points along a band, seed " + std::to_string(seed), {}};
        for (int i = 0; i < 400; ++i)
            r.found.push_back({{along(random), across(random), 0}, std::floor(area(random))});
        c.push_back(r);
    }
    return c;
}

TEST(LineSupportPoints, KeepsThePointsAndIdsTheScanOverTheKeptListKeeps)
{
    AcDbDatabase db(true);
    for (const Case& c : cases()) {
        const std::vector<AcDbObjectId> ids = idsIn(db, c.found.size());
        const Kept expected = byScan(c.found, ids);
        for (int axis : {0, 1}) {
            SCOPED_TRACE(c.name + (axis == 0 ? ", filed by x" : ", filed by y"));
            const Kept got = byLineSupportPoints(c.found, ids, axis);
            ASSERT_EQ(got.pts.length(), expected.pts.length());
            ASSERT_EQ(got.ids.length(), expected.ids.length());
            for (int i = 0; i < expected.pts.length(); ++i) {
                EXPECT_TRUE(sameBits(got.pts[i], expected.pts[i])) << "point " << i;
                EXPECT_EQ(got.ids[i], expected.ids[i]) << "id " << i;
            }
            EXPECT_EQ(got.standIns, expected.standIns);
        }
    }
}

} // namespace
