// Lines, segments, arcs and planes: construction from bulges and three points, closest points,
// membership under a tolerance and intersections.
#include "cad/AcGeCircArc2d.h"
#include "cad/AcGeCircArc3d.h"
#include "cad/AcGeEllipArc3d.h"
#include "cad/AcGeLinearEnt2d.h"
#include "cad/AcGeLinearEnt3d.h"
#include "cad/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;

// Only the point tolerance changes; the vector tolerance keeps its default, so checks of direction
// are not loosened along with it.
AcGeTol pointTol(double d) {
  AcGeTol t;
  t.setEqualPoint(d);
  return t;
}

TEST(GeCircArc2d, FromTwoPointsAndBulge) {
  struct Case {
    const char *name;
    AcGePoint2d s, e;
    double bulge;
    AcGePoint2d centre;
    double radius, sweep;
    bool clockwise;
  };
  // A bulge is the tangent of a quarter of the sweep, so a quarter circle has tan(pi/8), about
  // 0.414, and a half circle has 1. The major arc uses the inverse, about 2.414 = tan(3pi/8), for
  // a sweep of 3pi/2; its chord of 10 then gives a radius of 5 / sin(3pi/4) = 5 * sqrt(2).
  const double b90 = std::tan(kPi / 8);
  const Case cases[] = {
      {"half circle ccw", {0, 0}, {10, 0}, 1.0, {5, 0}, 5, kPi, false},
      {"half circle cw", {0, 0}, {10, 0}, -1.0, {5, 0}, 5, kPi, true},
      {"quarter ccw", {10, 0}, {0, 10}, b90, {0, 0}, 10, kPi / 2, false},
      {"quarter cw", {0, 10}, {10, 0}, -b90, {0, 0}, 10, kPi / 2, true},
      {"major arc ccw",
       {0, 0},
       {10, 0},
       1.0 / b90,
       {5, -5},
       5 * std::sqrt(2.0),
       3 * kPi / 2,
       false},
  };
  for (const Case &c : cases) {
    AcGeCircArc2d arc(c.s, c.e, c.bulge);
    EXPECT_TRUE(arc.center().isEqualTo(c.centre, pointTol(1e-9))) << c.name;
    EXPECT_NEAR(arc.radius(), c.radius, 1e-9) << c.name;
    // The sweep is positive for clockwise arcs too: the cases with negative bulges also expect pi
    // and pi/2, and only isClockWise tells the direction.
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.sweep, 1e-12) << c.name;
    EXPECT_EQ(arc.isClockWise(), c.clockwise) << c.name;
    EXPECT_TRUE(arc.startPoint().isEqualTo(c.s, pointTol(1e-9))) << c.name;
    EXPECT_TRUE(arc.endPoint().isEqualTo(c.e, pointTol(1e-9))) << c.name;
    // Only the start angle is held to one turn. The end is the start plus the sweep, so no upper
    // limit is checked for it.
    EXPECT_GE(arc.startAng(), 0.0);
    EXPECT_LT(arc.startAng(), 2 * kPi);
  }
}

TEST(GeCircArc2d, BulgeSideDecidesWhichHalfIsOn) {
  // A positive bulge from (0,0) to (10,0) turns counter-clockwise: it passes below the chord.
  AcGeCircArc2d ccw({0, 0}, {10, 0}, 1.0), cw({0, 0}, {10, 0}, -1.0);
  // (5,-5) and (5,5) both lie on the full circle about (5,0), so distance from the centre alone
  // cannot tell them apart; isOn must also check the sweep.
  EXPECT_TRUE(ccw.isOn({5, -5}, pointTol(1e-9)));
  EXPECT_FALSE(ccw.isOn({5, 5}, pointTol(1e-9)));
  EXPECT_TRUE(cw.isOn({5, 5}, pointTol(1e-9)));
  EXPECT_FALSE(cw.isOn({5, -5}, pointTol(1e-9)));
  // The point is 0.5 outside the arc, within the tolerance of 1.0.
  EXPECT_TRUE(ccw.isOn({5, -5.5}, pointTol(1.0)));
}

TEST(GeCircArc2d, FromThreePointsFollowsTheMiddlePoint) {
  AcGeCircArc2d upper({10, 0}, {0, 10}, {-10, 0});
  EXPECT_TRUE(upper.center().isEqualTo({0, 0}, pointTol(1e-9)));
  EXPECT_NEAR(upper.radius(), 10, 1e-12);
  EXPECT_NEAR(upper.endAng() - upper.startAng(), kPi, 1e-12);
  EXPECT_TRUE(upper.isOn({0, 10}, pointTol(1e-9)));
  // The ends and the circle are the same as for upper. Only the middle point moves to the other
  // side, and that alone must turn the arc clockwise.
  AcGeCircArc2d lower({10, 0}, {0, -10}, {-10, 0});
  EXPECT_TRUE(lower.isClockWise());
  EXPECT_FALSE(lower.isOn({0, 10}, pointTol(1e-9)));
  EXPECT_TRUE(lower.isOn({0, -10}, pointTol(1e-9)));
}

TEST(GeCircArc2d, ClosestPointIsOnArcOrNearerEnd) {
  AcGeCircArc2d arc({10, 0}, {0, 10}, std::tan(kPi / 8)); // quarter about the origin
  struct Case {
    AcGePoint2d query, expected;
  };
  // (20,20) and (1,1) lie on the 45 degree ray, one outside and one inside, and both go to the
  // same arc point. The other two fall outside the quarter and go to the nearer end: (5,-20) has a
  // squared distance of 425 to (10,0) against 925 to (0,10).
  const Case cases[] = {
      {{20, 20}, {10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}},
      {{1, 1}, {10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}},
      {{5, -20}, {10, 0}},
      {{-20, 1}, {0, 10}},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(arc.closestPointTo(c.query).isEqualTo(c.expected, pointTol(1e-9)))
        << c.query.x << "," << c.query.y;
}

TEST(GeCircArc2d, IntersectsLinesAndArcsWithinBounds) {
  AcGeCircArc2d upper({10, 0}, {-10, 0}, 1.0); // upper half circle, radius 10
  struct Case {
    const char *name;
    AcGeLineSeg2d seg;
    int count;
  };
  // The line y=5 meets the circle at x = +-sqrt(75), about 8.66, so the segment ending at x=5
  // stops before it. The line y=-5 crosses the circle only in the half that is not part of the
  // arc.
  const Case cases[] = {
      {"through both sides", AcGeLineSeg2d({-20, 5}, {20, 5}), 2},
      {"lower half only", AcGeLineSeg2d({-20, -5}, {20, -5}), 0},
      {"tangent at top", AcGeLineSeg2d({-20, 10}, {20, 10}), 1},
      {"segment stops short", AcGeLineSeg2d({0, 5}, {5, 5}), 0},
      {"from inside out", AcGeLineSeg2d({0, 0}, {0, 20}), 1},
  };
  for (const Case &c : cases) {
    // Starting at -1 makes a call that never sets the count fail, even in the cases that expect 0.
    int n = -1;
    AcGePoint2d p1, p2;
    upper.intersectWith(c.seg, n, p1, p2, pointTol(1e-9));
    EXPECT_EQ(n, c.count) << c.name;
    // Only the first n points are read, so a single hit has to be in p1.
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR((i == 0 ? p1 : p2).distanceTo({0, 0}), 10, 1e-9) << c.name;
  }
  int n = 0;
  AcGePoint2d p1, p2;
  AcGeLine2d unbounded({0, 5}, AcGeVector2d::kXAxis);
  EXPECT_TRUE(upper.intersectWith(unbounded, n, p1, p2));
  EXPECT_EQ(n, 2);
  // Circles of radius 10 about (0,0) and (10,0) meet at (5, +-8.66). The upper point is not on
  // this lower half and the lower point is not on the upper arc, so nothing is left. With the
  // upper half below, just (5, 5 * sqrt(3)) remains.
  AcGeCircArc2d other({0, 0}, {20, 0}, 1.0); // lower half about (10, 0)
  EXPECT_FALSE(upper.intersectWith(other, n, p1, p2));
  AcGeCircArc2d otherUp({0, 0}, {20, 0}, -1.0); // upper half about (10, 0)
  EXPECT_TRUE(upper.intersectWith(otherUp, n, p1, p2, pointTol(1e-9)));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo({5, 5 * std::sqrt(3.0)}, pointTol(1e-9)));
}

TEST(GeLinearEnt, IntersectionsRespectSegmentBoundsAndParallels) {
  struct Case {
    const char *name;
    AcGeLineSeg2d a, b;
    bool hits;
    AcGePoint2d at;
  };
  // In the case that stops short, the endless lines would meet at (5,5), but the first segment
  // ends at (4,4). Collinear segments share the stretch from x=5 to x=10, yet they report no hit
  // because there is no single point to return.
  const Case cases[] = {
      {"cross", AcGeLineSeg2d({0, 0}, {10, 10}), AcGeLineSeg2d({0, 10}, {10, 0}), true, {5, 5}},
      {"touch at end",
       AcGeLineSeg2d({0, 0}, {10, 0}),
       AcGeLineSeg2d({10, 0}, {10, 5}),
       true,
       {10, 0}},
      {"short of segment",
       AcGeLineSeg2d({0, 0}, {4, 4}),
       AcGeLineSeg2d({0, 10}, {10, 0}),
       false,
       {}},
      {"parallel", AcGeLineSeg2d({0, 0}, {10, 0}), AcGeLineSeg2d({0, 1}, {10, 1}), false, {}},
      {"collinear overlap",
       AcGeLineSeg2d({0, 0}, {10, 0}),
       AcGeLineSeg2d({5, 0}, {15, 0}),
       false,
       {}},
  };
  for (const Case &c : cases) {
    AcGePoint2d p;
    EXPECT_EQ(c.a.intersectWith(c.b, p), c.hits) << c.name;
    // After a miss the point is not looked at, so nothing is promised about its value.
    if (c.hits) {
      EXPECT_TRUE(p.isEqualTo(c.at, pointTol(1e-9))) << c.name;
    }
  }
  AcGePoint2d p;
  // The same diagonal as an endless line does reach (5,5); only the segment's own ends limit the
  // hit.
  EXPECT_TRUE(
      AcGeLine2d({0, 0}, AcGeVector2d(1, 1)).intersectWith(AcGeLineSeg2d({0, 10}, {10, 0}), p));

  AcGePoint3d q;
  AcGeLine3d l1({0, 0, 0}, AcGeVector3d::kXAxis), l2({5, -5, 0}, AcGeVector3d::kYAxis);
  ASSERT_TRUE(l1.intersectWith(l2, q));
  EXPECT_TRUE(q.isEqualTo({5, 0, 0}));
  // This line passes 1 above l1, so it misses at the default tolerance. With a tolerance of 1.0 a
  // gap of exactly 1 still counts as meeting.
  AcGeLine3d skew({5, -5, 1}, AcGeVector3d::kYAxis);
  EXPECT_FALSE(l1.intersectWith(skew, q));
  EXPECT_TRUE(l1.intersectWith(skew, q, pointTol(1.0)));
}

TEST(GeLinearEnt, ClosestPointClampsOnSegmentsOnly) {
  AcGeLineSeg3d seg({0, 0, 0}, {10, 0, 0});
  AcGeLine3d line({0, 0, 0}, AcGeVector3d(10, 0, 0));
  EXPECT_TRUE(seg.closestPointTo({15, 3, 0}).isEqualTo({10, 0, 0}));
  EXPECT_TRUE(line.closestPointTo({15, 3, 0}).isEqualTo({15, 0, 0}));
  EXPECT_TRUE(seg.closestPointTo({4, -3, 0}).isEqualTo({4, 0, 0}));
  // The foot of the perpendicular at x=13 is past the end, so the distance is measured to
  // (10,0,0): sides 3 and 4 give 5.
  EXPECT_DOUBLE_EQ(seg.distanceTo({13, 4, 0}), 5.0);
  EXPECT_TRUE(seg.isOn({10.5, 0, 0}, pointTol(1.0)));
  EXPECT_FALSE(seg.isOn({10.5, 0, 0}));
  EXPECT_TRUE(seg.midPoint().isEqualTo({5, 0, 0}));
  // Only the carrying lines matter: the line starts at y=9, beyond the segment's end at y=4, but
  // both lie on x=0.
  EXPECT_TRUE(AcGeLineSeg2d({0, 0}, {0, 4}).isColinearTo(AcGeLine2d({0, 9}, AcGeVector2d(0, 1))));
}

TEST(GePlane, ThroughThreePointsWithPointTolerance) {
  // The three points give the plane z = y / 10.
  AcGePlane sloped(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 100));
  EXPECT_TRUE(sloped.isOn({500, 500, 50}));
  AcGeTol one = pointTol(1.0);
  // The distance is measured along the normal, not along z: 0.9 in height is about 0.896 from the
  // plane, and 2 in height is about 1.99.
  EXPECT_TRUE(sloped.isOn({500, 500, 50.9}, one));
  EXPECT_FALSE(sloped.isOn({500, 500, 52}, one));
  EXPECT_TRUE(sloped.isParallelTo(AcGePlane({0, 0, 7}, sloped.normal())));
  EXPECT_FALSE(sloped.isParallelTo(AcGePlane::kXYPlane));
  AcGePoint3d hit;
  ASSERT_TRUE(sloped.intersectWith(AcGeLine3d({0, 500, -1000}, AcGeVector3d::kZAxis), hit));
  EXPECT_NEAR(hit.z, 50, 1e-9);
  EXPECT_FALSE(AcGePlane::kXYPlane.intersectWith(AcGeLine3d({0, 0, 1}, AcGeVector3d::kXAxis), hit));
  // Three points on one line fix no plane, and isValid has to report that.
  EXPECT_FALSE(
      AcGePlane(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0)).isValid());
}

TEST(GeCircArc3d, FromThreePoints) {
  AcGeCircArc3d arc({10, 0, 5}, {0, 10, 5}, {-10, 0, 5});
  EXPECT_TRUE(arc.center().isEqualTo({0, 0, 5}, pointTol(1e-9)));
  EXPECT_NEAR(arc.radius(), 10, 1e-9);
  EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, 1e-9);
  EXPECT_TRUE(arc.isOn({0, 10, 5}, pointTol(1e-9)));
  EXPECT_FALSE(arc.isOn({0, -10, 5}, pointTol(1e-9)));
  // (0,-20,5) is equally far from both ends, sqrt(500) each, so rounding may pick either one and
  // both are accepted.
  EXPECT_TRUE(arc.closestPointTo({0, -20, 5}).isEqualTo({10, 0, 5}, pointTol(1e-9)) ||
              arc.closestPointTo({0, -20, 5}).isEqualTo({-10, 0, 5}, pointTol(1e-9)));
  EXPECT_TRUE(arc.endPoint().isEqualTo({-10, 0, 5}, pointTol(1e-9)));
}
} // namespace

TEST(GeEllipArc3d, PointsAndLengthsBetweenParameters) {
  // a = 5, b = 3: the full length by Ramanujan's second formula (exact to far below 1e-6 here).
  const AcGeEllipArc3d e(AcGePoint3d(1, 2, 3), AcGeVector3d(2, 0, 0), AcGeVector3d(1, 1, 0), 5, 3);
  // The minor axis was given as (1,1,0), neither unit length nor square to the major one. Its part
  // along X must be removed and the rest scaled to length 1.
  EXPECT_TRUE(e.minorAxis().isEqualTo(AcGeVector3d(0, 1, 0)));
  // At pi/2 the point is the centre plus the minor radius along the minor axis: y = 2 + 3 = 5.
  EXPECT_TRUE(e.evalPoint(kPi / 2).isEqualTo(AcGePoint3d(1, 5, 3)));
  EXPECT_TRUE(e.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
  // Here h = 4 / 64 = 0.0625, which makes the full length about 25.527.
  const double h = std::pow(5.0 - 3.0, 2) / std::pow(5.0 + 3.0, 2);
  const double full = kPi * 8 * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
  EXPECT_NEAR(full, e.length(0, 2 * kPi), 1e-6);
  EXPECT_NEAR(full / 4, e.length(0, kPi / 2), 1e-6);
  // The length is signed: running the parameters backwards gives the same quarter with a minus
  // sign.
  EXPECT_NEAR(-full / 4, e.length(kPi / 2, 0), 1e-6);
  // A circle's arc is radius times angle; the end angle comes after the start angle.
  const AcGeEllipArc3d c(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 2, 2, 1.0, 0.5);
  EXPECT_NEAR(0.5 + 2 * kPi, c.endAng(), 1e-12);
  // The parameter 0.1 comes before this arc's start angle of 1.0, so length measures the whole
  // curve and is not cut to the arc's own range.
  EXPECT_NEAR(2 * 0.7, c.length(0.1, 0.8), 1e-9);
}
