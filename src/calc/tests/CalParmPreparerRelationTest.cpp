// Joined line members, walls and coupling beams joined with a member, attached objects and the
// slabs under slab bars, and the calculation outline of a footing on a sloped pile cap.
#include "PreparerFloor.h"

#include <cmath>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Copies the list into a vector, which the matchers can compare and print; an empty list gives an
// empty vector.
std::vector<AcDbObjectId> ids(const AcArray<AcDbObjectId>& list)
{
    return std::vector<AcDbObjectId>(list.asArrayPtr(), list.asArrayPtr() + list.length());
}

using CalParmRelation = PreparerFloor;

TEST_F(CalParmRelation, GetLineJoined_OnlyMembersThatJoinGetEntries)
{
    const int wall = component(302);
    PreparerProbe preparer;
    CMapA2BArray<std::int64_t, const AcArray<AcDbObjectId>*> joined;
    EXPECT_EQ(preparer.GetLineJoined(AcArray<AcDbObjectId>(), joined), 0);
    const AcDbObjectId a = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    // This wall runs 5000 beside the first and touches it nowhere, so the pair gives a count of 0
    // and no entries, the same as an empty list.
    const AcDbObjectId far = builder->addWall(wall, {0, 5000, 0}, {6000, 5000, 0}, 200);
    AcArray<AcDbObjectId> apart;
    apart.append(a);
    apart.append(far);
    EXPECT_EQ(preparer.GetLineJoined(apart, joined), 0);
    EXPECT_EQ(joined.GetSize(), 0);

    // Starts at (6000,0), where the first wall ends, so these two join at the corner.
    const AcDbObjectId b = builder->addWall(wall, {6000, 0, 0}, {6000, 4000, 0}, 200);
    AcArray<AcDbObjectId> list = apart;
    list.append(b);
    // Fills m_lineJoined, keyed by member. The relation is entered from both sides, and the far
    // wall, though in the list, gets no entry.
    preparer.BuildGTRelation(list);
    ASSERT_EQ(preparer.m_lineJoined.size(), 2u);
    EXPECT_THAT(ids(*preparer.m_lineJoined.at(a)), ElementsAre(b));
    EXPECT_THAT(ids(*preparer.m_lineJoined.at(b)), ElementsAre(a));

    // The joined members are each other's relatives in the parameters of a run.
    CCalParmPreparer run;
    CArray<const CCalParmJoined*> items;
    CExtraCalInfo extra;
    CArray<CCalError*> errors;
    // The run forms its own relations from the floor. The joined pair comes out as one item and
    // the far wall as an item of its own, so a member without relatives is not lost.
    run.GetCalParm(floorId, items, extra, errors);
    EXPECT_THAT(take(items), ElementsAre(ElementsAre(a.handle(), b.handle()), ElementsAre(far.handle())));
}

TEST_F(CalParmRelation, GetWallAndLLJoined_WallsAndCouplingBeamsOfAWallOnly)
{
    const int wall = component(302);
    const int coupling = component(111);
    const int column = component(201);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId next = builder->addWall(wall, {6000, 0, 0}, {6000, 4000, 0}, 200);
    // The coupling beam starts at (6000,4000), the far end of the second wall, and does not touch
    // the first. It is in the result only because the search goes on from wall to wall.
    const AcDbObjectIdArray beam = builder->addBeam(coupling, {{{6000, 4000, 0}}, {{9000, 4000, 0}}}, 200, 400);
    builder->addWall(wall, {0, 8000, 0}, {6000, 8000, 0}, 200);
    // The column stands on the start of the first wall, yet it is missing from that wall's result,
    // and asked for itself it yields an empty list.
    const AcDbObjectId c = builder->addColumn(column, {0, 0, 0}, 500, 500);
    PreparerProbe preparer;
    AcArray<AcDbObjectId> joined;
    preparer.GetWallAndLLJoined(database.get(), w, joined);
    EXPECT_THAT(ids(joined), UnorderedElementsAre(next, beam[0]));
    AcArray<AcDbObjectId> none;
    preparer.GetWallAndLLJoined(database.get(), c, none);
    EXPECT_THAT(ids(none), IsEmpty());
}

TEST_F(CalParmRelation, AppendAttachObj_HostsAndTheSlabsUnderSlabBars)
{
    const int slab = component(401);
    const int bar = component(1101);
    const int finish = component(705);
    const int wall = component(302);
    const AcDbObjectId s = areaMember<CKvAcBan>(slab, rect(0, 0, 4000, 3000));
    // A second slab that starts at x 9000, away from the bar; it must not be appended.
    areaMember<CKvAcBan>(slab, rect(9000, 0, 4000, 3000));
    tessarel::suite::RebarSpec spec;
    spec.kind = tessarel::suite::RebarKind::kSlabBar;
    spec.comId = bar;
    spec.at = {1000, 1000, 0};
    // The bar covers 500 to 1500 both ways, inside the first slab. No attachment is set on it, so
    // its slab has to be found by position, whereas the finish names its wall through SetAttach.
    spec.outline = {{{500, 500, 0}}, {{1500, 500, 0}}, {{1500, 1500, 0}}, {{500, 1500, 0}}};
    const AcDbObjectId b = builder->addRebar(spec);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId f = place<CKvAcWallDerocate>(finish, nullptr, [&](CKvAcWallDerocate& d) { d.SetAttach(w); });
    PreparerProbe preparer;
    preparer.InitFromDb(floorId, database.get());
    AcArray<AcDbObjectId> list;
    list.append(b);
    list.append(f);
    preparer.AppendAttachObj(list);
    // The members given stay in front in their order, and what they bring is added behind them.
    EXPECT_THAT(ids(list), ElementsAre(b, f, s, w));
}

TEST_F(CalParmRelation, FootingOutline_WidenedOnlyForASlopedPileCapOfType504)
{
    const int plain = component(503);
    const int capped = component(504, {}, {});
    project->setAttribute(capped, L"SL_ParmType", L"Height", L"600");
    const int noHeight = component(504);
    auto footing = [&](int comId, bool slope) {
        return place<CKvAcDuJi>(comId, nullptr, [&](CKvAcDuJi& d) {
            d.SetPoly(*polyline(rect(0, 0, 1000, 800), true));
            if (slope) {
                AcGeDoubleArray a1, a2;
                // Of these angles 0 and pi/2 are dropped, and of the two left pi/4 is the one that
                // counts: pi/3 would make its term smaller by a factor of about 1.73 and miss the
                // expected 650.
                for (double angle : {0.0, M_PI / 4, M_PI / 3, M_PI / 2})
                    a1.append(angle);
                a2.append(M_PI / 4);
                d.SetCT_FP(a1, a2, 200.0, 50.0);
            }
        });
    };
    struct Case {
        AcDbObjectId id;
        int result;
        double widened;
    };
    // h = 600, a = 200: a / tan(pi/4) + (h - a) / tan(pi/4) + extra = 200 + 400 + 50.
    const Case cases[] = {{footing(plain, true), 0, 0.0}, {footing(capped, false), 1, 0.0},
                          {footing(capped, true), 1, 650.0}, {footing(noHeight, true), 1, 0.0}};
    PreparerProbe preparer;
    for (const Case& c : cases) {
        CKvAcDuJi* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, c.id, AcDb::kForRead), Acad::eOk);
        AcDbPolyline outline;
        EXPECT_EQ(preparer.GetBound_CT(entity, outline), c.result);
        // Closed before the next ASSERT, which could otherwise leave the test with the footing
        // still open.
        entity->close();
        AcDbExtents extents;
        ASSERT_EQ(outline.getGeomExtents(extents), Acad::eOk);
        // The widening goes outward on every side: for 650 the least x is -650 and the greatest y
        // is 800 + 650 = 1450. The tolerance is there because the computed tan(pi/4) is not
        // exactly 1.
        EXPECT_NEAR(extents.minPoint().x, -c.widened, 1e-6);
        EXPECT_NEAR(extents.maxPoint().y, 800 + c.widened, 1e-6);
    }
}

TEST_F(CalParmRelation, RemoveZero_DropsFlatAndRightAnglesOnly)
{
    PreparerProbe preparer;
    AcArray<double> angles;
    // Zeros at both ends and pi/2 in the middle, so removal is tried at the first, an inner and
    // the last place. The list is changed in place and the angles left keep their order.
    for (double a : {0.0, 0.3, 1.5707963267948966, 0.7, 0.0})
        angles.append(a);
    preparer.RemoveZero(angles);
    EXPECT_THAT(std::vector<double>(angles.asArrayPtr(), angles.asArrayPtr() + angles.length()),
                ElementsAre(0.3, 0.7));
    // Both lists empty: the widening is the extra width alone.
    const int capped = component(504);
    project->setAttribute(capped, L"SL_ParmType", L"Height", L"600");
    const AcDbObjectId id = place<CKvAcDuJi>(capped, nullptr, [&](CKvAcDuJi& d) {
        AcGeDoubleArray flat;
        // The only angle is 0, so the list is empty once it is dropped. Kept, it would put tan(0)
        // = 0 under the 200.
        flat.append(0.0);
        d.SetCT_FP(flat, AcGeDoubleArray(), 200.0, 75.0);
    });
    CKvAcDuJi* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    EXPECT_DOUBLE_EQ(preparer.GetCTjZoomDist(database.get(), entity), 75.0);
    entity->close();
}

} // namespace
