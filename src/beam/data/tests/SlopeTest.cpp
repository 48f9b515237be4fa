// Plan lengths at the ends of curved sloped spans, carried onto the slope.
#include <cmath>
#include <numbers>

#include "ZZFloor.h"

namespace {

class SlopeTest : public ZZFloor {
protected:
    // A half-circle beam piece of radius 1000 from (0, y) to (2000, y), bulging to -y.
    AcDbObjectId arcBeam(double y = 0)
    {
        return builder->addBeam(kjl, {{AcGePoint3d(0, y, 0), 1.0}, {AcGePoint3d(2000, y, 0)}}, 300, 600)[0];
    }
    static CGeBorder borderOf(AcDbObjectId id)
    {
        CGeBorder b = CGeLineOpr::Instance()->CreateBorder(id);
        b.SetAttachObj(id);
        return b;
    }
    static constexpr double kTilt = std::numbers::pi / 6;

    // Three half-circle beams: one on a plane tilted by kTilt about x, one rising 1000 along the
    // arc, one level at the height.
    struct ArcBeams {
        AcDbObjectId elliptic, linear, level;
    };
    ArcBeams arcBeams(double levelTop)
    {
        ArcBeams made;
        made.elliptic = arcBeam();
        builder->setBeamTopPlane(made.elliptic, 0, 0, AcGeVector3d(0, std::sin(kTilt), std::cos(kTilt)));
        made.linear = arcBeam(5000);
        builder->setBeamTops(made.linear, 0, 1000);
        made.level = arcBeam(10000);
        builder->setBeamTops(made.level, levelTop, levelTop);
        return made;
    }
};

TEST_F(SlopeTest, SlopeFactorAtEnd_OnlyCurvedSlopedSpansHaveOne)
{
    const auto [elliptic, linear, level] = arcBeams(0);
    const AcDbObjectId straight = beam(kjl, {{0, 15000, 0}, {2000, 15000, 0}})[0];
    builder->setBeamTops(straight, 0, 1000);

    // The arc leaves its ends along y, the plane's steepest direction: cos 30 at both ends.
    for (int atStart : {1, 0}) {
        EXPECT_NEAR(std::cos(kTilt), CLiangDatasetImp::GetSlopeFactorAtEnd(borderOf(elliptic), atStart), 1e-9);
        EXPECT_NEAR(std::cos(std::atan(1000 / (1000 * std::numbers::pi))),
                    CLiangDatasetImp::GetSlopeFactorAtEnd(borderOf(linear), atStart), 1e-9);
        EXPECT_EQ(1.0, CLiangDatasetImp::GetSlopeFactorAtEnd(borderOf(level), atStart));
        EXPECT_EQ(1.0, CLiangDatasetImp::GetSlopeFactorAtEnd(borderOf(straight), atStart));
    }
    // A border whose beam cannot be opened has no slope.
    EXPECT_EQ(1.0, CLiangDatasetImp::GetSlopeFactorAtEnd(CGeBorder({0, 0, 0}, {2000, 0, 0}, 1.0), 1));
}

TEST_F(SlopeTest, CorrectArcKuaLength_TheProjectedEllipseOrTheLineFactor)
{
    const auto [elliptic, linear, level] = arcBeams(500);
    const double plan = 1000 * std::numbers::pi;

    // Half the ellipse of semi-axes 1000 / cos 30 and 1000 (Ramanujan's second formula).
    const double a = 1000 / std::cos(kTilt), b = 1000, h = (a - b) * (a - b) / ((a + b) * (a + b));
    double length = plan;
    CLiangDatasetImp::CorrectArcKuaLength(borderOf(elliptic), length);
    EXPECT_NEAR(std::numbers::pi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h))) / 2, length, 1e-6);

    length = plan;
    CLiangDatasetImp::CorrectArcKuaLength(borderOf(linear), length);
    EXPECT_NEAR(plan / std::cos(std::atan(1000 / plan)), length, 1e-9);

    length = plan;
    CLiangDatasetImp::CorrectArcKuaLength(borderOf(level), length);
    EXPECT_DOUBLE_EQ(plan, length);
}

TEST_F(SlopeTest, CurvedSlopedSpan_DividesItsEndDimensionsByTheFactor)
{
    // Two arc lines on columns, one level and one sloped; the same column carries each start.
    const int kz = component(201);
    std::vector<double> a1;
    for (double y : {0.0, 5000.0}) {
        column(zhu, 0, y, 100);
        column(zhu, 2000, y, 100);
        const AcDbObjectIdArray line = builder->addBeam(kjl, {{AcGePoint3d(0, y, 0), 0.5}, {AcGePoint3d(2000, y, 0)}},
                                                        300, 600);
        if (y > 0)
            builder->setBeamTops(line[0], 0, 1000);
        const Recognised r = recognise(line);
        ASSERT_EQ(RTNORM, r.result);
        fill(r.zzId, kjl, {column(kz, 0, y, 500)});
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
        a1.push_back(zz->GetKua(0)->GetA1());
        zz->close();
    }
    const double arc = CGeBorder({0, 0, 0}, {2000, 0, 0}, 0.5).GetLength();
    ASSERT_GT(a1[0], 250);
    EXPECT_NEAR(a1[0] / std::cos(std::atan(1000 / arc)), a1[1], 1e-6);
}

} // namespace
