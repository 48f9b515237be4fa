// Elevation rules of area members, pits and slab holes, and the combination into top and bottom.
#include "ElevationFloor.h"

#include <cmath>

#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSlabKinds.h"

namespace {

// Checks the bottom and top elevations of members that cover an area or cut into one. A test
// defines components, places members on the test floor, calls refresh() and compares what
// compute() returns through BottomTop. The numbers come from the member's own data and its
// component's attributes, or from the slabs, mats and footings it is tied to. A slab that a
// ceiling or roof hangs on is computed first, followed by another refresh().
class AreaRules : public ElevationFloor {
protected:
    // The id list is empty, so this only sets up the floor; it has to run again once components or
    // members have been added.
    void refresh() { init.Init(floorId, database.get(), AcDbObjectIdArray(), 0); }
    // Returns bottom before top, the reverse of CalcEntBG's arguments, to suit BottomTop. A failed
    // call is reported but does not stop the test.
    std::pair<double, double> compute(AcDbObjectId id)
    {
        double top = 0, bottom = 0;
        EXPECT_EQ(init.CalcEntBG(id, top, bottom), 1);
        return {bottom, top};
    }
    void setProjection(AcDbObjectId id, int mode)
    {
        edit<CKvAcEntity>(id, [mode](CKvAcEntity& e) { e.SetBGModeProject(mode); });
    }
    // A plane through the outline's corners falling by 750 per 1000 along x: its normal's
    // vertical part is 0.8.
    static std::unique_ptr<OdBGData> sloped(int mode)
    {
        auto d = std::make_unique<OdBGArea>();
        d->SetBGMode(mode);
        d->SetPts({0, 0, 3000}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 3000});
        return d;
    }
    CBGInitForCal init;
};

MATCHER_P2(BottomTop, bottom, top, "")
{
    *result_listener << "bottom " << arg.first << " top " << arg.second;
    return std::abs(arg.first - bottom) < 1e-3 && std::abs(arg.second - top) < 1e-3;
}

TEST_F(AreaRules, Combination_ByAreaTypeAndProjectionMode)
{
    const int slab = component(1001, {{L"hd", L"120"}});
    const AcDbObjectId level = place<CKvAcBan>(slab, area(2, 0, {3000}));
    const AcDbObjectId slopedTop = place<CKvAcBan>(slab, sloped(2));
    const AcDbObjectId fourPoints = place<CKvAcBan>(slab, area(1, 1, {0, 100, 200, 300}));
    const AcDbObjectId bottomAndTop = place<CKvAcBan>(slab, area(3, 2, {}, 500, 800));
    setProjection(fourPoints, 1);
    refresh();

    EXPECT_THAT(compute(level), BottomTop(2880, 3000));
    // The slope stretches the thickness to 120 / 0.8 = 150 measured vertically, below a plane that
    // runs from 3000 down to 0.
    EXPECT_THAT(compute(slopedTop), BottomTop(-150, 3000));
    // The four points are bottoms here, so the top is the highest of them plus the thickness, 300
    // + 120; projection mode 1 leaves the 120 unscaled.
    EXPECT_THAT(compute(fourPoints), BottomTop(0, 420));
    EXPECT_THAT(compute(bottomAndTop), BottomTop(500, 800));
}

TEST_F(AreaRules, Combination_ThreePointsOnALine_CountAsALevelPlane)
{
    const int slab = component(1001, {{L"hd", L"120"}});
    auto data = std::make_unique<OdBGArea>();
    data->SetBGMode(2);
    // The first three points span no plane, so the first one's 3000 holds for the whole slab and
    // the 120 is taken off unscaled.
    data->SetPts({0, 0, 3000}, {1000, 0, 2000}, {2000, 0, 1000}, {0, 0, 0});
    const AcDbObjectId id = place<CKvAcBan>(slab, std::move(data));
    refresh();
    EXPECT_THAT(compute(id), BottomTop(2880, 3000));
}

// Without elevations of its own the slab takes dbg as its top and reaches hd below it: 2950 - 100
// = 2850.
TEST_F(AreaRules, DefaultArea_LiesAtTheComponentsDefault)
{
    const int slab = component(1001, {{L"dbg", L"2950"}, {L"hd", L"100"}});
    const AcDbObjectId id = place<CKvAcBan>(slab, area());
    refresh();
    EXPECT_THAT(compute(id), BottomTop(2850, 2950));
}

TEST_F(AreaRules, CeilingAndRoof_TakeTheirSlabsPlane)
{
    const int slabCom = component(1001, {{L"hd", L"120"}});
    const AcDbObjectId slab = place<CKvAcBan>(slabCom, area(2, 0, {3000}));
    refresh();
    // The ceiling and roof read the slab's elevations through $bandi and $banding, so these must
    // be computed before theirs.
    compute(slab);
    const int ceilingCom = component(711, {{L"dibg", L"$bandi"}});
    const int roofCom = component(712, {{L"dibg", L"$banding"}});
    const AcDbObjectId ceiling = place<CKvAcCeiling>(ceilingCom, area(), [&](CKvAcCeiling& c) { c.SetAttach(slab); });
    const AcDbObjectId roof = place<CKvAcRoof>(roofCom, area(), [&](CKvAcRoof& r) { r.SetAttach(slab); });
    const AcDbObjectId lonelyRoof = place<CKvAcRoof>(roofCom, area());
    refresh();
    // Neither component gives a thickness, so bottom and top coincide: the ceiling lies at the
    // slab's bottom, 3000 - 120, and the roof at its top.
    EXPECT_THAT(compute(ceiling), BottomTop(2880, 2880));
    EXPECT_THAT(compute(roof), BottomTop(3000, 3000));
    EXPECT_THAT(compute(lonelyRoof), BottomTop(3000, 3000));
}

TEST_F(AreaRules, CeilingUnderASlopedSlab_IsLoweredByTheSlabsVerticalThickness)
{
    const int slabCom = component(1001, {{L"hd", L"120"}});
    const AcDbObjectId slab = place<CKvAcBan>(slabCom, sloped(2));
    refresh();
    compute(slab);
    const int ceilingCom = component(711, {{L"dibg", L"$bandi"}});
    const AcDbObjectId ceiling = place<CKvAcCeiling>(ceilingCom, area(), [&](CKvAcCeiling& c) { c.SetAttach(slab); });
    refresh();
    // The slab's plane runs from 0 to 3000 and its underside lies 120 / 0.8 = 150 lower, which
    // gives the ceiling -150 to 2850.
    EXPECT_THAT(compute(ceiling), BottomTop(-150, 3000 - 150));
}

TEST_F(AreaRules, Pit_HangsItsDepthBelowTheHighestTopOfItsMatsAndFootings)
{
    const int matCom = component(507);
    const AcDbObjectId mat = place<CKvAcMtjc>(matCom, area(), [](CKvAcMtjc& m) {
        m.SetBGMode(2);
        m.SetDingBG(-1500);
    });
    const int footingCom = component(503, {{L"hd", L"600"}});
    const AcDbObjectId footing = place<CKvAcDuJi>(footingCom, dot(), [](CKvAcDuJi& f) {
        f.SetBGMode(1);
        f.SetDiBG(-2000);
    });
    const int pitCom = component(510, {{L"KS", L"800"}});
    const AcDbObjectId inMat = place<CKvAcPitOfWell>(pitCom, area(), [&](CKvAcPitOfWell& p) { p.AppendMj(mat); });
    const AcDbObjectId inBoth = place<CKvAcPitOfWell>(pitCom, area(), [&](CKvAcPitOfWell& p) {
        p.AppendMj(mat);
        p.AppendMj(footing);
    });
    refresh();
    EXPECT_THAT(compute(inMat), BottomTop(-2300, -1500));
    // The footing's top is -2000 + 600 = -1400, above the mat's -1500, so it decides: the pit's
    // bottom is -1400 - 800 = -2200.
    EXPECT_THAT(compute(inBoth), BottomTop(-2200, -1400));
}

TEST_F(AreaRules, Hole_SpansEverySlabItPierces)
{
    const int thick = component(1001, {{L"hd", L"120"}});
    const int thin = component(1001, {{L"hd", L"100"}});
    const AcDbObjectId upper = place<CKvAcBan>(thick, area(2, 0, {3000}, 0, 3000));
    const AcDbObjectId lower = place<CKvAcBan>(thin, area(2, 0, {2950}, 0, 2950));
    const AcDbObjectId four = place<CKvAcBan>(thick, area(2, 1, {2900, 2950, 3000, 2950}));
    const int holeCom = component(1006);
    const AcDbObjectId through = place<CKvAcBanHole>(holeCom, area(), [&](CKvAcBanHole& h) {
        h.AppendBan(upper);
        h.AppendBan(lower);
    });
    const AcDbObjectId inFour = place<CKvAcBanHole>(holeCom, area(), [&](CKvAcBanHole& h) { h.AppendBan(four); });
    refresh();
    // The slabs fill 2880 to 3000 and 2850 to 2950; the hole takes the lowest bottom and the
    // highest top.
    EXPECT_THAT(compute(through), BottomTop(2850, 3000));
    EXPECT_THAT(compute(inFour), BottomTop(2760, 3000));
}

TEST_F(AreaRules, Hole_InASlabGivingBothFaces_IsNotComputed)
{
    const int slab = component(1001, {{L"hd", L"120"}});
    const AcDbObjectId both = place<CKvAcBan>(slab, area(3, 0, {3000}, 2880, 3000));
    const AcDbObjectId hole = place<CKvAcBanHole>(component(1006), area(), [&](CKvAcBanHole& h) { h.AppendBan(both); });
    refresh();
    double top = 0, bottom = 0;
    // Called directly because compute() expects success, while a slab in mode 3 makes the hole's
    // rule answer 0.
    EXPECT_EQ(init.CalcEntBG(hole, top, bottom), 0);
}

} // namespace
