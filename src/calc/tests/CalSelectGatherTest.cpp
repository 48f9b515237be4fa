// Gathering the loaded members that lie in a request's plan areas, on the rebar and the
// quantity side, and the slabs and mats under the negative bars found.
#include "calc/CalSelect.h"

#include "ElevationFloor.h"
#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeArea.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<AcDbObjectId> toVector(const AcArray<AcDbObjectId>& list) { return {list.begin(), list.end()}; }

// The four sides run from (x0, y0) along the bottom, up the right, back along the top and down the
// left. They close on the starting corner and turn counter-clockwise as long as x0 < x1 and y0 <
// y1, so callers pass the lower left corner first.
CGeArea rect(double x0, double y0, double x1, double y1)
{
    CArray<CGeBorder> sides;
    sides.Add(CGeBorder({x0, y0, 0}, {x1, y0, 0}));
    sides.Add(CGeBorder({x1, y0, 0}, {x1, y1, 0}));
    sides.Add(CGeBorder({x1, y1, 0}, {x0, y1, 0}));
    sides.Add(CGeBorder({x0, y1, 0}, {x0, y0, 0}));
    CGeArea area;
    area.Set(sides);
    return area;
}

using Areas = std::initializer_list<CGeArea>;

void fill(CArray<CGeArea>& out, Areas list)
{
    for (const CGeArea& a : list)
        out.Add(a);
}

// Members are placed with component id -1 and no elevation data, because these tests judge plan
// position alone. The gj and sl helpers run one list of candidates through the rebar side and the
// quantity side, so a test can state where the two agree and where they differ.
class CalSelectGatherTest : public ElevationFloor {
protected:
    // place() first gives a line member its default 4000 long axis and a width of 200, then runs
    // this lambda, so the border and width given here win. A width of 0 therefore really reaches
    // the member instead of falling back to 200.
    template <class T>
    AcDbObjectId lineMember(const AcGePoint3d& from, const AcGePoint3d& to, double width)
    {
        return place<T>(comId, nullptr, [&](T& member) {
            member.SetBorder(CGeBorder(from, to));
            member.SetWidth(width);
        });
    }
    // The outline replaces the 200 square that place() gives a dot member. It is closed here, so
    // callers list the corners without repeating the first one.
    AcDbObjectId column(std::vector<AcGePoint3d> outline)
    {
        return place<CKvAcPole>(comId, nullptr, [&](CKvAcPole& c) { c.SetPoly(*polyline(outline, true)); });
    }

    // The result starts empty and keeps the order in which the collector appended, so ElementsAre
    // checks the order as well as the content. What happens to a list that already holds ids is
    // tested separately, by calling the collectors directly.
    static std::vector<AcDbObjectId> gather(bool rebarSide, Areas given, std::initializer_list<AcDbObjectId> candidates)
    {
        CArray<CGeArea> in;
        fill(in, given);
        AcArray<AcDbObjectId> list, out;
        for (const AcDbObjectId& id : candidates)
            list.append(id);
        if (rebarSide)
            CollectObjsInAreas_GJ(in, list, out);
        else
            CollectObjsInAreas_SL(in, list, out);
        return toVector(out);
    }
    static std::vector<AcDbObjectId> gj(Areas given, std::initializer_list<AcDbObjectId> candidates)
    {
        return gather(true, given, candidates);
    }
    static std::vector<AcDbObjectId> sl(Areas given, std::initializer_list<AcDbObjectId> candidates)
    {
        return gather(false, given, candidates);
    }

    int comId = -1;
};

TEST_F(CalSelectGatherTest, RebarSideLineMembersReachPastTheirEndsAndAreAtLeastTenWide)
{
    const AcDbObjectId wall = lineMember<CKvAcWall>({0, 0, 0}, {4000, 0, 0}, 200);
    // The axis ends at x 4000 and the area starts at 4900, so the member is found 900 past its
    // end. The next area starts 1100 past it and finds nothing, which puts the reach between those
    // two distances.
    EXPECT_THAT(gj({rect(4900, -500, 6000, 500)}, {wall}), ElementsAre(wall));
    EXPECT_THAT(gj({rect(5100, -500, 6000, 500)}, {wall}), IsEmpty());

    // A band 10 wide with the tolerance of 1 reaches 6 from the axis; an 8 wide one would not.
    const AcDbObjectId thin = lineMember<CKvAcWall>({0, 0, 0}, {4000, 0, 0}, 0);
    const AcDbObjectId eight = lineMember<CKvAcWall>({0, 0, 0}, {4000, 0, 0}, 8);
    EXPECT_THAT(gj({rect(1000, 5.8, 2000, 100)}, {thin, eight}), ElementsAre(thin, eight));
    // Half of the least width 10 plus the tolerance 1 gives 6, so an area starting at 5.8 is met
    // and one starting at 6.5 is not. Widths 0 and 8 behave alike because both are raised to 10.
    EXPECT_THAT(gj({rect(1000, 6.5, 2000, 100)}, {thin, eight}), IsEmpty());
}

TEST_F(CalSelectGatherTest, ColumnsTakeTheirOutlineInsideMeetingOrMissing)
{
    const AcDbObjectId square = column({{0, 0, 0}, {400, 0, 0}, {400, 400, 0}, {0, 400, 0}});
    // An L: an arm 600 long between y 1000 and 1200, and a leg 200 wide that goes on up to y 1600.
    // The notch right of the leg belongs to the bounding box but not to the column.
    const AcDbObjectId shaped = column({{0, 1000, 0}, {600, 1000, 0}, {600, 1200, 0}, {200, 1200, 0}, {200, 1600, 0}, {0, 1600, 0}});
    {
        CKvAcPole* c = nullptr;
        ASSERT_EQ(acdbOpenObject(c, square, AcDb::kForRead), Acad::eOk);
        // The rectangular outline answers 0 and the L answers 1. Checking this first makes sure
        // that the gathering below really meets both kinds of column.
        EXPECT_EQ(c->IsXZhu(), 0);
        c->close();
        ASSERT_EQ(acdbOpenObject(c, shaped, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(c->IsXZhu(), 1);
        c->close();
    }
    // The square lies wholly inside; the shaped one is met only by its arm at x 200..600.
    for (bool rebarSide : {true, false}) {
        // The first area holds the square with 100 to spare on every side, so no outlines cross
        // and containment alone must count. The second area cuts across the end of the arm at x
        // 600.
        EXPECT_THAT(gather(rebarSide, {rect(-100, -100, 500, 500), rect(300, 1050, 700, 1150)}, {square, shaped}),
                    ElementsAre(square, shaped));
        // This area lies in the notch of the L. It overlaps the bounding box, x 0 to 600 and y
        // 1000 to 1600, but stays 50 clear of the leg, so a test of boxes alone would wrongly list
        // the column.
        EXPECT_THAT(gather(rebarSide, {rect(250, 1300, 700, 1700)}, {shaped}), IsEmpty());
    }
}

TEST_F(CalSelectGatherTest, MemberMeetingTwoAreasIsListedOnceAndEmptyInputsChangeNothing)
{
    const AcDbObjectId wall = lineMember<CKvAcWall>({0, 0, 0}, {4000, 0, 0}, 200);
    const AcDbObjectId far = lineMember<CKvAcWall>({0, 9000, 0}, {4000, 9000, 0}, 200);
    // The named list keeps its areas alive to the end of the test, so it can be handed to several
    // calls. Both areas lie across the axis of the wall at y 0, while the other wall is 9000 away.
    const Areas two = {rect(500, -50, 700, 50), rect(2500, -50, 2700, 50)};
    // The wall could come in four times, from two mentions among the candidates and two areas met,
    // yet it is listed once.
    EXPECT_THAT(gj(two, {wall, far, wall}), ElementsAre(wall));
    EXPECT_THAT(sl(two, {wall, far}), ElementsAre(wall));
    CArray<CGeArea> twoAreas;
    fill(twoAreas, two);

    AcArray<AcDbObjectId> filled, candidates, out;
    filled.append(far);
    candidates.append(wall);
    // The output already holds an id that neither call is asked about. With no areas, and then
    // with no candidates, the collectors must neither clear it nor add to it.
    out = filled;
    CollectObjsInAreas_GJ(CArray<CGeArea>(), candidates, out);
    EXPECT_THAT(toVector(out), ElementsAre(far));
    CollectObjsInAreas_SL(twoAreas, AcArray<AcDbObjectId>(), out);
    EXPECT_THAT(toVector(out), ElementsAre(far));
}

TEST_F(CalSelectGatherTest, QuantitySideFinishesReachThroughTheirHostOrTheirOutwardBand)
{
    const AcDbObjectId beam = lineMember<CKvAcLiang>({0, 0, 0}, {4000, 0, 0}, 300);
    // The finish has its own border at y 2000, well away from its host, so an area can meet one
    // without the other and show which of them led to the finish.
    const auto beamFinish = [this](AcDbObjectId host) {
        return place<CKvAcLiangDerocate>(comId, nullptr, [host](CKvAcLiangDerocate& f) {
            f.SetBorder(CGeBorder({0, 2000, 0}, {4000, 2000, 0}));
            f.SetWidth(20);
            f.SetAttach(host);
        });
    };
    const AcDbObjectId onBeam = beamFinish(beam);
    const AcDbObjectId onWall = beamFinish(lineMember<CKvAcWall>({0, 5000, 0}, {4000, 5000, 0}, 200));
    // The area surrounds the beam axis at y 0 and is 1900 short of both finishes' own borders. The
    // finish attached to the beam is found through its host; the one attached to the wall at y
    // 5000 is not.
    EXPECT_THAT(sl({rect(1000, -100, 2000, 100)}, {onBeam, onWall}), ElementsAre(onBeam));
    EXPECT_THAT(sl({rect(1000, 1990, 2000, 2010)}, {onWall}), ElementsAre(onWall)); // its own outline

    // A wall finish covers the band 650 to its left (outwards).
    const AcDbObjectId finish = lineMember<CKvAcWallDerocate>({0, 0, 0}, {4000, 0, 0}, 0);
    // The axis runs along +x, so its left side is +y and the outward vector is (0, 1, 0). A member
    // that is no such finish, like the beam on the next line, answers the zero vector.
    EXPECT_TRUE(GetDerocateVectorOut(finish).isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(GetDerocateVectorOut(beam).isEqualTo(AcGeVector3d(0, 0, 0)));
    // The area starts at 640, just inside the band of 650. Its mirror image on the right of the
    // axis finds nothing, so the band is one-sided, and the rebar side does not list the finish
    // even on the left.
    EXPECT_THAT(sl({rect(1000, 640, 2000, 700)}, {finish}), ElementsAre(finish));
    EXPECT_THAT(sl({rect(1000, -700, 2000, -640)}, {finish}), IsEmpty());
    EXPECT_THAT(gj({rect(1000, 640, 2000, 700)}, {finish}), IsEmpty());
}

TEST_F(CalSelectGatherTest, MembersChangedBetweenGatheringsAreFoundWhereTheyAreNow)
{
    const auto square = [](double x, double y) {
        return std::vector<AcGePoint3d>{{x, y, 0}, {x + 500, y, 0}, {x + 500, y + 500, 0}, {x, y + 500, 0}};
    };
    const AcDbObjectId slab =
        place<CKvAcBan>(comId, nullptr, [&](CKvAcBan& b) { b.SetPoly(*polyline(square(0, 0), true)); });
    const AcDbObjectId beam = lineMember<CKvAcLiang>({0, 3000, 0}, {4000, 3000, 0}, 300);
    const AcDbObjectId finish = place<CKvAcLiangDerocate>(comId, nullptr, [beam](CKvAcLiangDerocate& f) {
        f.SetBorder(CGeBorder({0, 9000, 0}, {4000, 9000, 0}));
        f.SetWidth(20);
        f.SetAttach(beam);
    });
    // One tall area serves both members: its lower end lies in the slab's square and its upper end
    // touches the beam axis at y 3000. The second area is the same one moved by 20000 in x and y,
    // as the slab and beam will be.
    const CGeArea atFirst = rect(100, 100, 200, 3000), atSecond = rect(20100, 20100, 20200, 23000);
    // Gathering before the change matters: any shape remembered from this pass would make the
    // checks after the move fail.
    for (bool rebarSide : {true, false})
        EXPECT_THAT(gather(rebarSide, {atFirst}, {slab}), ElementsAre(slab));
    EXPECT_THAT(sl({atFirst}, {finish}), ElementsAre(finish));

    {
        CKvAcBan* b = nullptr;
        ASSERT_EQ(acdbOpenObject(b, slab, AcDb::kForWrite), Acad::eOk);
        b->SetPoly(*polyline(square(20000, 20000), true));
        b->close();
        CKvAcLiang* l = nullptr;
        ASSERT_EQ(acdbOpenObject(l, beam, AcDb::kForWrite), Acad::eOk);
        // The beam moves but its finish is not opened, and the finish's own border stays at y
        // 9000. The finish can be found in the second area only by reading the host's present
        // position.
        l->SetBorder(CGeBorder({20000, 23000, 0}, {24000, 23000, 0}));
        l->close();
    }
    for (bool rebarSide : {true, false}) {
        EXPECT_THAT(gather(rebarSide, {atFirst}, {slab}), IsEmpty());
        EXPECT_THAT(gather(rebarSide, {atSecond}, {slab}), ElementsAre(slab));
    }
    // The finish has to disappear from the old place together with its beam and turn up at the new
    // one.
    EXPECT_THAT(sl({atFirst}, {finish}), IsEmpty());
    EXPECT_THAT(sl({atSecond}, {finish}), ElementsAre(finish));
}

TEST_F(CalSelectGatherTest, SlabsThenMatsUnderAFoundNegativeBarAreAdded)
{
    tessarel::suite::RebarSpec spec;
    spec.kind = tessarel::suite::RebarKind::kNegativeBar;
    // The bar covers x 1000 to 3000 and y 1000 to 1200, inside the 4000 x 3000 outline that
    // place() gives the slab and the mat by default. The far slab gets a triangle near (9000,
    // 9000) instead.
    spec.outline = {{{1000, 1000, 0}}, {{3000, 1000, 0}}, {{3000, 1200, 0}}, {{1000, 1200, 0}}};
    const AcDbObjectId bar = builder->addRebar(spec);
    const AcDbObjectId slab = place<CKvAcBan>(comId, nullptr);
    const AcDbObjectId farSlab = place<CKvAcBan>(comId, nullptr, [this](CKvAcBan& b) {
        b.SetPoly(*polyline({{9000, 9000, 0}, {9500, 9000, 0}, {9500, 9500, 0}}, true));
    });
    const AcDbObjectId mat = place<CKvAcMtjc>(comId, nullptr);
    AcArray<AcDbObjectId> loaded, found, out;
    for (const AcDbObjectId& id : {mat, farSlab, slab, bar})
        loaded.append(id);
    found.append(slab);
    out.append(slab);
    // The found list holds a slab but no negative bar, so nothing is added although the mat lies
    // under the same outline.
    CollectBanAndMtjcUnderKBFJ(found, loaded, out);
    EXPECT_THAT(toVector(out), ElementsAre(slab));

    found.append(bar);
    out.append(bar);
    CollectBanAndMtjcUnderKBFJ(found, loaded, out);
    // With the bar found, the mat is appended after what the list already held. The slab under the
    // bar is already there and is not repeated, and the far slab stays out.
    EXPECT_THAT(toVector(out), ElementsAre(slab, bar, mat));
}

} // namespace
