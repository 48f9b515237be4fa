// Validation of ring-beam junction bars and the hanger-bar refresh.
#include <cmath>
#include <numbers>

#include "ops/SteelBarOpBase.h"
#include "ops/tests/RebarOpFloor.h"
#include "suite/arxbase/KvFunEnt.h"

namespace {

using tessarel::suite::BeamKind;
using tessarel::suite::RebarKind;

class JunctionBarOps : public RebarOpFloor {
protected:
    void SetUp() override
    {
        RebarOpFloor::SetUp();
        ringBeam = component(102);
        bars = component(110);
    }
    // A bar in a right-angled corner at the point, its bisector along the direction.
    AcDbObjectId cornerBar(double x, double y, const AcGeVector3d& bisector)
    {
        tessarel::suite::RebarSpec spec;
        spec.kind = RebarKind::kJunctionBar;
        spec.comId = bars;
        spec.at = AcGePoint3d(x, y, 0);
        spec.dirX = bisector;
        spec.angle = std::numbers::pi / 2;
        return builder->addRebar(spec);
    }
    AcDbObjectIdArray ring(AcGePoint3d from, AcGePoint3d to)
    {
        return beam(ringBeam, {from, to}, 300, 0, BeamKind::kRing);
    }
    int ringBeam = 0, bars = 0;
};

TEST_F(JunctionBarOps, ThreeBarsOnOneJunction_TheFirstTwoErasedTheThirdValid_ABarOverOneBeamErased)
{
    ring({0, 0, 0}, {6000, 0, 0}); // a corner at the origin; the beams are 300 wide
    ring({0, 0, 0}, {0, 6000, 0});
    AcDbObjectIdArray list;
    for (int i = 0; i < 3; ++i)
        list.append(cornerBar(150, 150, AcGeVector3d(1, 1, 0)));
    const AcDbObjectId lonely = cornerBar(3000, 150, AcGeVector3d(0, 1, 0)); // over the first beam only
    list.insertAt(0, lonely);

    AcDbObjectIdArray valid;
    EXPECT_EQ(op(63)->ValideOperateImp(list, valid), 1);
    ASSERT_EQ(valid.length(), 1);
    EXPECT_EQ(valid[0], list[3]);
    for (int i : {0, 1, 2})
        EXPECT_FALSE(KvFun::ent::IsObjectValid(list[i])) << i;
    EXPECT_TRUE(KvFun::ent::IsObjectValid(list[3]));
}

TEST_F(JunctionBarOps, BarsAtDifferentCornersOfACross_AllValid)
{
    ring({-3000, 0, 0}, {3000, 0, 0});
    ring({0, -3000, 0}, {0, 3000, 0});
    AcDbObjectIdArray list;
    list.append(cornerBar(150, 150, AcGeVector3d(1, 1, 0)));
    list.append(cornerBar(-150, 150, AcGeVector3d(-1, 1, 0)));
    list.append(cornerBar(-150, -150, AcGeVector3d(-1, -1, 0)));
    list.append(cornerBar(150, -150, AcGeVector3d(1, -1, 0)));
    AcDbObjectIdArray valid;
    EXPECT_EQ(op(63)->ValideOperateImp(list, valid), 1);
    EXPECT_EQ(valid.length(), 4);
}

// A later bar covers an earlier one when its extents lie strictly inside the earlier's grown by
// 10; a later bar without legs has no outline, covers nothing and goes itself.
TEST_F(JunctionBarOps, ALaterBarCoversAnEarlierOneOnlyWithinTheMargin)
{
    ring({0, 0, 0}, {6000, 0, 0});
    ring({0, 0, 0}, {0, 6000, 0});
    const struct {
        double dx, dy, angle;
        bool earlierValid, laterValid;
    } cases[] = {
        {0, 0, std::numbers::pi / 2, false, true},   {5, -5, std::numbers::pi / 2, false, true},
        {-9.5, 9.5, std::numbers::pi / 2, false, true}, {10, 0, std::numbers::pi / 2, true, true},
        {0, -20, std::numbers::pi / 2, true, true},  {0, 0, 0.0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " angle " << c.angle);
        AcDbObjectIdArray list;
        list.append(cornerBar(150, 150, AcGeVector3d(1, 1, 0)));
        tessarel::suite::RebarSpec spec;
        spec.kind = RebarKind::kJunctionBar;
        spec.comId = bars;
        spec.at = AcGePoint3d(150 + c.dx, 150 + c.dy, 0);
        spec.dirX = AcGeVector3d(1, 1, 0);
        spec.angle = c.angle;
        list.append(builder->addRebar(spec));
        AcDbObjectIdArray valid;
        EXPECT_EQ(op(63)->ValideOperateImp(list, valid), 1);
        EXPECT_EQ(valid.length(), int(c.earlierValid) + int(c.laterValid));
        EXPECT_EQ(KvFun::ent::IsObjectValid(list[0]), c.earlierValid);
        EXPECT_EQ(KvFun::ent::IsObjectValid(list[1]), c.laterValid);
        for (const AcDbObjectId& id : list)
            if (KvFun::ent::IsObjectValid(id))
                KvFun::ent::Erase(id, true);
    }
}

TEST_F(JunctionBarOps, HangerBarRefreshRebuildsTheBarAndAnswersWhatThatAnswered)
{
    tessarel::suite::RebarSpec spec;
    spec.kind = RebarKind::kHangerBar;
    spec.comId = component(109);
    spec.outline = square(0, 0);
    const AcDbObjectId bar = builder->addRebar(spec);
    EXPECT_EQ(op(53)->UpDateFromDbImp(bar, 0), 1);
    EXPECT_EQ(op(53)->UpDateFromDbImp(AcDbObjectId(), 0), 0);
    EXPECT_EQ(op(53)->IsMyComType(109), 1);
    EXPECT_EQ(op(53)->IsMyEnt(bar), 1);
}

} // namespace
