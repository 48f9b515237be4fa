// Transforms callers build: translation, rotation about a centre, scaling about a base point,
// mirroring, inverse, and aligning one coordinate system onto another.
#include "cad/AcGeLinearEnt3d.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePlane.h"
#include "cad/AcGeScale3d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;

// Both tolerances are set because this is used to compare vectors and matrices as well as points.
AcGeTol tight() {
  AcGeTol t;
  t.setEqualPoint(1e-9);
  t.setEqualVector(1e-9);
  return t;
}

TEST(GeMatrix3d, TransformsMovePointsAsNamed) {
  struct Case {
    const char *name;
    AcGeMatrix3d m;
    AcGePoint3d in, out;
  };
  // The expected points follow by hand. For the rotation, (2,1,5) less the centre is (1,0,5), a
  // quarter turn makes it (0,1,5), and adding the centre back gives (1,2,5). For the scaling, x =
  // 1 + 2 * (2 - 1) = 3. For the mirror plane, x = 2 * 1 - 3 = -1.
  const Case cases[] = {
      {"translation", AcGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}},
      {"rotation about centre",
       AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, {1, 1, 0}),
       {2, 1, 5},
       {1, 2, 5}},
      {"scaling about base", AcGeMatrix3d::scaling(2.0, {1, 0, 0}), {2, 1, 0}, {3, 2, 0}},
      {"mirror in plane x=1",
       AcGeMatrix3d::mirroring(AcGePlane({1, 0, 0}, AcGeVector3d::kXAxis)),
       {3, 2, 1},
       {-1, 2, 1}},
      {"mirror in point", AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)), {2, 3, 4}, {0, -1, -2}},
      {"mirror in line y=1",
       AcGeMatrix3d::mirroring(AcGeLine3d({0, 1, 0}, AcGeVector3d::kXAxis)),
       {5, 3, 0},
       {5, -1, 0}},
      {"scale3d", AcGeScale3d(2, 3, 4).getMatrix(), {1, 1, 1}, {2, 3, 4}},
  };
  for (const Case &c : cases) {
    // transformBy changes the point in place, so it works on a copy of the constant case.
    AcGePoint3d p = c.in;
    p.transformBy(c.m);
    EXPECT_TRUE(p.isEqualTo(c.out, tight())) << c.name << ": " << p.x << "," << p.y << "," << p.z;
  }
}

TEST(GeMatrix3d, VectorsIgnoreTranslation) {
  AcGeVector3d v(1, 0, 0);
  v.transformBy(AcGeMatrix3d::translation({5, 5, 5}) *
                AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kYAxis, tight()));
}

TEST(GeMatrix3d, ProductAppliesRightOperandFirstAndInverseUndoes) {
  AcGeMatrix3d move = AcGeMatrix3d::translation({10, 0, 0});
  AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
  AcGePoint3d p(1, 0, 0);
  // (1,0,0) turns to (0,1,0) and then moves to (10,1,0); the other order would give (0,11,0).
  p.transformBy(move * turn); // turn, then move
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(10, 1, 0), tight()));
  AcGeMatrix3d m = move * turn * AcGeMatrix3d::scaling(3.0);
  EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, tight()));
  // Scaling by zero has no inverse, and the identity comes back in its place.
  EXPECT_TRUE(AcGeMatrix3d::scaling(0.0).inverse().isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(GeMatrix3d, AlignCoordSysMapsFromFrameOntoToFrame) {
  AcGeMatrix3d m;
  // The from-frame comes first, then the to-frame, each as an origin and three axes. The point
  // below is (0,2,0) away from the from-origin, which is 2 along that frame's X and so lands at
  // (2,0,0).
  m.setToAlignCoordSys(AcGePoint3d(1, 1, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                       AcGeVector3d::kZAxis, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                       AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  AcGePoint3d p(1, 3, 0); // 2 along the from-frame's X axis
  p.transformBy(m);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(2, 0, 0), tight()));
}
} // namespace
