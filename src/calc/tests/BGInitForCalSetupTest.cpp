// The set-up of a floor: the levels kept in the drawing, the cache on the members, the order of
// dependent members and what is stored.
#include "ElevationFloor.h"

#include "suite/arxbase/KvNamedDict.h"
#include "suite/calc/FastBG.h"
#include "suite/calc/KcManager.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/project/CAccessProject_ProjectInfoTable.h"
#include "suite/project/CProjectVar.h"

namespace {

// Every test starts from two columns that share one component and a drawing whose floor keys have
// not been written yet. The usual pattern is to set up once, change a member or a level so that a
// new computation would give another number, and set up again. The stored elevation then tells
// whether the cache was used.
class BGInitForCalSetup : public ElevationFloor {
protected:
    void SetUp() override
    {
        // The base has to run first, since component() and place() work on the floor it prepares.
        ElevationFloor::SetUp();
        column = component(201, {{L"dibg", L"0"}, {L"dbg", L"3000"}});
        placed.push_back(place<CKvAcPole>(column, dot()));
        placed.push_back(place<CKvAcPole>(column, dot()));
    }
    // Whether GetData found the key is not reported, so the tests judge the text alone.
    CString kept(const wchar_t* key) const
    {
        CString value;
        KvData::CKvDwgNamedDict::GetData(database.get(), key, value);
        return value;
    }
    // Moves a member's own data so that a recomputation shows: its own top given as 2500.
    void giveOwnTop(AcDbObjectId id) { edit<CKvAcEntity>(id, [](CKvAcEntity& e) { e.SetBGData(dot(2, 0, 2500)); }); }

    // Both columns use this component id, so changing one attribute of it affects both of them at
    // the next refresh.
    int column = 0;
};

// The outdoor level is given in metres and kept in millimetres, so -0.45 becomes "-450". The
// natural ground level is kept as it was entered, "-0.3". StoredAs takes the top first, unlike
// BottomTop in the point tests.
TEST_F(BGInitForCalSetup, FirstSetUp_WritesTheFourKeysAndComputesEveryMember)
{
    project->setProjectInfo(CAccessProject_ProjectInfoTable::kSWSJDPBG, L"-0.45");
    project->setProjectInfo(CAccessProject_ProjectInfoTable::kZRDPG, L"-0.3");

    setUp(members());

    EXPECT_EQ(kept(L"ldmbg"), CString(L"0"));
    EXPECT_EQ(kept(L"cg"), CString(L"3000"));
    EXPECT_EQ(kept(L"swdpbg"), CString(L"-450"));
    EXPECT_EQ(kept(L"zrdpbg"), CString(L"-0.3"));
    for (AcDbObjectId id : placed)
        EXPECT_THAT(stored(id), StoredAs(3000, 0));
}

// The keys match the second time, so nothing is recomputed. The stored top stays at 3000 although
// the member's own data now asks for 2500.
TEST_F(BGInitForCalSetup, SecondSetUp_KeepsEveryCachedElevation)
{
    setUp(members());
    giveOwnTop(placed[0]);

    setUp(members());

    EXPECT_THAT(stored(placed[0]), StoredAs(3000, 0));
}

TEST_F(BGInitForCalSetup, OutdoorGroundChanged_RecomputesEveryMemberAndRewritesItsKey)
{
    setUp(members());
    giveOwnTop(placed[0]);
    // The project's level now differs from the kept key, and this alone has to discard the cached
    // elevations.
    project->setProjectInfo(CAccessProject_ProjectInfoTable::kSWSJDPBG, L"-0.6");

    CBGInitForCal init;
    init.Init(floorId, database.get(), members(), 0);

    // The two ground levels are tracked separately: the outdoor flag is set while the natural one
    // stays 0. The stored top of 2500 then shows that the change really led to a new computation.
    EXPECT_EQ(init.IsOutdoorChanged(), 1);
    EXPECT_EQ(init.IsNaturalChanged(), 0);
    EXPECT_EQ(kept(L"swdpbg"), CString(L"-600"));
    EXPECT_THAT(stored(placed[0]), StoredAs(2500, 0));
}

// The dump tag works for one set-up only. It forces a new computation even though no key has
// changed, and it is cleared in the same run.
TEST_F(BGInitForCalSetup, DumpMode_RecomputesAndClearsTheTag_TheNextSetUpUsesTheCache)
{
    setUp(members());
    giveOwnTop(placed[0]);
    CProjectVar::SetDumpTag(floorId);

    setUp(members());
    EXPECT_THAT(stored(placed[0]), StoredAs(2500, 0));
    EXPECT_EQ(CProjectVar::IsDump(floorId), 0);

    // The member now asks for 2000, but the tag is gone and the keys match, so the 2500 of the
    // previous run has to remain.
    edit<CKvAcEntity>(placed[0], [](CKvAcEntity& e) { e.SetBGData(dot(2, 0, 2000)); });
    setUp(members());
    EXPECT_THAT(stored(placed[0]), StoredAs(2500, 0));
}

// Two caches are involved: the elevations on the members and the component attributes of the
// floor. The dump tag forces the first to be recomputed, so a result of 3000 can only come from
// attributes that were not refreshed.
TEST_F(BGInitForCalSetup, SkipKcRefresh_LeavesTheFloorCacheAsTheLastRefreshLeftIt)
{
    setUp(members());
    // The counter is shared by the whole process, so the test compares with this starting value
    // and not with a fixed number.
    const int refreshes = CKcManager::GetRefreshCount();
    project->setAttribute(column, L"", L"dbg", L"2800");
    CProjectVar::SetDumpTag(floorId);

    setUp(members(), 1);

    EXPECT_EQ(CKcManager::GetRefreshCount(), refreshes);
    EXPECT_THAT(stored(placed[0]), StoredAs(3000, 0));

    // The set-up before this one has used up the tag. Without a new one the cached 3000 would be
    // kept even after the refresh.
    CProjectVar::SetDumpTag(floorId);
    setUp(members(), 0);
    EXPECT_EQ(CKcManager::GetRefreshCount(), refreshes + 1);
    EXPECT_THAT(stored(placed[0]), StoredAs(2800, 0));
}

// Comparing the keys does not depend on there being members. The first run finds no keys and
// reports a change; the second finds the ones just written and reports none.
TEST_F(BGInitForCalSetup, EmptyMemberList_StillComparesAndWritesTheKeys)
{
    CBGInitForCal init;
    init.Init(floorId, database.get(), AcDbObjectIdArray(), 0);

    EXPECT_EQ(init.IsChanged(), 1);
    EXPECT_EQ(kept(L"cg"), CString(L"3000"));

    CBGInitForCal again;
    again.Init(floorId, database.get(), AcDbObjectIdArray(), 0);
    EXPECT_EQ(again.IsChanged(), 0);
}

TEST_F(BGInitForCalSetup, AKeyThatDiffersOrIsMissing_MarksTheFloorChanged)
{
    setUp(members());
    // The keys are compared as text, not as numbers: "0.000" equals 0 in value but still marks the
    // floor as changed, and it is written back as "0".
    KvData::CKvDwgNamedDict::SetData(database.get(), L"ldmbg", L"0.000");

    CBGInitForCal init;
    init.Init(floorId, database.get(), members(), 0);

    EXPECT_EQ(init.IsChanged(), 1);
    EXPECT_EQ(kept(L"ldmbg"), CString(L"0"));
}

// The wall belongs to neither group and comes first. The pit and the mat follow in the opposite of
// their given order, and the finish comes after them although it was given second.
TEST_F(BGInitForCalSetup, OrderMembers_PutsGroupsALastInReverseAndGroupBAfterThem)
{
    const int pit = component(511);
    const int wall = component(302);
    const int mat = component(507);
    const int finish = component(705);
    const AcDbObjectId pitId = place<CKvAcSTJSJ>(pit, dot());
    const AcDbObjectId finishId = place<CKvAcWallDerocate>(finish, line());
    const AcDbObjectId matId = place<CKvAcMtjc>(mat, area());
    const AcDbObjectId wallId = place<CKvAcWall>(wall, line());
    AcDbObjectIdArray given;
    for (AcDbObjectId id : {pitId, finishId, matId, wallId})
        given.append(id);

    CBGInitForCal init;
    AcDbObjectIdArray order;
    init.OrderMembers(given, order);

    ASSERT_EQ(order.length(), 4);
    EXPECT_EQ(order[0], wallId);
    EXPECT_EQ(order[1], matId);
    EXPECT_EQ(order[2], pitId);
    EXPECT_EQ(order[3], finishId);
}

// OrderMembers does more than sort: it also passes bit 4 from a host to the member attached to it.
// The second member hangs on an unmarked host and shows that the bit is not handed out to
// everyone.
TEST_F(BGInitForCalSetup, AHostsTypeModifyBit4_ReachesTheMember)
{
    const AcDbObjectId host = placed[0];
    const AcDbObjectId member = place<CKvAcPole>(column, dot(), [&](CKvAcPole& p) { p.SetAttach(host); });
    const AcDbObjectId other = place<CKvAcPole>(column, dot(), [&](CKvAcPole& p) { p.SetAttach(placed[1]); });
    edit<CKvAcEntity>(host, [](CKvAcEntity& e) { e.AppendTypeModify(4); });

    CBGInitForCal init;
    AcDbObjectIdArray order, given;
    given.append(member);
    given.append(other);
    init.OrderMembers(given, order);

    // The object is closed before the flags are returned, because an object left open for reading
    // would block a later opening for writing.
    auto flags = [](AcDbObjectId id) {
        CKvAcEntity* e = nullptr;
        acdbOpenObject(e, id, AcDb::kForRead);
        const int f = e->GetTypeModify();
        e->close();
        return f;
    };
    EXPECT_EQ(flags(member) & 4, 4);
    EXPECT_EQ(flags(other) & 4, 0);
}

TEST_F(BGInitForCalSetup, AChangedFloor_AppendsTypeModify20ToEveryMember)
{
    setUp(members());
    CKvAcEntity* e = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, placed[1], AcDb::kForRead));
    // 20 is the two bits 16 and 4 together, so the masked value must equal 20; a test for non-zero
    // would pass with only one of them. The first set-up counts as a changed floor because the
    // keys were missing.
    EXPECT_EQ(e->GetTypeModify() & 20, 20);
    e->close();
}

TEST_F(BGInitForCalSetup, AMemberWithoutElevationData_IsAPointMemberAndGetsNothingWhenNoRuleSucceeds)
{
    const AcDbObjectId bare = place<CKvAcPole>(column, nullptr);

    // Init is not called on this object, so no floor has been prepared for it. CalcEntBG has to
    // answer 0 for the member without elevation data.
    CBGInitForCal init;
    double top = 7, bottom = 7;
    EXPECT_EQ(init.CalcEntBG(bare, top, bottom), 0);
    setUp(members());

    EXPECT_FALSE(stored(bare).has);
}

TEST_F(BGInitForCalSetup, AVertexLineWithoutVertices_StoresMinusOneAsTopAndBottom)
{
    const int haunch = component(410, {{L"dbg", L"3000"}});
    // The line data is created without a single vertex, so there is no point at which an elevation
    // could be held. The result is -1 for both values, even though the component gives a top of
    // 3000.
    auto data = std::make_unique<OdBGLine_JD>();
    const AcDbObjectId id = place<CKvAcMultiLineEnt>(haunch, std::move(data));
    AcDbObjectIdArray ids;
    ids.append(id);

    setUp(ids);

    EXPECT_THAT(stored(id), StoredAs(-1, -1));
}

} // namespace
