// PtInBound: the answer of the cached outline with its box test matches the area built from the
// object's outline for every point, and follows a member that moves; PtInOwnBound answers as a
// prepared outline of the boundary a plain operation gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KernelFloor.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"

namespace {

// The answer built afresh from the outline for each point.
int builtAnswer(AcDbObjectId id, const AcGePoint3d& pt, double tol)
{
    CGeArea area;
    if (!SLPubFun::GetBound(id, area))
        return -1;
    return area.IsPtOut(pt, tol) ? 0 : 1;
}

class PtInBoundTest : public ::testing::Test {
protected:
    kerneltest::Floor floor;
};

TEST_F(PtInBoundTest, MatchesTheBuiltAreaInsideOnAndAroundTheOutline)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});        // y -150 .. 150
    const AcDbObjectId arc = floor.beam({0, 2000, 0}, {4000, 2000, 0}, 300, 0.5);
    const AcDbObjectId column = floor.column({8000, 0, 0}, 250);         // 7750 .. 8250
    struct Case {
        const char* name;
        AcGePoint3d pt;
        double tol;
        int in;
    } cases[] = {
        {"inside", {3000, 0, 0}, 1e-6, 1},
        {"on a side", {3000, 150, 0}, 1e-6, 1},
        {"on a corner", {6000, -150, 0}, 1e-6, 1},
        {"just outside", {3000, 150.01, 0}, 1e-6, 0},
        {"outside within the tolerance", {3000, 154, 0}, 5, 1},
        {"outside beyond the tolerance", {3000, 156, 0}, 5, 0},
        {"beyond the box along the axis", {6000.5, 0, 0}, 1e-6, 0},
        {"far away", {-50000, 90000, 0}, 1e-6, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SLPubFun::PtInBound(beam, c.pt, c.tol), c.in) << c.name;
        EXPECT_EQ(SLPubFun::PtInBound(beam, c.pt, c.tol), builtAnswer(beam, c.pt, c.tol)) << c.name;
    }
    // An arc's bulge reaches beyond its ends, and a column's outline is its own polygon.
    for (const AcGePoint3d& pt : {AcGePoint3d(2000, 1000, 0), AcGePoint3d(2000, 950, 0), AcGePoint3d(2000, 2000, 0),
                                  AcGePoint3d(-10, 2000, 0)}) {
        EXPECT_EQ(SLPubFun::PtInBound(arc, pt), builtAnswer(arc, pt, 1e-6)) << pt.y;
    }
    for (const AcGePoint3d& pt : {AcGePoint3d(8000, 0, 0), AcGePoint3d(8250, 250, 0), AcGePoint3d(8251, 0, 0)})
        EXPECT_EQ(SLPubFun::PtInBound(column, pt), builtAnswer(column, pt, 1e-6)) << pt.x;
    EXPECT_EQ(SLPubFun::PtInBound(column, {8250, 250, 0}), 1);
}

TEST_F(PtInBoundTest, FollowsAMovedMemberAndAnswersNoneWithoutAnOutline)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    ASSERT_EQ(SLPubFun::PtInBound(beam, {3000, 0, 0}), 1);
    ASSERT_TRUE(kerneltest::openedWrite<CKvAcLiang>(
        beam, [](CKvAcLiang& b) { b.SetBorder(CGeBorder({0, 5000, 0}, {6000, 5000, 0}, 0.0)); }));
    EXPECT_EQ(SLPubFun::PtInBound(beam, {3000, 0, 0}), 0);
    EXPECT_EQ(SLPubFun::PtInBound(beam, {3000, 5000, 0}), 1);

    const AcDbObjectId line = floor.append(new AcDbLine({0, 0, 0}, {100, 0, 0}));
    EXPECT_EQ(SLPubFun::PtInBound(line, {50, 0, 0}), -1);
    EXPECT_EQ(builtAnswer(line, {50, 0, 0}, 1e-6), -1);
}

// Several points asked at once answer as each asked alone: for kept and built outlines, straight,
// round and raised members, a column, one that moved since it was kept and one without an outline;
// a shorter list of answers takes the first points only.
TEST_F(PtInBoundTest, PointsAtOnce_AnswerAsEachAlone)
{
    kerneltest::ClassOp op(CKvAcEntity::desc());
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId members[] = {beam, floor.beam({0, 2000, 0}, {4000, 2000, 0}, 300, 0.5),
                                    floor.beam({0, 4000, 3000}, {6000, 4000, 3000}), floor.column({8000, 0, 0}, 250),
                                    floor.append(new AcDbLine({0, 0, 0}, {100, 0, 0}))};
    const std::vector<AcGePoint3d> pts = {{0, 0, 0},     {6000, 150, 0},  {3000, 150.5, 0}, {2000, 1000, 0},
                                          {8250, 250, 0}, {8251, 0, 0},   {50, 0, 0},       {3000, 4000, 0},
                                          {0, 150, 0},    {-1e-7, 0, 0}};
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            ASSERT_TRUE(kerneltest::openedWrite<CKvAcLiang>(
                beam, [](CKvAcLiang& b) { b.SetBorder(CGeBorder({0, 150, 0}, {6000, 150, 0}, 0.0)); }));
        }
        for (const AcDbObjectId id : members)
            for (double tol : {0.0, 1e-6, 0.5}) {
                std::vector<int> in(pts.size(), 7);
                SLPubFun::PtInBound(id, pts, in, tol);
                for (std::size_t i = 0; i < pts.size(); ++i)
                    EXPECT_EQ(in[i], SLPubFun::PtInBound(id, pts[i], tol)) << i << " tol " << tol << " round " << round;
                std::vector<int> fewer(3, 7);
                SLPubFun::PtInBound(id, pts, fewer, tol);
                EXPECT_EQ(fewer, std::vector<int>(in.begin(), in.begin() + 3));
            }
    }
}

// The area of GetBoundArea, kept or built, is GetBound's to the last border: for straight and
// round outlines, one raised off the plane, one that moved since it was kept, and none at all.
TEST_F(PtInBoundTest, BoundArea_IsTheAreaGetBoundGives)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId arc = floor.beam({0, 2000, 0}, {4000, 2000, 0}, 300, 0.5);
    const AcDbObjectId raised = floor.beam({0, 4000, 3000}, {6000, 4000, 3000});
    const AcDbObjectId column = floor.column({8000, 0, 0}, 250);
    const AcDbObjectId line = floor.append(new AcDbLine({0, 0, 0}, {100, 0, 0}));
    auto sameBorders = [](const CGeArea& kept, const CGeArea& built, const char* name) {
        ASSERT_EQ(kept.GetBorderCount(), built.GetBorderCount()) << name;
        for (int i = 0; i < kept.GetBorderCount(); ++i) {
            const CGeBorder a = kept.GetBorder(i), b = built.GetBorder(i);
            EXPECT_TRUE(a.GetPointBegin() == b.GetPointBegin() && a.GetPointEnd() == b.GetPointEnd() &&
                        a.GetBulge() == b.GetBulge())
                << name << " border " << i;
        }
    };
    // Copied out and read in place alike.
    auto sameAsBuilt = [&](AcDbObjectId id, const char* name) {
        CGeArea kept, built, scratch;
        const int has = SLPubFun::GetBoundArea(id, kept);
        ASSERT_EQ(has, SLPubFun::GetBound(id, built)) << name;
        sameBorders(kept, built, name);
        const CGeArea* inPlace = SLPubFun::BoundAreaOf(id, scratch);
        ASSERT_EQ(has != 0, inPlace != nullptr) << name;
        if (inPlace)
            sameBorders(*inPlace, built, name);
    };
    const struct {
        const char* name;
        AcDbObjectId id;
    } members[] = {{"beam", beam}, {"arc beam", arc}, {"raised beam", raised}, {"column", column}, {"line", line}};
    for (int round = 0; round < 2; ++round) // built, then kept
        for (const auto& m : members) {
            sameAsBuilt(m.id, m.name);
            SLPubFun::PtInBound(m.id, {0, 0, 0});
        }
    ASSERT_TRUE(kerneltest::openedWrite<CKvAcLiang>(
        beam, [](CKvAcLiang& b) { b.SetBorder(CGeBorder({0, 5000, 0}, {6000, 5000, 0}, 0.0)); }));
    sameAsBuilt(beam, "moved beam");
    CGeArea none;
    EXPECT_EQ(SLPubFun::GetBoundArea(line, none), 0);
}

// A plain operation gives a member's own outline: the kept outline answers every point as the
// prepared outline of that boundary does, for straight, round, raised and moved members.
TEST_F(PtInBoundTest, OwnBound_AnswersAsThePreparedOutlineOfTheOperationsBoundary)
{
    kerneltest::ClassOp op(CKvAcEntity::desc());
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId slanted = floor.beam({1e5, 2e5, 0}, {1e5 + 3000, 2e5 + 4000, 0}, 250);
    const AcDbObjectId arc = floor.beam({0, 2000, 0}, {4000, 2000, 0}, 300, 0.5);
    const AcDbObjectId raised = floor.beam({0, 4000, 3000}, {6000, 4000, 3000});
    const AcDbObjectId column = floor.column({8000, 0, 0}, 250);
    const AcDbObjectId line = floor.append(new AcDbLine({0, 0, 0}, {100, 0, 0}));
    std::vector<AcGePoint3d> pts;
    for (const AcGePoint3d& at : {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 150, 0), AcGePoint3d(3000, -150, 0),
                                  AcGePoint3d(8250, 250, 0), AcGePoint3d(2000, 1000, 0), AcGePoint3d(0, 4150, 0),
                                  AcGePoint3d(1e5 + 1500, 2e5 + 2000, 0), AcGePoint3d(1e5 + 3100, 2e5 + 3925, 0)})
        for (double d : {0.0, 1e-7, 1e-6, 2e-6, 0.5, 200.0})
            for (const AcGeVector3d& v : {AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(0.6, 0.8, 0)})
                pts.push_back(at + v * d);
    auto prepared = [&](AcDbObjectId id, const AcGePoint3d& pt) {
        AcDbPolyline poly;
        if (!op.GetBoundary(id, poly))
            return 0;
        return CKVPreparedOutline(poly).IsPtIn(pt);
    };
    const struct {
        const char* name;
        AcDbObjectId id;
    } members[] = {{"beam", beam}, {"slanted beam", slanted}, {"arc beam", arc}, {"raised beam", raised}, {"column", column}};
    int in = 0, out = 0;
    for (int round = 0; round < 2; ++round) {
        if (round == 1) { // moved since it was kept
            ASSERT_TRUE(kerneltest::openedWrite<CKvAcLiang>(
                beam, [](CKvAcLiang& b) { b.SetBorder(CGeBorder({0, 150, 0}, {6000, 150, 0}, 0.0)); }));
        }
        for (const auto& m : members)
            for (const AcGePoint3d& pt : pts) {
                const int own = SLPubFun::PtInOwnBound(m.id, pt, 1e-6);
                ASSERT_GE(own, 0) << m.name;
                EXPECT_EQ(own, prepared(m.id, pt)) << m.name << " at " << pt.x << ", " << pt.y << " round " << round;
                ++(own ? in : out);
            }
    }
    EXPECT_GT(in, 100);
    EXPECT_GT(out, 100);
    EXPECT_EQ(SLPubFun::PtInOwnBound(line, {50, 0, 0}), -1) << "no own outline";
}

// A kept outline that is its box answers from the box: as the area built from GetBound does, for
// beams along x and y and a column near and far from the origin, at and across their sides and
// corners by units in the last place and by the tolerances.
TEST_F(PtInBoundTest, OwnBoundOfABox_AnswersAsTheBuiltAreaAtItsSides)
{
    kerneltest::ClassOp op(CKvAcEntity::desc());
    std::vector<AcDbObjectId> members;
    for (const AcGeVector3d& at : {AcGeVector3d(0, 0, 0), AcGeVector3d(-3e5, 7e4, 0), AcGeVector3d(1e8, 5e7, 0)}) {
        members.push_back(floor.beam(AcGePoint3d(0, 0, 0) + at, AcGePoint3d(6000, 0, 0) + at));
        members.push_back(floor.beam(AcGePoint3d(0, 1000, 0) + at, AcGePoint3d(0, 7000, 0) + at, 250));
        members.push_back(floor.column(AcGePoint3d(9000, 0, 0) + at, 250));
    }
    const double inf = std::numeric_limits<double>::infinity();
    int asked = 0;
    for (const AcDbObjectId id : members) {
        CGeArea built;
        ASSERT_EQ(SLPubFun::GetBound(id, built), 1);
        AcDbExtents box;
        ASSERT_EQ(built.getGeomExtents(box), Acad::eOk);
        const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
        for (double tol : {0.0, 1e-9, 1e-6, 0.5}) {
            std::vector<AcGePoint3d> pts;
            for (double along : {0.0, 0.5, 1.0}) {
                const double x = lo.x + along * (hi.x - lo.x), y = lo.y + along * (hi.y - lo.y);
                for (double side : {lo.y, hi.y})
                    for (int n : {0, 1, -1, 8, -8})
                        for (double f : {0.0, 0.5, 1.5}) {
                            double v = side;
                            for (int i = 0; i < std::abs(n); ++i)
                                v = std::nextafter(v, n > 0 ? inf : -inf);
                            pts.emplace_back(x, v + (n < 0 ? -f : f) * tol, 0);
                        }
                for (double side : {lo.x, hi.x})
                    for (double d : {0.0, -0.5 * tol, 0.5 * tol, -1.5 * tol, 1.5 * tol})
                        pts.emplace_back(side + d, y, 0);
            }
            for (const AcGePoint3d& pt : pts) {
                ++asked;
                const int own = SLPubFun::PtInOwnBound(id, pt, tol);
                ASSERT_GE(own, 0);
                EXPECT_EQ(own, builtAnswer(id, pt, tol)) << pt.x - lo.x << ", " << pt.y - lo.y << " tol " << tol;
            }
        }
    }
    EXPECT_GT(asked, 3000);
}

} // namespace
