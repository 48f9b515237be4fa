// The database reactor keeps slab holes, wall openings, pits, finishes, footings and groups in
// step with their hosts, and feeds the editor reactor's id lists.
#include "reactors/tests/ReactorFloor.h"

#include "cad/AcDbGroup.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbDictionary.h"
#include "reactors/KVGJReact.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvNamedDict.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/kernel/ComAct.h"
#include "win32/Utf8.h"

namespace {

// The defaults stand when the hole carries no data, so found has to be checked before the other
// fields mean anything.
struct BanHoleData {
    int value1 = 0, value2 = 0;
    CString handle;
    bool found = false;
};

BanHoleData banHoleOf(AcDbObjectId hole)
{
    BanHoleData data;
    data.found = CKVGeoOpr::GetSimpleInfo(hole, L"BANHOLE", data.value1, data.value2, data.handle) != 0;
    return data;
}

// Gives -1 when the entity cannot be opened, which a comparison with 0 or 1 then reports as a
// failure.
int is3DModified(AcDbObjectId id)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return -1;
    const int modified = entity->Is3DModified();
    entity->close();
    return modified;
}

} // namespace

class AssocDbReactorTest : public ReactorFloor {};

TEST_F(AssocDbReactorTest, ErasingASlabHoleRemovesItFromEverySlabListedOnItButOneThatCannotBeOpened)
{
    AcDbObjectId hole;
    const AcDbObjectId first = slabWithHole(0, 0, hole);
    const AcDbObjectId second = slab(0, 0);
    const AcDbObjectId busy = slab(0, 0);
    // The link is made on both sides: the handler finds the slabs through the hole's list and then
    // takes the hole out of each slab's list.
    for (AcDbObjectId other : {second, busy}) {
        change<CKvAcBan>(other, [&](CKvAcBan& s) { s.AppendHole(hole); });
        change<CKvAcBanHole>(hole, [&](CKvAcBanHole& h) { h.AppendBan(other); });
    }
    CKvAcBan* held = nullptr;
    // Holding this slab open for write makes the handler's own open fail, which is the case the
    // test is after.
    ASSERT_EQ(acdbOpenObject(held, busy, AcDb::kForWrite), Acad::eOk);
    erase(hole);
    // Has to be closed before the checks, which read this slab's holes as well.
    held->close();

    EXPECT_TRUE(holesOf(first).isEmpty());
    EXPECT_TRUE(holesOf(second).isEmpty());
    // The slab that was held keeps its entry, which shows that the failed open did not stop the
    // loop or change that slab.
    EXPECT_TRUE(holesOf(busy).contains(hole));
    EXPECT_TRUE(ErasedEntityIds().contains(hole));
}

TEST_F(AssocDbReactorTest, AHoleMovedButStillOverlappingStaysAndMarksItsSlabChangedIn3D)
{
    AcDbObjectId hole;
    const AcDbObjectId host = slabWithHole(0, 0, hole);
    // Cleared first, so that a flag of 1 afterwards can only come from the move.
    change<CKvAcBan>(host, [](CKvAcBan& s) { s.Set3DModified(0); });
    moveHole(hole, 950, 950);

    EXPECT_TRUE(holesOf(host).contains(hole));
    EXPECT_EQ(is3DModified(host), 1);
    // A slab that still meets the hole ends the handler before AttachToHostBan, so no data is
    // written.
    EXPECT_FALSE(banHoleOf(hole).found);
}

TEST_F(AssocDbReactorTest, AHoleMovedOffItsSlabsJoinsTheFirstSlabThatHoldsItWithItsBanHoleData)
{
    AcDbObjectId hole;
    const AcDbObjectId old = slabWithHole(0, 0, hole);
    // Three slabs lie in the same place, so geometry cannot decide between them. The first is
    // erased and must be passed over, and of the two live ones the earlier in drawing order is
    // expected.
    const AcDbObjectId erased = slab(5000, 0);
    const AcDbObjectId away = slab(5000, 0);
    const AcDbObjectId alsoAway = slab(5000, 0);
    erase(erased);
    moveHole(hole, 5400, 400);

    EXPECT_TRUE(holesOf(old).isEmpty());
    EXPECT_FALSE(holesOf(erased).contains(hole));
    EXPECT_TRUE(holesOf(away).contains(hole));
    EXPECT_FALSE(holesOf(alsoAway).contains(hole));
    const BanHoleData data = banHoleOf(hole);
    ASSERT_TRUE(data.found);
    // 1 and -1 are the fixed values AttachToHostBan stores next to the handle of the slab it
    // chose.
    EXPECT_EQ(data.value1, 1);
    EXPECT_EQ(data.value2, -1);
    EXPECT_EQ(data.handle, KvFun::cad::Handle2Str(away));
}

TEST_F(AssocDbReactorTest, AHoleMovedWhereNoSlabHoldsItStaysUnattached)
{
    AcDbObjectId hole;
    const AcDbObjectId old = slabWithHole(0, 0, hole);
    const AcDbObjectId elsewhere = slab(5000, 0);
    // Far from both slabs, so the old one drops the hole and the search finds no other to take it.
    moveHole(hole, 20000, 20000);

    EXPECT_TRUE(holesOf(old).isEmpty());
    EXPECT_TRUE(holesOf(elsewhere).isEmpty());
    // The data is written only together with a new host, so there must be none here.
    EXPECT_FALSE(banHoleOf(hole).found);
}

TEST_F(AssocDbReactorTest, BanHoleDataNamingAHoldingSlabLeavesTheHoleAsItIs)
{
    AcDbObjectId hole;
    slabWithHole(0, 0, hole);
    const AcDbObjectId first = slab(5000, 0);
    const AcDbObjectId named = slab(5000, 0);
    // The data names the second of two slabs in the same place, where drawing order would choose
    // the first. The values 7 and 8 differ from the 1 and -1 the handler writes, so an overwrite
    // would show.
    ASSERT_EQ(CKVGeoOpr::AppendAppName(hole, L"BANHOLE", 7, 8, KvFun::cad::Handle2Str(named)), 1);
    moveHole(hole, 5400, 400);

    EXPECT_FALSE(holesOf(first).contains(hole));
    // Even the named slab does not get the hole: AttachToHostBan returns on finding valid data,
    // before it appends anything.
    EXPECT_FALSE(holesOf(named).contains(hole));
    const BanHoleData data = banHoleOf(hole);
    EXPECT_EQ(data.value1, 7);
    EXPECT_EQ(data.handle, KvFun::cad::Handle2Str(named));
}

TEST_F(AssocDbReactorTest, ErasingHostsAndSupportsRunsNoHandlerButListsEveryErasedEntity)
{
    const int wallCom = component(302);
    const AcDbObjectId wall = builder->addWall(wallCom, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 200);
    const AcDbObjectId opening = builder->addOpening(component(601), tessarel::suite::OpeningKind::kDoor, wall, 1000, 900);
    const AcDbObjectId strip = builder->addStripFooting(component(502), AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0), 800);
    AcDbObjectId hole;
    const AcDbObjectId host = slabWithHole(0, 0, hole);
    auto* support = new CKvAcLiangZZ;
    const AcDbObjectId supportId = builder->addMember(support);

    // These are the host side of the links, where the other tests erase the dependent side.
    for (AcDbObjectId id : {wall, strip, host, supportId})
        erase(id);

    for (AcDbObjectId id : {wall, strip, host, supportId})
        EXPECT_TRUE(ErasedEntityIds().contains(id));
    AcDbObjectIdArray walls;
    CKvAcDwhEnt* door = nullptr;
    ASSERT_EQ(acdbOpenObject(door, opening, AcDb::kForRead), Acad::eOk);
    door->GetQiang(walls);
    door->close();
    // The door still lists the erased wall, so erasing a host does not reach into what depends on
    // it.
    EXPECT_TRUE(walls.contains(wall));
    EXPECT_FALSE(hole.isErased());
}

TEST_F(AssocDbReactorTest, ErasingAnOpeningOrAPitTakesItOutOfItsHosts)
{
    const AcDbObjectId wall = builder->addWall(component(302), AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 200);
    const AcDbObjectId opening = builder->addOpening(component(601), tessarel::suite::OpeningKind::kWindow, wall, 1000, 900);
    const AcDbObjectId mat = builder->addMat(component(403), square(0, 0, 3000));
    auto* pit = new CKvAcPitOfWell;
    AcDbPolyline pitOutline;
    squarePoly(pitOutline, 500, 500, 300);
    pit->SetPoly(pitOutline);
    // Pit and mat are linked from both ends by hand: the handler reads the mats from the pit and
    // removes the pit from each mat.
    pit->AppendMj(mat);
    const AcDbObjectId pitId = builder->addMember(pit);
    change<CKvAcMtjc>(mat, [&](CKvAcMtjc& m) { m.AppendJK(pitId); });

    // The window hangs on the wall and the pit on the mat, so each erase goes through a handler of
    // its own.
    erase(opening);
    erase(pitId);

    AcDbObjectIdArray openings, pits;
    change<CKvAcWall>(wall, [&](CKvAcWall& w) { w.GetDWH(openings); });
    change<CKvAcMtjc>(mat, [&](CKvAcMtjc& m) { m.GetJK(pits); });
    EXPECT_FALSE(openings.contains(opening));
    EXPECT_TRUE(pits.isEmpty());
}

TEST_F(AssocDbReactorTest, AWallFinishTakesItsPartnersAlongWhenMoved_ErasingItLeavesThem)
{
    auto makeFinish = [&](int kind, double y) {
        auto* finish = new CKvAcWallDerocate;
        finish->SetKind(kind);
        finish->SetBorder(CGeBorder(AcGePoint3d(0, y, 0), AcGePoint3d(3000, y, 0)));
        return builder->addMember(finish);
    };
    const AcDbObjectId skirting = makeFinish(CKvAcWallDerocate::kTiJiao, 0);
    const AcDbObjectId dado = makeFinish(CKvAcWallDerocate::kQiangQun, 0);
    const AcDbObjectId finish = makeFinish(CKvAcWallDerocate::kWallDe, 0);
    // The links are set on the finish alone, since the handler starts there and reaches both
    // partners through them.
    change<CKvAcWallDerocate>(finish, [&](CKvAcWallDerocate& f) { f.SetTJAndQQ(skirting, dado); });

    // A shift of 500 in y is far beyond the 1e-5 within which two borders count as equal.
    const CGeBorder moved(AcGePoint3d(0, 500, 0), AcGePoint3d(3000, 500, 0));
    // Border and mirror flag change within one open, so the handler sees both together; it copies
    // the flag only along with a border that differs.
    change<CKvAcWallDerocate>(finish, [&](CKvAcWallDerocate& f) {
        f.SetBorder(moved);
        f.SetMirror(1);
    });
    for (AcDbObjectId partner : {skirting, dado})
        change<CKvAcWallDerocate>(partner, [&](CKvAcWallDerocate& p) {
            EXPECT_TRUE(p.GetBorder().IsEqual(moved, 1e-5));
            EXPECT_EQ(p.IsMirror(), 1);
        });

    // An ordinary erase leaves both partners in place, so the check below has to call the handler
    // directly.
    erase(finish);
    EXPECT_FALSE(skirting.isErased());
    EXPECT_FALSE(dado.isErased());

    // The handler itself erases them, for a caller that asks it to.
    CKvAcWallDerocate* erased = nullptr;
    // The finish is erased by now, so it opens only with the argument that allows erased objects.
    ASSERT_EQ(acdbOpenObject(erased, finish, AcDb::kForRead, true), Acad::eOk);
    // Passing true matters: with false the handler returns before it reads the partners.
    CWallDeReact().objectErased(database.get(), erased, true);
    erased->close();
    EXPECT_TRUE(skirting.isErased());
    EXPECT_TRUE(dado.isErased());
}

TEST_F(AssocDbReactorTest, UnErasingAnEntityListsItOnlyWhenItsComponentIdIsNoLongerLegal)
{
    const int kept = component(302);
    const int dropped = component(303);
    const AcDbObjectId legal = builder->addWall(kept, AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200);
    const AcDbObjectId orphan = builder->addWall(dropped, AcGePoint3d(0, 2000, 0), AcGePoint3d(3000, 2000, 0), 200);
    erase(legal);
    erase(orphan);
    // Declares one of the two component ids illegal. It is installed after both walls were made
    // and erased, so it bears only on the un-erasing that follows.
    CKvAcEntity::SetComIdLegalCheck([dropped](int comId) { return comId != dropped; });
    // Erase with false brings the entity back.
    KvFun::ent::Erase(legal, false);
    KvFun::ent::Erase(orphan, false);
    // The check is set on the class and not on one object, so it is taken away again before other
    // tests run.
    CKvAcEntity::SetComIdLegalCheck(nullptr);

    EXPECT_FALSE(RevivedOrphanIds().contains(legal));
    EXPECT_TRUE(RevivedOrphanIds().contains(orphan));
}

TEST_F(AssocDbReactorTest, OnlyTheAxisGridLayersInAnyCaseMarkTheAxisGridChanged)
{
    struct Case {
        const wchar_t* layer;
        bool marks;
    };
    const int wallCom = component(302);
    // Three names differ in case and ending and must count as axis grid layers. The fourth adds an
    // ending that must not match, so comparing the beginning of the name alone would fail here.
    for (const Case& c : {Case{L"kv_轴网aid", true}, Case{L"KV_轴网", true}, Case{L"Kv_轴网Dim", true},
                          Case{L"KV_轴网X", false}, Case{L"0", false}}) {
        SCOPED_TRACE(tessarel::toUtf8(c.layer));
        // Put back to 0 in each round, or the mark left by the round before would make a layer
        // that should not count seem to.
        KvData::CKvDwgNamedDict::SetData(database.get(), L"axis", L"0");
        // Set before the wall is added, so that the wall is created on the layer under test.
        builder->setTypeLayer(302, c.layer, 1);
        const AcDbObjectId wall = builder->addWall(wallCom, AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200);
        change<CKvAcWall>(wall, [](CKvAcWall& w) { w.Set3DModified(1); });
        CString value;
        KvData::CKvDwgNamedDict::GetData(database.get(), L"axis", value);
        EXPECT_EQ(value, c.marks ? L"1" : L"0");
    }
}

TEST_F(AssocDbReactorTest, AFootingMarkedAsCutLosesTheMarkOnlyWhenItsFoundationsNoLongerHoldIt)
{
    const AcDbObjectId mat = builder->addMat(component(403), square(0, 0, 3000));
    struct Case {
        AcGePoint3d at;
        int cutAfter;
    };
    // The mat reaches 3000 from the origin. The footing at 1000, 1000 lies inside it, so one mat
    // is found for one listed and the mark stays at 1. At 9000, 9000 none is found, 0 differs from
    // 1, and the mark falls to 0.
    for (const Case& c : {Case{AcGePoint3d(1000, 1000, 0), 1}, Case{AcGePoint3d(9000, 9000, 0), 0}}) {
        const AcDbObjectId footing = builder->addFooting(component(501), c.at, 600, 600);
        change<CKvAcDuJi>(footing, [&](CKvAcDuJi& f) {
            AcDbObjectIdArray mats;
            mats.append(mat);
            f.SetSliceByMtjc(1);
            f.SetSliceMtjc(mats);
            // The handler returns early without this flag, and the second case would then keep its
            // mark.
            f.Set3DModified(1);
        });
        CKvAcDuJi* read = nullptr;
        ASSERT_EQ(acdbOpenObject(read, footing, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(read->IsSliceByMtjc(), c.cutAfter);
        read->close();
    }
}

TEST_F(AssocDbReactorTest, AGroupGivesItsHandleToItsLiveMembers)
{
    const AcDbObjectId a = builder->addWall(component(302), AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200);
    const AcDbObjectId b = builder->addWall(component(303), AcGePoint3d(0, 2000, 0), AcGePoint3d(3000, 2000, 0), 200);
    AcDbObjectIdArray members;
    members.append(a);
    members.append(b);
    AcDbObjectId groupId;
    {
        AcDbDictionary* groups = nullptr;
        ASSERT_EQ(database->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        auto* group = new AcDbGroup(L"beam");
        ASSERT_EQ(groups->setAt(L"VEXA_LIANG_T", group, groupId), Acad::eOk);
        // The group is put into the dictionary before it gets members, so it already belongs to
        // the database and has an id.
        group->append(members);
        group->close();
        groups->close();
    }
    // Erased before the group changes, so the handler meets a member that is no longer live.
    erase(b);
    // The text itself does not matter; any change to the group sends the notification that hands
    // out the handle.
    change<AcDbGroup>(groupId, [](AcDbGroup& g) { g.setDescription(L"changed"); });

    AcDbHandle handle;
    ASSERT_EQ(ComAct::GetGroupHandle(a, handle), 1);
    EXPECT_EQ(handle, groupId.handle());
    AcDbHandle none;
    // 0 means that no group handle was found on the erased wall, where the live one gave 1.
    EXPECT_EQ(ComAct::GetGroupHandle(b, none), 0);
}

TEST_F(AssocDbReactorTest, WithTheSwitchOffNothingHappens)
{
    AcDbObjectId hole;
    const AcDbObjectId host = slabWithHole(0, 0, hole);
    {
        // The switch is off only while this object lives; the inner block ends that before the
        // checks.
        CProjectVar::CDbReactorHide hide;
        erase(hole);
    }
    // The hole is erased, yet the slab still lists it and the erased list is empty: neither the
    // handler nor the id list was served.
    EXPECT_TRUE(holesOf(host).contains(hole));
    EXPECT_TRUE(ErasedEntityIds().isEmpty());
}

TEST_F(AssocDbReactorTest, RebarAppendedInTheDualViewportGetsTheShowFlagOfThe3DShowSetting)
{
    CProjectVar::SetCurMultiView(1);
    // The setting is shared beyond this test, so the value found here is put back at the end.
    const int previous = CProjectVar::Get3DShow();
    // The pairs are the setting and the expected flag: 1 and 2 show the bar in 3D, 0 and 3 do not,
    // so testing for a value other than 0 would not be enough.
    for (const auto& [setting, flag] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
        SCOPED_TRACE(setting);
        CProjectVar::Set3DShow(setting);
        tessarel::suite::RebarSpec spec;
        // The bar is created after the setting is changed, because the flag is given when the bar
        // is appended. A new bar in each round keeps earlier flags out of the result.
        const AcDbObjectId bar = builder->addRebar(spec);
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, bar, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(AcEntPubFun::IsShow3D(entity), flag);
        entity->close();
    }
    CProjectVar::Set3DShow(previous);
    CProjectVar::SetCurMultiView(0);
}
