// Validation of ring-beam junction bars and the hanger-bar refresh.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "cad/AcDbExtents.h"
#include "common/OperationKeys.h"
#include "ops/SteelBarOpBase.h"
#include "ops/tests/RebarOpFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"

namespace {

using tessarel::suite::BeamKind;
using tessarel::suite::RebarKind;

// Floor for the junction-bar tests: ring beams and bars are built on demand from two components,
// and each test then runs the operation under its key.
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
        // The direction need not be a unit vector; the tests pass (1, 1, 0) as it is.
        tessarel::suite::RebarSpec spec;
        spec.kind = RebarKind::kJunctionBar;
        spec.comId = bars;
        spec.at = AcGePoint3d(x, y, 0);
        spec.dirX = bisector;
        spec.angle = std::numbers::pi / 2;
        return builder->addRebar(spec);
    }
    // A ring beam along the axis from one point to the other; at 300 wide it reaches 150 to either
    // side of that axis.
    AcDbObjectIdArray ring(AcGePoint3d from, AcGePoint3d to)
    {
        return beam(ringBeam, {from, to}, 300, 0, BeamKind::kRing);
    }
    int ringBeam = 0, bars = 0;
};

// The three corner bars share one box, which lies strictly inside itself grown by 10, so each is
// covered by any live one after it. The last has none after it and stands on both beams, so it
// stays.
TEST_F(JunctionBarOps, ThreeBarsOnOneJunction_TheFirstTwoErasedTheThirdValid_ABarOverOneBeamErased)
{
    ring({0, 0, 0}, {6000, 0, 0}); // a corner at the origin; the beams are 300 wide
    ring({0, 0, 0}, {0, 6000, 0});
    AcDbObjectIdArray list;
    for (int i = 0; i < 3; ++i)
        list.append(cornerBar(150, 150, AcGeVector3d(1, 1, 0)));
    const AcDbObjectId lonely = cornerBar(3000, 150, AcGeVector3d(0, 1, 0)); // over the first beam only
    // Put in front, the lonely bar shifts the corner bars to entries 1 to 3, which makes list[3]
    // the expected survivor.
    list.insertAt(0, lonely);

    AcDbObjectIdArray valid;
    EXPECT_EQ(op(63)->ValideOperateImp(list, valid), 1);
    ASSERT_EQ(valid.length(), 1);
    EXPECT_EQ(valid[0], list[3]);
    for (int i : {0, 1, 2})
        EXPECT_FALSE(KvFun::ent::IsObjectValid(list[i])) << i;
    EXPECT_TRUE(KvFun::ent::IsObjectValid(list[3]));
}

// Each bar stands in its own quadrant of the crossing, on both beams, and neighbours are 300
// apart. That is far beyond the margin of 10, so none covers another although all belong to one
// junction.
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
    // The later bar equals the earlier one shifted by dx, dy, so its box shifts by the same
    // amount. A shift of 9.5 still lies inside the margin of 10; at exactly 10 the edges coincide,
    // which is not strictly inside, and both bars stay. The last case has angle 0 and so no legs.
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
        // The two flags add up as 0 or 1 each, giving the number of bars expected to remain.
        EXPECT_EQ(valid.length(), int(c.earlierValid) + int(c.laterValid));
        EXPECT_EQ(KvFun::ent::IsObjectValid(list[0]), c.earlierValid);
        EXPECT_EQ(KvFun::ent::IsObjectValid(list[1]), c.laterValid);
        // Survivors are erased so that the next case starts with the beams alone.
        for (const AcDbObjectId& id : list)
            if (KvFun::ent::IsObjectValid(id))
                KvFun::ent::Erase(id, true);
    }
}

// A bar goes when it has no outline, stands on fewer than two ring beams or a later live bar of
// the list covers it; any one of these is enough, whichever holds with it. Each case is a list
// of bars (or an earlier entry's bar again) with what stays.
TEST_F(JunctionBarOps, EachBarGoesForAnyOneOfItsReasons_TheSurvivorsInListOrder)
{
    ring({0, 0, 0}, {6000, 0, 0});
    ring({0, 0, 0}, {0, 6000, 0});
    // The last two places make no new bar: they repeat the id of entry 0 or entry 1, which must
    // already be in the list.
    enum Place { kCorner, kOneBeam, kOffBeams, kNoLegs, kAgain0, kAgain1 };
    // Starts from a right-angled bar at the corner of both beams and changes only what the place
    // asks for. At (3000, 150) the bar meets the beam along x alone; at (3000, 3000) it is clear
    // of both, since each reaches just 150 from its axis.
    auto place = [&](Place at) {
        tessarel::suite::RebarSpec spec;
        spec.kind = RebarKind::kJunctionBar;
        spec.comId = bars;
        spec.at = AcGePoint3d(150, 150, 0);
        spec.dirX = AcGeVector3d(1, 1, 0);
        spec.angle = std::numbers::pi / 2;
        if (at == kOneBeam) {
            spec.at = AcGePoint3d(3000, 150, 0);
            spec.dirX = AcGeVector3d(0, 1, 0);
        } else if (at == kOffBeams) {
            spec.at = AcGePoint3d(3000, 3000, 0);
        } else if (at == kNoLegs) {
            spec.angle = 0.0;
        }
        return builder->addRebar(spec);
    };
    // Bars are judged in list order, and an erased one no longer covers. For corner, corner, again
    // 0, the first bar goes because the second covers it; the second stays, as the only later
    // entry is the bar already erased; the repeated entry then has no outline and goes. A later
    // bar still covers when it will itself go afterwards, as in the cases on one beam or none.
    const struct {
        const char* name;
        std::vector<Place> list;
        std::vector<bool> stays; // by entry
    } cases[] = {
        {"covered, on two beams", {kCorner, kCorner}, {false, true}},
        {"covered, on one beam", {kOneBeam, kOneBeam}, {false, false}},
        {"covered, on no beam", {kOffBeams, kOffBeams}, {false, false}},
        {"alone on two beams", {kCorner}, {true}},
        {"alone on one beam", {kOneBeam}, {false}},
        {"apart, one on one beam", {kOneBeam, kCorner}, {false, true}},
        {"apart, one on no beam", {kCorner, kOffBeams}, {true, false}},
        {"no legs, then a bar over it", {kNoLegs, kCorner}, {false, true}},
        {"a later bar without legs covers nothing", {kCorner, kNoLegs}, {true, false}},
        {"three on one junction", {kCorner, kCorner, kCorner}, {false, false, true}},
        {"covered, its cover met again after it went", {kCorner, kCorner, kAgain0}, {false, true, false}},
        {"the same bar twice covers nothing", {kCorner, kAgain0}, {true, true}},
        {"a bar on one beam covered by a later one, a bar on two between", {kOneBeam, kCorner, kOneBeam}, {false, true, false}},
        {"the second of two covered ones met again", {kCorner, kCorner, kCorner, kAgain1}, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbObjectIdArray list;
        for (Place at : c.list)
            list.append(at == kAgain0 ? list[0] : at == kAgain1 ? list[1] : place(at));
        // Built in list order, so the comparison by position below also checks the order of the
        // survivors, and a bar listed twice is expected twice.
        AcDbObjectIdArray expected;
        for (std::size_t i = 0; i < c.stays.size(); ++i)
            if (c.stays[i])
                expected.append(list[static_cast<int>(i)]);

        AcDbObjectIdArray valid;
        EXPECT_EQ(op(63)->ValideOperateImp(list, valid), 1);
        EXPECT_EQ(valid.length(), expected.length());
        // The shorter length bounds the loop: when the counts differ, the check above has reported
        // it and nothing is read past an end.
        for (int i = 0; i < std::min(valid.length(), expected.length()); ++i)
            EXPECT_EQ(valid[i], expected[i]) << i;
        // Asked by id and not by entry, because two entries may name the same bar.
        for (int i = 0; i < list.length(); ++i)
            EXPECT_EQ(KvFun::ent::IsObjectValid(list[i]), expected.contains(list[i])) << i;
        // A bar listed twice is erased on its first entry; the validity test skips the second.
        for (const AcDbObjectId& id : list)
            if (KvFun::ent::IsObjectValid(id))
                KvFun::ent::Erase(id, true);
    }
}

// The validation reads a bar's own extents for the extents of the outline its operation gives:
// the two agree bit for bit, and a bar has both or neither (the outline has them once it has a
// vertex).
TEST_F(JunctionBarOps, ABarsOwnExtentsAreItsOutlinesBitForBit)
{
    // The validation puts a bar's own extents in place of its outline's, so a difference in the
    // last bit could change a cover test or the choice of beams.
    const double kPi = std::numbers::pi;
    // The cases cover negative zero, large and fractional coordinates, heights off the plane, a
    // tilted direction and angles close to 0 and to a full turn. An angle of 2e-6 still has legs
    // while 1e-7 has none, and the same 2e-6 short of a full turn still counts.
    const struct {
        AcGePoint3d at;
        AcGeVector3d bisector;
        double angle;
        bool legs;
    } cases[] = {
        {{150, 150, 0}, {1, 1, 0}, kPi / 2, true},
        {{0, 0, 0}, {1, 0, 0}, kPi / 2, true},
        {{-0.0, -0.0, -0.0}, {-1, 0, 0}, kPi / 2, true},
        {{-150, 150, 0}, {-1, 1, 0}, kPi / 3, true},
        {{12345.678, -9876.5, 0}, {0.3, -0.7, 0}, 2 * kPi / 3, true},
        {{1e7, 1e7, 0}, {0, -1, 0}, kPi, true},
        {{150, 150, 2800}, {1, 1, 0}, kPi / 2, true},
        {{150, 150, -350.25}, {1, 1, 0.5}, 3 * kPi / 2, true},
        {{300, -20, 0}, {1, 1e-9, 0}, 2e-6, true},
        {{300, -20, 0}, {1, 0, 0}, 2 * kPi - 2e-6, true},
        {{300, -20, 0}, {1, 0, 0}, 1e-7, false},
        {{300, -20, 0}, {1, 0, 0}, 2 * kPi, false},
        {{300, -20, 0}, {0, 0, 1}, kPi / 2, false}, // no direction in the plan
        {{300, -20, 0}, {1, 0, 0}, 0.0, false},
    };
    // Comparing doubles with == would let 0.0 pass for -0.0; their bit patterns differ.
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z << " angle " << c.angle);
        tessarel::suite::RebarSpec spec;
        spec.kind = RebarKind::kJunctionBar;
        spec.comId = bars;
        spec.at = c.at;
        spec.dirX = c.bisector;
        spec.angle = c.angle;
        const AcDbObjectId id = builder->addRebar(spec);

        // The two extents come by separate ways: one from the polyline the operation fills, the
        // other from the entity itself.
        AcDbPolyline outline;
        op(63)->GetBoundary(id, outline);
        AcDbExtents ofOutline, own;
        const bool hasOutline = outline.getGeomExtents(ofOutline) == Acad::eOk;
        CKvAcZJGJ* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        const bool hasOwn = bar->getGeomExtents(own) == Acad::eOk;
        // Closed before the erase at the end of the round, which needs the bar open for write.
        bar->close();
        EXPECT_EQ(hasOwn, c.legs);
        EXPECT_EQ(hasOutline, c.legs);
        // The validation relies on this: with finite own extents it takes a vertex count above
        // zero as proof that the outline has extents.
        EXPECT_EQ(outline.numVerts() > 0, hasOutline);
        if (hasOwn && hasOutline)
            for (const auto& [a, b] : {std::pair{ofOutline.minPoint(), own.minPoint()},
                                       std::pair{ofOutline.maxPoint(), own.maxPoint()}}) {
                EXPECT_EQ(bits(a.x), bits(b.x));
                EXPECT_EQ(bits(a.y), bits(b.y));
                EXPECT_EQ(bits(a.z), bits(b.z));
            }
        KvFun::ent::Erase(id, true);
    }
}

// Ring beams reaching just into (or just short of) a bar's outline at the sides of its extents:
// the validation keeps the bar exactly when its outline asked of every ring beam lies on two.
TEST_F(JunctionBarOps, ABarWhoseOutlineJustReachesTheBeams_StaysAsTheOutlineAgainstEveryBeamSays)
{
    enum Side { kLeft, kBottom, kRight, kTop };
    const struct {
        AcGeVector3d bisector;
        double angle;
    } bars[] = {{{1, 1, 0}, std::numbers::pi / 2}, {{0.3, -0.7, 0}, 2 * std::numbers::pi / 3}, {{-1, 0, 0}, std::numbers::pi / 3}};
    // Adjacent sides, opposite sides and single sides. A single side puts a beam on one side only,
    // which is too few for the bar to stay.
    const std::vector<std::vector<Side>> sidePairs = {{kLeft, kBottom}, {kRight, kTop}, {kLeft, kRight}, {kBottom, kTop}, {kLeft}, {kTop}};
    int stayed = 0, went = 0;
    for (const auto& b : bars)
        for (const std::vector<Side>& sides : sidePairs)
            for (double into : {1e-6, 0.0, -1e-6}) {
                SCOPED_TRACE(testing::Message() << "bisector " << b.bisector.x << "," << b.bisector.y << " sides "
                                                << sides.size() << ":" << sides[0] << " into " << into);
                tessarel::suite::RebarSpec spec;
                spec.kind = RebarKind::kJunctionBar;
                // The local array of shapes hides the fixture's component of the same name, hence
                // this->.
                spec.comId = this->bars;
                spec.at = AcGePoint3d(1234.5, -678.25, 0);
                spec.dirX = b.bisector;
                spec.angle = b.angle;
                const AcDbObjectId bar = builder->addRebar(spec);
                AcDbPolyline outline;
                op(63)->GetBoundary(bar, outline);
                AcDbExtents box;
                ASSERT_EQ(outline.getGeomExtents(box), Acad::eOk);
                const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
                // Each beam 300 wide, its side at the box's side moved into the box by into.
                AcDbObjectIdArray beams;
                // For the left side with into at 1e-6, the axis lies 149.999999 left of the box,
                // so the beam's right side ends 1e-6 inside it. The beam runs 2000 past the box at
                // both ends, so that its long side decides the contact and not an end.
                for (Side side : sides) {
                    AcDbObjectIdArray made;
                    if (side == kLeft)
                        made = ring({lo.x + into - 150, lo.y - 2000, 0}, {lo.x + into - 150, hi.y + 2000, 0});
                    else if (side == kRight)
                        made = ring({hi.x - into + 150, lo.y - 2000, 0}, {hi.x - into + 150, hi.y + 2000, 0});
                    else if (side == kBottom)
                        made = ring({lo.x - 2000, lo.y + into - 150, 0}, {hi.x + 2000, lo.y + into - 150, 0});
                    else
                        made = ring({lo.x - 2000, hi.y - into + 150, 0}, {hi.x + 2000, hi.y - into + 150, 0});
                    beams.append(made);
                }
                // The expected answer asks the kernel about every ring beam with the same
                // tolerance of 0, while the validation hands it just those near the box grown by
                // 1. A gap of 1e-6 is far within that growth, so the narrower choice must not
                // change the result.
                AcDbObjectIdArray everyRing, under;
                SLPubFun::GetObjsOfKey(EOp_QL, everyRing);
                const bool stays = SLPubFun::GetObjIn(outline, everyRing, under, 0.0) >= 2;
                (stays ? stayed : went) += 1;

                AcDbObjectIdArray list, valid;
                list.append(bar);
                EXPECT_EQ(op(63)->ValideOperateImp(list, valid), 1);
                EXPECT_EQ(valid.length(), stays ? 1 : 0);
                EXPECT_EQ(KvFun::ent::IsObjectValid(bar), stays);
                if (KvFun::ent::IsObjectValid(bar))
                    KvFun::ent::Erase(bar, true);
                // The beams go too: any left standing would count as ring beams in the next round.
                for (const AcDbObjectId& id : beams)
                    KvFun::ent::Erase(id, true);
            }
    // Both outcomes must occur, or the comparison would hold without having tried one side of the
    // limit.
    EXPECT_GT(stayed, 0);
    EXPECT_GT(went, 0);
}

// The hanger operation takes its answers from the shared base and its row: 1 for a bar it
// refreshed, 0 for a null id, which opens as no bar, and 1 when asked whether the component type
// and the entity are its own.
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
