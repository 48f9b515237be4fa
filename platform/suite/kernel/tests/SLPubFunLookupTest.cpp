// Lookups by key, class and component type, component ids, appending and layer visibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "KernelFloor.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "suite/arxbase/HighlightRecord.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_ComTypeList.h"
#include "suite/project/ProjectDb.h"

namespace {

// SetUp and TearDown register and unregister the fixture's operations under these keys, so a test
// that swaps an operation must put the fixture's one back under the same key before it ends.
constexpr int kBeamKey = 927; // keys of this test's own operations
constexpr int kColumnKey = 901;

// Erases the entity (erasing) or brings it back.
void eraseOrRestore(AcDbObjectId id, bool erasing)
{
    AcDbEntity* e = nullptr;
    // The last argument opens an entity even when it is erased; without it, bringing one back
    // would fail at the open. A failed open changes nothing and reports nothing, so a caller
    // notices it only when a later comparison does not hold.
    if (acdbOpenObject(e, id, AcDb::kForWrite, true) == Acad::eOk) {
        e->erase(erasing);
        e->close();
    }
}

// Gives a test a drawing, a project with two beam components and two registered operations. The
// registry is shared by the whole process and is handed plain pointers to beamOp and columnOp, so
// both must be unregistered before the fixture's members are destroyed.
class SLPubFunLookup : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run side by side out of one another's
    // project directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tessarel-kernel-lookup-" + std::to_string(::getpid()));
    kerneltest::Floor floor;
    kerneltest::ClassOp beamOp{CKvAcLiang::desc()};
    kerneltest::ClassOp columnOp{CKvAcPole::desc()};
    // Ids that addComponent returned, not type codes: frameBeam is a component of type 101 and
    // secondaryBeam one of type 102. Both stay 0 until SetUp has made the project.
    int frameBeam = 0, secondaryBeam = 0;

    void SetUp() override
    {
        // A directory left by an earlier process that had the same id would otherwise bring its
        // old contents into the new project.
        std::filesystem::remove_all(dir);
        auto& project = tessarel::suite::createProject(dir);
        const int f = project.addFloor({0, L"第1层", 1, 3000, 0, 1, 1, L"F1.dwg"});
        // Both components go on the floor just added, through the id it returned. The codes 101
        // and 102 are what the tests below pass as component types.
        frameBeam = project.addComponent({0, 101, f, L"KL1", L""});
        secondaryBeam = project.addComponent({0, 102, f, L"L1", L""});
        // The order of registration matters, because an entity is answered for by the first
        // operation that claims it. Here the two claim different classes, so they do not compete.
        CRegistOpSingle::RegistMe(kBeamKey, &beamOp);
        CRegistOpSingle::RegistMe(kColumnKey, &columnOp);
    }
    // A component of the type on the beams' floor.
    int componentOnTheFloor(int type, const wchar_t* name)
    {
        // Reads the floor id back from frameBeam's component, as the id in SetUp is local to it.
        // It therefore needs the project open and that component still in it.
        auto* project = tessarel::suite::currentProject();
        return project->addComponent({0, type, project->component(frameBeam)->floorId, name, L""});
    }
    void TearDown() override
    {
        // The operations leave the registry first, while the objects behind the pointers still
        // exist. The project is closed before its directory is removed, so that nothing is deleted
        // from under an open project.
        CRegistOpSingle::UnRegistMe(kBeamKey, &beamOp);
        CRegistOpSingle::UnRegistMe(kColumnKey, &columnOp);
        tessarel::suite::closeProject();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(SLPubFunLookup, GetObjsOfKey_FollowsTheDrawing)
{
    const AcDbObjectId b1 = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId c1 = floor.column({0, 0, 0});
    AcDbObjectIdArray beams;
    EXPECT_EQ(SLPubFun::GetObjsOfKey(kBeamKey, beams), 1);
    ASSERT_EQ(beams.length(), 1);
    EXPECT_EQ(beams[0], b1);

    const AcDbObjectId b2 = floor.beam({0, 6000, 0}, {6000, 6000, 0});
    // Between the two lookups one beam arrives and the one found before is erased. An answer
    // remembered from the first call would hold b1 and lack b2, so the second call has to reflect
    // the drawing as it is now.
    kerneltest::openedWrite<AcDbEntity>(b1, [](AcDbEntity& e) { e.erase(true); });
    // Emptied so that the single id checked next can come from the second call alone.
    beams.removeAll();
    SLPubFun::GetObjsOfKey(&floor.db, kBeamKey, beams);
    ASSERT_EQ(beams.length(), 1);
    EXPECT_EQ(beams[0], b2);

    AcArray<int> keys;
    keys.append(kColumnKey);
    keys.append(12345); // unregistered: adds nothing
    keys.append(kBeamKey);
    AcDbObjectIdArray both;
    SLPubFun::GetObjsOfKey(&floor.db, keys, both);
    ASSERT_EQ(both.length(), 2);
    EXPECT_EQ(both[0], c1) << "in the keys' order";
    EXPECT_EQ(both[1], b2);
    AcDbObjectIdArray none;
    EXPECT_EQ(SLPubFun::GetObjsOfKey(12345, none), 0);
}

TEST_F(SLPubFunLookup, ClassQueries_KeepOrderAndTakeDerivedClasses)
{
    const AcDbObjectId column = floor.column({0, 0, 0});
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    AcDbObjectIdArray all, members;
    SLPubFun::GetObjsOfKey(&floor.db, CKvAcEntity::desc(), all);
    // The beam and the column both count as CKvAcEntity although neither was asked for by its own
    // class; the line does not derive from it and is left out, which gives 2 of the 3 entities.
    EXPECT_EQ(all.length(), 2);

    // The list runs beam, line, column while the drawing was filled column, beam, line. Getting
    // beam before column therefore shows that the order of the given list is kept, not the order
    // of the drawing.
    AcDbObjectIdArray list;
    list.append(beam);
    list.append(line);
    list.append(column);
    EXPECT_EQ(SLPubFun::GetObjsOfClass(list, CKvAcEntity::desc(), members), 2);
    ASSERT_EQ(members.length(), 2);
    EXPECT_EQ(members[0], beam);
    EXPECT_EQ(members[1], column);

    AcDbObjectIdArray named;
    SLPubFun::GetCurDWGEntsBy(CKvAcLiang::desc()->dxfName(), named);
    ASSERT_EQ(named.length(), 1);
    EXPECT_EQ(named[0], beam);

    // Filters the same mixed list through the operation registered under the key: columnOp claims
    // the column and neither the beam nor the line.
    AcDbObjectIdArray suited;
    EXPECT_EQ(SLPubFun::GetObjsSuitGjOp(kColumnKey, list, suited), 1);
    EXPECT_EQ(suited[0], column);
}

// Claims the beams of one component type, asking the kernel for the type as it decides.
class TypedBeamOp : public kerneltest::ClassOp {
public:
    // Takes the beam class for the base check and remembers the component type it claims; a beam
    // of another type, or without a component, is refused.
    explicit TypedBeamOp(int type) : ClassOp(CKvAcLiang::desc()), type_(type) {}
    int IsMyEnt(AcDbObjectId id) override
    {
        int type = 0;
        // The base class check comes first, so the type is asked just for entities it accepts. The
        // call goes back into the kernel while the kernel may itself be asking this operation;
        // were the type lookup to ask the registered operations in turn, the two would call each
        // other without end.
        return ClassOp::IsMyEnt(id) && SLPubFun::GetComTypeFromObjId(id, type) && type == type_;
    }

private:
    int type_;
};

TEST_F(SLPubFunLookup, ComponentType_OfSuiteEntityAsksNoOperation_SoAnOperationMayAskItInIsMyEnt)
{
    // beamOp would claim both beams by their class, so it gives up its key to typedOp for the
    // length of this test.
    CRegistOpSingle::UnRegistMe(kBeamKey, &beamOp);
    TypedBeamOp typedOp(102);
    CRegistOpSingle::RegistMe(kBeamKey, &typedOp);
    const AcDbObjectId frame = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId secondary = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, secondaryBeam);

    // The frame beam's component has type 101 and typedOp claims 102, so it is refused; the
    // secondary beam's type is 102 and it is claimed.
    EXPECT_EQ(typedOp.IsMyEnt(frame), 0);
    EXPECT_EQ(typedOp.IsMyEnt(secondary), 1);
    // This is the nested path: the lookup walks the operations, typedOp's IsMyEnt is called, and
    // that asks the kernel for the component type.
    EXPECT_EQ(SLPubFun::GetGJOpSuitable(secondary), &typedOp);
    // typedOp is a local, so it must leave the registry before the test returns, and TearDown
    // expects beamOp under this key. The checks above are EXPECT for that reason as well: an
    // ASSERT that failed would return before these two lines.
    CRegistOpSingle::UnRegistMe(kBeamKey, &typedOp);
    CRegistOpSingle::RegistMe(kBeamKey, &beamOp);
}

// The operation of an entity as found by walking a copy of the whole registry.
CGjOp* operationByCopiedRegistry(AcDbObjectId id)
{
    // A null id belongs to no operation and is answered before any operation is asked.
    if (!id.isValid())
        return nullptr;
    AcArray<CGjOp*> ops;
    // Copies the operations out and asks them one by one in the order given, stopping at the first
    // that claims the entity. It serves as the plain reference that the kernel's own lookup is
    // compared with.
    CRegistOpSingle::GetAllOps(ops);
    for (int i = 0; i < ops.length(); ++i)
        if (ops[i] && ops[i]->IsMyEnt(id))
            return ops[i];
    return nullptr;
}

TEST_F(SLPubFunLookup, OperationOfAnEntity_TheFirstRegisteredThatClaimsIt_AsAWalkOfACopiedRegistry)
{
    // Beams claimed by two operations; which answers depends on the order of registration.
    TypedBeamOp secondaries(102);
    // A key of its own, so that secondaries and beamOp can be registered at the same time and both
    // claim the secondary beam.
    constexpr int kSecondaryKey = 928;
    const AcDbObjectId frame = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId secondary = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, secondaryBeam);
    const AcDbObjectId bare = floor.beam({0, 2000, 0}, {6000, 2000, 0});
    const AcDbObjectId column = floor.column({0, 0, 0});
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    // Erased below, but its id stays in use: the lookup must give for it whatever the walk of the
    // copied registry gives, and the same holds for the null id at the end of the list.
    const AcDbObjectId erased = floor.beam({0, 3000, 0}, {6000, 3000, 0}, 300, 0.0, secondaryBeam);
    {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, erased, AcDb::kForWrite), Acad::eOk);
        entity->erase();
        entity->close();
    }
    const AcDbObjectId entities[] = {frame, secondary, bare, column, line, erased, AcDbObjectId()};

    // One order of registration and the operation expected for the secondary beam. With beamOp
    // ahead it is beamOp, since that claims every beam by class; with secondaries ahead it is
    // secondaries. The frame beam goes to beamOp both times because secondaries refuses type 101.
    struct Order {
        const char* name;
        bool secondariesFirst;
        CGjOp* secondaryAnswer;
    } orders[] = {{"secondaries last", false, &beamOp}, {"secondaries first", true, &secondaries}};
    for (const Order& order : orders) {
        // Both fixture operations are taken out before any is put in, as registration order is
        // what the loop varies. On the second pass this also undoes the order left by the first.
        CRegistOpSingle::UnRegistMe(kBeamKey, &beamOp);
        CRegistOpSingle::UnRegistMe(kColumnKey, &columnOp);
        if (order.secondariesFirst)
            CRegistOpSingle::RegistMe(kSecondaryKey, &secondaries);
        CRegistOpSingle::RegistMe(kBeamKey, &beamOp);
        CRegistOpSingle::RegistMe(kColumnKey, &columnOp);
        if (!order.secondariesFirst)
            CRegistOpSingle::RegistMe(kSecondaryKey, &secondaries);

        for (int i = 0; i < static_cast<int>(std::size(entities)); ++i) {
            const AcDbObjectId id = entities[i];
            CGjOp* expected = operationByCopiedRegistry(id);
            EXPECT_EQ(SLPubFun::GetGJOpSuitable(id), expected) << order.name << " " << i;
            // Starts from a real operation instead of null, so that a miss can be told apart from
            // a null written to it: for the line the call must return 0 and leave op pointing at
            // columnOp.
            CGjOp* op = &columnOp;
            EXPECT_EQ(CRegistOpSingle::GetMeByEnt(id, op), expected ? 1 : 0) << order.name << " " << i;
            EXPECT_EQ(op, expected ? expected : &columnOp) << order.name << " " << i;
        }
        EXPECT_EQ(SLPubFun::GetGJOpSuitable(secondary), order.secondaryAnswer) << order.name;
        EXPECT_EQ(SLPubFun::GetGJOpSuitable(frame), &beamOp) << order.name;
        EXPECT_EQ(SLPubFun::GetGJOpSuitable(column), &columnOp) << order.name;
        EXPECT_EQ(SLPubFun::GetGJOpSuitable(line), nullptr) << order.name;
        // Takes out the local operation and leaves beamOp and columnOp registered, which is the
        // state both the next pass and TearDown start from.
        CRegistOpSingle::UnRegistMe(kSecondaryKey, &secondaries);
    }
}

TEST_F(SLPubFunLookup, ComponentIds_MinusOneOrUntouchedWhenNone)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId bare = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));

    EXPECT_EQ(SLPubFun::GetComIdFromObjId(beam), frameBeam);
    // The form that returns the id has no other way to say there is none, so it gives -1 alike for
    // a member without a component, for an entity of another kind and for a null id.
    EXPECT_EQ(SLPubFun::GetComIdFromObjId(bare), -1);
    EXPECT_EQ(SLPubFun::GetComIdFromObjId(line), -1) << "a foreign object";
    EXPECT_EQ(SLPubFun::GetComIdFromObjId(AcDbObjectId()), -1);
    // A value no component here has. The form with an output argument reports failure by returning
    // 0 and must not write to it, which the unchanged 77 shows; 55 does the same for the type
    // below.
    int comId = 77;
    EXPECT_EQ(SLPubFun::GetComIdFromObjId(line, comId), 0);
    EXPECT_EQ(comId, 77);

    int type = 55;
    EXPECT_EQ(SLPubFun::GetComTypeFromObjId(beam, type), 1);
    EXPECT_EQ(type, 101);
    type = 55;
    EXPECT_EQ(SLPubFun::GetComTypeFromObjId(line, type), 0);
    EXPECT_EQ(type, 55);

    EXPECT_EQ(SLPubFun::GetGJOpSuitable(beam), &beamOp);
    EXPECT_EQ(SLPubFun::GetGJOpSuitable(line), nullptr);
    EXPECT_TRUE(SLPubFun::IsKvGj(beam));
    EXPECT_FALSE(SLPubFun::IsKvGj(line));

    // The bare beam had no component, as checked above, so the id read back can come from this
    // call alone.
    EXPECT_EQ(SLPubFun::SetComIdToObjId(bare, secondaryBeam), 1);
    EXPECT_EQ(SLPubFun::GetComIdFromObjId(bare), secondaryBeam);
}

TEST_F(SLPubFunLookup, GetObjsOfComtype_FiltersByComponentTypeInOrder)
{
    const AcDbObjectId frame = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId secondary = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, secondaryBeam);
    floor.beam({0, 2000, 0}, {6000, 2000, 0}); // no component
    AcArray<int> types;
    types.append(102);
    AcDbObjectIdArray out;
    SLPubFun::GetObjsOfComtype(&floor.db, types, out);
    ASSERT_EQ(out.length(), 1);
    EXPECT_EQ(out[0], secondary);

    types.append(101);
    AcDbObjectIdArray list, filtered;
    // The secondary beam goes first, the reverse of the order the two were appended in. An answer
    // equal to the list shows that filtering keeps the caller's order and does not sort by
    // drawing.
    list.append(secondary);
    list.append(frame);
    SLPubFun::GetObjsOfComtype(list, types, filtered);
    EXPECT_EQ(filtered, list);
    AcDbObjectIdArray ofKey;
    // The key gives all three beams; the one without a component has neither type and drops out,
    // which leaves 2.
    EXPECT_EQ(SLPubFun::GetObjsOfComtype(kBeamKey, types, ofKey), 2);
}

TEST_F(SLPubFunLookup, GetObjsOfComtype_OfTheDrawing_InDrawingOrderAndInStepWithChanges)
{
    const AcDbObjectId frame = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId secondary = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, secondaryBeam);
    AcArray<int> types;
    // Type 102 is named first and twice. Neither may show in the answer: the frame beam of type
    // 101 was appended first and comes first, and the count is 2, not 3.
    types.append(102);
    types.append(101);
    types.append(102);
    AcDbObjectIdArray out;
    EXPECT_EQ(SLPubFun::GetObjsOfComtype(&floor.db, types, out), 2);
    ASSERT_EQ(out.length(), 2);
    EXPECT_EQ(out[0], frame);
    EXPECT_EQ(out[1], secondary);

    // A member given another component, a new one and an erased one are seen by the next call.
    ASSERT_EQ(SLPubFun::SetComIdToObjId(secondary, frameBeam), 1);
    const AcDbObjectId later = floor.beam({0, 2000, 0}, {6000, 2000, 0}, 300, 0.0, secondaryBeam);
    kerneltest::openedWrite<CKvAcLiang>(frame, [](CKvAcLiang& b) { b.erase(); });
    AcArray<int> secondaryOnly;
    secondaryOnly.append(102);
    AcDbObjectIdArray again;
    // By now the former secondary beam reads type 101, the frame beam is erased and a new beam of
    // type 102 has arrived, so the new one alone is left for 102.
    EXPECT_EQ(SLPubFun::GetObjsOfComtype(&floor.db, secondaryOnly, again), 1);
    ASSERT_EQ(again.length(), 1);
    EXPECT_EQ(again[0], later);
}

// Several type lists asked at once answer as one call per list: lists of two types, of one type
// into an empty and into a filled list, of no type, of a type twice; before and after members
// change their component, arrive and are erased.
TEST_F(SLPubFunLookup, GetObjsOfComtype_Lists_AnswerAsOneCallPerList)
{
    AcDbObjectIdArray beams;
    for (int i = 0; i < 12; ++i)
        beams.append(floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}, 300, 0.0, i % 3 ? frameBeam : secondaryBeam));
    auto typesOf = [](std::initializer_list<int> codes) {
        AcArray<int> types;
        for (int code : codes)
            types.append(code);
        return types;
    };
    // Round 0 has 4 beams of type 102 (i = 0, 3, 6, 9) and 8 of type 101, so the lists should gain
    // 12, 8, 4, 0 and 4 ids. The last names its type twice and still gets each beam once.
    const AcArray<int> lists[] = {typesOf({102, 101}), typesOf({101}), typesOf({102}), typesOf({}), typesOf({102, 102})};
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // The changes move members both ways between the types, add one and erase one. Type
            // 101 goes from 8 to 7 and type 102 from 4 to 5, so an answer kept from round 0 would
            // be wrong for both.
            ASSERT_EQ(SLPubFun::SetComIdToObjId(beams[1], secondaryBeam), 1);
            ASSERT_EQ(SLPubFun::SetComIdToObjId(beams[3], frameBeam), 1);
            floor.beam({0, -1000, 0}, {6000, -1000, 0}, 300, 0.0, secondaryBeam);
            kerneltest::openedWrite<CKvAcLiang>(beams[4], [](CKvAcLiang& b) { b.erase(); });
        }
        AcDbObjectIdArray together[5], alone[5];
        // Beam 7 is of type 101 and stands in the list for type 102 beforehand, so it can be there
        // only because the call appends to what it finds and does not clear it.
        together[2].append(beams[7]);
        alone[2].append(beams[7]);
        const int found = SLPubFun::GetObjsOfComtype(&floor.db, {{lists[0], together[0]},
                                                                 {lists[1], together[1]},
                                                                 {lists[2], together[2]},
                                                                 {lists[3], together[3]},
                                                                 {lists[4], together[4]}});
        int expected = 0;
        for (int k = 0; k < 5; ++k) {
            // The joint call returns the sum over its lists of what was added, ids already present
            // not counted: 12 + 8 + 4 + 0 + 4 = 28 in round 0 and 12 + 7 + 5 + 0 + 5 = 29 in round
            // 1.
            expected += SLPubFun::GetObjsOfComtype(&floor.db, lists[k], alone[k]);
            EXPECT_EQ(together[k], alone[k]) << "round " << round << " list " << k;
        }
        EXPECT_EQ(found, expected) << "round " << round;
    }
    AcDbObjectIdArray none;
    // Without a drawing nothing is found, and the list passed in stays empty.
    EXPECT_EQ(SLPubFun::GetObjsOfComtype(nullptr, {{lists[0], none}}), 0);
    EXPECT_TRUE(none.isEmpty());
}

// The first lookup of a drawing reads each member's type once for all the lists: each list gets
// the members of its own types, in drawing order.
TEST_F(SLPubFunLookup, GetObjsOfComtype_ListsOfAFreshDrawing_EachListItsOwnTypesMembers)
{
    AcDbObjectIdArray frames, secondaries, typed;
    for (int i = 0; i < 9; ++i) {
        // Beams 1, 4 and 7 are secondary and the other six are frames, so the two types alternate
        // in the drawing and an answer grouped by type would differ from typed, which holds them
        // in the order appended.
        const bool frame = i % 3 != 1;
        const AcDbObjectId id = floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}, 300, 0.0,
                                           frame ? frameBeam : secondaryBeam);
        (frame ? frames : secondaries).append(id);
        typed.append(id);
    }
    floor.beam({0, -1000, 0}, {6000, -1000, 0}); // no component
    AcArray<int> frameType, secondaryType, both;
    frameType.append(101);
    secondaryType.append(102);
    both.append(102);
    both.append(101);
    AcDbObjectIdArray ofFrames, ofSecondaries, ofBoth;
    // No type lookup of this drawing comes before this call. The count is 3 secondary beams, 6
    // frames and all 9 for the list of both types, 18 in all; the beam without a component is in
    // none of them.
    EXPECT_EQ(SLPubFun::GetObjsOfComtype(&floor.db, {{secondaryType, ofSecondaries}, {frameType, ofFrames}, {both, ofBoth}}),
              18);
    EXPECT_EQ(ofFrames, frames);
    EXPECT_EQ(ofSecondaries, secondaries);
    EXPECT_EQ(ofBoth, typed);
}

// Each type's list, first asked after members arrived, were erased or were of another class
// when the list of another type was made, holds the drawing as it is then.
TEST_F(SLPubFunLookup, GetObjsOfComtype_TypesFirstAskedOneAfterAnother_SeeTheChangesInBetween)
{
    auto* project = tessarel::suite::currentProject();
    const int floorId = project->component(frameBeam)->floorId;
    const int ringBeam = project->addComponent({0, 103, floorId, L"QL1", L""});
    const int column = project->addComponent({0, 104, floorId, L"KZ1", L""});
    const AcDbObjectId frame = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId ring = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, ringBeam);
    // Asks for one type into a fresh list, so that each call in this test shows what the kernel
    // answers at that moment.
    auto ofType = [&](int type) {
        AcArray<int> types;
        types.append(type);
        AcDbObjectIdArray out;
        SLPubFun::GetObjsOfComtype(&floor.db, types, out);
        return out;
    };
    auto ids = [](std::initializer_list<AcDbObjectId> list) {
        AcDbObjectIdArray out;
        for (AcDbObjectId id : list)
            out.append(id);
        return out;
    };
    // Asking for 101 is the first lookup and may have read the whole drawing. Whatever it noted
    // about other types must not be used unchecked when those are first asked for after the
    // changes below.
    EXPECT_EQ(ofType(101), ids({frame}));
    const AcDbObjectId secondary = floor.beam({0, 2000, 0}, {6000, 2000, 0}, 300, 0.0, secondaryBeam);
    EXPECT_EQ(ofType(102), ids({secondary})) << "a member arrived";
    // The ring beam was there when 101 was looked up and is gone before 103 is asked for the first
    // time.
    kerneltest::openedWrite<CKvAcLiang>(ring, [](CKvAcLiang& b) { b.erase(); });
    EXPECT_EQ(ofType(103), ids({})) << "a member was erased";
    const AcDbObjectId pole = floor.column({3000, 3000, 0}, 250, column);
    EXPECT_EQ(ofType(104), ids({pole})) << "a member of another class arrived";
}

TEST_F(SLPubFunLookup, ObjsOfComtype_IsTheListGetObjsOfComtypeGivesAndKeepsItsStampWhileUnchanged)
{
    const AcDbObjectId first = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, secondaryBeam);
    floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, frameBeam);
    AcArray<int> types;
    types.append(102);
    auto copied = [&] {
        AcDbObjectIdArray out;
        SLPubFun::GetObjsOfComtype(&floor.db, types, out);
        return out;
    };
    // This is a reference to a list the kernel holds, unlike GetObjsOfComtype, which fills a list
    // of the caller's.
    const AcDbObjectIdArray& kept = SLPubFun::ObjsOfComtype(&floor.db, 102);
    ASSERT_EQ(kept.length(), 1);
    EXPECT_EQ(kept[0], first);
    // Copied out as a number, so that the comparison after the change does not depend on what the
    // reference shows by then.
    const std::uint64_t stamp = kept.contentStamp();
    EXPECT_EQ(SLPubFun::ObjsOfComtype(&floor.db, 102).contentStamp(), stamp) << "nothing changed";
    // A list filled from empty carries the stamp of the kept one, so a caller can tell by the
    // stamp alone that its copy is still current.
    EXPECT_EQ(copied().contentStamp(), stamp);

    // A new member of the type and one given another type show in the next answer, under a new stamp.
    const AcDbObjectId later = floor.beam({0, 2000, 0}, {6000, 2000, 0}, 300, 0.0, secondaryBeam);
    ASSERT_EQ(SLPubFun::SetComIdToObjId(first, frameBeam), 1);
    const AcDbObjectIdArray& now = SLPubFun::ObjsOfComtype(&floor.db, 102);
    // One member left the type and another joined it, so the length is 1 as before. The id and the
    // stamp show the change where a count would not.
    ASSERT_EQ(now.length(), 1);
    EXPECT_EQ(now[0], later);
    EXPECT_NE(now.contentStamp(), stamp);
    EXPECT_EQ(copied(), now);
    // With no drawing there is still a list to refer to, and it is empty.
    EXPECT_TRUE(SLPubFun::ObjsOfComtype(nullptr, 102).isEmpty());
}

// The members of several types found afresh, without any list the kernel keeps: every entity of
// model space asked its type, in the order of the handles.
AcDbObjectIdArray mergedAfresh(AcDbDatabase& db, const std::vector<int>& types)
{
    std::vector<std::pair<AcDbHandle, AcDbObjectId>> byHandle;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return AcDbObjectIdArray();
    // A copy of the ids, so the space can be closed before the entities are asked for their types.
    const AcDbObjectIdArray entities = space->entityIds();
    space->close();
    for (int i = 0; i < entities.length(); ++i) {
        int type = 0;
        // Erased entities are dropped first, then those without a component type. A type named
        // twice in the request still adds an entity once, because the test is whether its type is
        // among those asked.
        if (!entities[i].isErased() && SLPubFun::GetComTypeFromObjId(entities[i], type) &&
            std::find(types.begin(), types.end(), type) != types.end())
            byHandle.emplace_back(entities[i].handle(), entities[i]);
    }
    // Ordering by handle makes the result independent of the order of the types and gives the
    // order the kernel's merged answer is held to.
    std::sort(byHandle.begin(), byHandle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    AcDbObjectIdArray out;
    for (const auto& [handle, id] : byHandle)
        out.append(id);
    return out;
}

// The answer for several types is kept while none of their lists changes: after each change it is
// the fresh merge for every order and repetition of the types, on either drawing, into an empty or
// a filled list; asked again unchanged it keeps its stamp; an answer under a stamp seen before has
// that answer's contents.
TEST_F(SLPubFunLookup, GetObjsOfComtype_KeptAnswerOfSeveralTypes_IsTheFreshMergeThroughChanges)
{
    auto* project = tessarel::suite::currentProject();
    const int floorId = project->component(frameBeam)->floorId;
    const int ringBeam = project->addComponent({0, 103, floorId, L"QL1", L""});
    const int column = project->addComponent({0, 104, floorId, L"KZ1", L""});
    AcDbObjectIdArray beams;
    // Even places are secondary beams and odd places frames, so the merge of the two types has to
    // interleave their lists.
    for (int i = 0; i < 8; ++i)
        beams.append(floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}, 300, 0.0, i % 2 ? frameBeam : secondaryBeam));
    auto other = std::make_unique<kerneltest::Floor>(); // a second drawing, working while it lives
    for (int i = 0; i < 3; ++i)
        other->beam({0, 500.0 * i, 0}, {3000, 500.0 * i, 0}, 300, 0.0, i ? secondaryBeam : frameBeam);
    acdbHostApplicationServices()->setWorkingDatabase(&floor.db);
    // Makes sure the reference really finds members in both drawings; were it to give empty lists,
    // the comparisons below could agree without showing anything.
    ASSERT_EQ(mergedAfresh(floor.db, {101, 102}).length(), 8);
    ASSERT_EQ(mergedAfresh(other->db, {101, 102}).length(), 3);

    // The change is made once, then every request in asks is put to db. Changes add up from step
    // to step, so a step's expected contents depend on those before it and the order of the table
    // matters.
    struct Step {
        const char* name;
        AcDbDatabase* db;
        std::function<void()> change;
    };
    AcDbDatabase* first = &floor.db;
    // For types 101 and 102 in the first drawing the count runs 8, 8, 9 with the new beam, 8 with
    // one erased, 9 with it back, 9 when a beam passes from one to the other, and 8 when one
    // becomes type 103. It stays 8 until the last step erases beam 0 and leaves 7.
    const Step steps[] = {
        {"first asked", first, [] {}},
        {"asked again unchanged", first, [] {}},
        {"a member appended", first, [&] { floor.beam({0, -1000, 0}, {6000, -1000, 0}, 300, 0.0, frameBeam); }},
        {"a member erased", first, [&] { eraseOrRestore(beams[2], true); }},
        {"the member unerased", first, [&] { eraseOrRestore(beams[2], false); }},
        {"a member given another type", first, [&] { SLPubFun::SetComIdToObjId(beams[3], secondaryBeam); }},
        {"a member of a third type", first, [&] { SLPubFun::SetComIdToObjId(beams[5], ringBeam); }},
        {"an entity of a type not asked", first, [&] { floor.column({9000, 0, 0}, 250, column); }},
        {"the other drawing", &other->db, [] {}},
        {"the other drawing after a change", &other->db,
         [&] { other->beam({0, 2000, 0}, {3000, 2000, 0}, 300, 0.0, ringBeam); }},
        {"the first drawing again", first, [] {}},
        {"a member erased while the other changed", first,
         [&] { eraseOrRestore(beams[0], true); other->beam({0, 3000, 0}, {3000, 3000, 0}, 300, 0.0, frameBeam); }},
    };
    // The first three name the same two types in different order and repetition and must give the
    // same answer. The last one is empty at first and gains members when beam 5 becomes type 103
    // and the column of type 104 arrives.
    const std::vector<int> asks[] = {{101, 102}, {102, 101}, {102, 101, 102, 101}, {101, 103, 102}, {103, 104}};
    // Kept across all steps, requests and both drawings, so a stamp used again for different
    // contents anywhere in the run is caught.
    std::map<std::uint64_t, AcDbObjectIdArray> byStamp;
    for (const Step& step : steps) {
        step.change();
        for (const std::vector<int>& codes : asks) {
            AcArray<int> types;
            for (int code : codes)
                types.append(code);
            const std::string label = std::string(step.name) + ", " + std::to_string(types.length()) + " types from " +
                                      std::to_string(codes.front());
            const AcDbObjectIdArray fresh = mergedAfresh(*step.db, codes);
            AcDbObjectIdArray answer;
            EXPECT_EQ(SLPubFun::GetObjsOfComtype(step.db, types, answer), fresh.length()) << label;
            EXPECT_EQ(answer, fresh) << label;
            const std::uint64_t stamp = answer.contentStamp();
            AcDbObjectIdArray again, filled, listed;
            SLPubFun::GetObjsOfComtype(step.db, types, again);
            EXPECT_EQ(again.contentStamp(), stamp) << label << ": asked again unchanged";
            // The first answer under a stamp stays in the map. For a new stamp the next line
            // compares that answer with itself; for one seen before it compares the new contents
            // with the earlier ones.
            const auto [seen, isNew] = byStamp.try_emplace(stamp, answer);
            EXPECT_EQ(seen->second, answer) << label << ": a stamp seen before";

            // Beam 7 is of type 101, so in the first drawing it is also part of any answer that
            // includes 101. It then stands in the list twice, as put in and as found, and the
            // returned count covers just the found ones.
            filled.append(beams[7]);
            EXPECT_EQ(SLPubFun::GetObjsOfComtype(step.db, types, filled), fresh.length()) << label;
            AcDbObjectIdArray expected;
            expected.append(beams[7]);
            expected.append(fresh);
            EXPECT_EQ(filled, expected) << label << ": into a filled list";
            EXPECT_EQ(SLPubFun::GetObjsOfComtype(step.db, {{types, listed}}), fresh.length()) << label;
            EXPECT_EQ(listed, fresh) << label << ": asked as a list";
        }
    }
    other.reset();
    // Destroying the second floor must leave the working database as it was set above, with the
    // fixture's own drawing.
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &floor.db);
}

// IsOfComtype answers for one entity what membership of GetObjsOfComtype's list answers: members
// of each type, entities of no or another component, other entities, one in paper space, one of
// another drawing, none; while members change their component, are erased and unerased, arrive,
// while a member's component leaves the project and while a member is held for write. Until the
// component leaves, both answer what each entity reads now.
TEST_F(SLPubFunLookup, IsOfComtype_AnswersAsMembershipOfTheList)
{
    const int ringBeam = componentOnTheFloor(103, L"QL1");
    const int column = componentOnTheFloor(104, L"KZ1");
    const AcDbObjectId frame = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId secondary = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, secondaryBeam);
    const AcDbObjectId ring = floor.beam({0, 2000, 0}, {6000, 2000, 0}, 300, 0.0, ringBeam);
    const AcDbObjectId pole = floor.column({9000, 0, 0}, 250, column);
    const AcDbObjectId bare = floor.beam({0, 3000, 0}, {6000, 3000, 0});
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 4000, 0), AcGePoint3d(6000, 4000, 0)));
    AcDbObjectId inPaper;
    {
        // The beam has a component of type 101 like the frame beam, so being in paper space is the
        // one thing that can keep it out of the list.
        auto* b = new CKvAcLiang;
        b->SetBorder(CGeBorder(AcGePoint3d(0, 5000, 0), AcGePoint3d(6000, 5000, 0)));
        b->SetComId(frameBeam);
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(Acad::eOk, floor.db.getBlockTable(table, AcDb::kForRead));
        AcDbBlockTableRecord* paper = nullptr;
        ASSERT_EQ(Acad::eOk, table->getAt(ACDB_PAPER_SPACE, paper, AcDb::kForWrite));
        // The table is needed just to reach the paper space record and can be closed once that is
        // open.
        table->close();
        ASSERT_EQ(Acad::eOk, paper->appendAcDbEntity(inPaper, b));
        // An entity stays open after it is appended, and later lookups have to open it, so it is
        // closed here along with its space.
        b->close();
        paper->close();
    }
    auto other = std::make_unique<kerneltest::Floor>(); // a second drawing, working while it lives
    const AcDbObjectId elsewhere = other->beam({0, 0, 0}, {3000, 0, 0}, 300, 0.0, frameBeam);
    acdbHostApplicationServices()->setWorkingDatabase(&floor.db);
    // Null until the step that appends it; up to then it is one more null id, which must belong to
    // no type.
    AcDbObjectId later;
    // Opened for write in one step and closed in the next, so that all the requests of the first
    // run while the entity is held.
    AcDbEntity* held = nullptr;
    // Until a component leaves the project, the lists hold what each entity reads now.
    const struct {
        const char* name;
        std::function<void()> change;
        // From the removal of the component on, an entity's type read now may differ from the one
        // it is listed under. By then the entity that still carries that component is the one in
        // later, as ring was given -1. The comparison with readNow is then left out, but
        // IsOfComtype must still agree with the list.
        bool readsAsNow;
    } steps[] = {
        {"as made", [] {}, true},
        {"a member given another type", [&] { SLPubFun::SetComIdToObjId(secondary, frameBeam); }, true},
        {"a member given no component", [&] { SLPubFun::SetComIdToObjId(ring, -1); }, true},
        {"a member erased", [&] { eraseOrRestore(frame, true); }, true},
        {"the member unerased", [&] { eraseOrRestore(frame, false); }, true},
        {"a member appended", [&] { later = floor.beam({0, 6000, 0}, {6000, 6000, 0}, 300, 0.0, ringBeam); }, true},
        {"an entity given a component", [&] { SLPubFun::SetComIdToObjId(bare, secondaryBeam); }, true},
        // The lists hold an entity as it read when it last changed.
        {"a member's component taken out of the project",
         [&] { ASSERT_TRUE(tessarel::suite::currentProject()->removeComponent(ringBeam)); }, false},
        {"a member held for write", [&] { ASSERT_EQ(Acad::eOk, acdbOpenObject(held, secondary, AcDb::kForWrite)); },
         false},
        {"the member closed", [&] { held->close(); }, false},
    };
    // Two types asked first: their sets are made within one ask.
    const std::vector<int> asks[] = {{104, 103}, {101}, {102}, {103}, {104}, {102, 101}, {101, 103, 102, 101}, {}, {999}};
    for (const auto& step : steps) {
        step.change();
        // Built anew in every step, because later gets its id in one of them.
        const AcDbObjectId entities[] = {frame, secondary, ring, pole, bare, line, inPaper, elsewhere, later, AcDbObjectId()};
        for (const std::vector<int>& codes : asks) {
            AcArray<int> types;
            for (int code : codes)
                types.append(code);
            // Asked before the list and after it: the answer does not hang on the lists' state.
            std::vector<bool> before;
            // These calls come ahead of the list call, so right after a change IsOfComtype is the
            // first to meet it and cannot lean on a list already brought up to date.
            for (AcDbObjectId id : entities)
                before.push_back(SLPubFun::IsOfComtype(id, types));
            AcDbObjectIdArray listed;
            SLPubFun::GetObjsOfComtype(types, listed);
            // The model space's entities of this drawing, read now one by one.
            AcDbObjectIdArray ofFloor, readNow;
            for (AcDbObjectId id : entities)
                if (!id.isNull() && id != inPaper && id != elsewhere)
                    ofFloor.append(id);
            // The overload that filters a given list serves as the reading of each entity as it is
            // now. The paper space beam, the one of the other drawing and null ids are left out
            // above, since their own type would say nothing about membership of this drawing's
            // list.
            SLPubFun::GetObjsOfComtype(ofFloor, types, readNow);
            for (std::size_t i = 0; i < std::size(entities); ++i) {
                SCOPED_TRACE(testing::Message() << step.name << ", " << codes.size() << " types, entity " << i);
                // Membership of the list is the expected answer both before and after the list was
                // made; a null id is not looked up and counts as no member.
                const bool member = !entities[i].isNull() && listed.contains(entities[i]);
                EXPECT_EQ(before[i], member);
                EXPECT_EQ(SLPubFun::IsOfComtype(entities[i], types), member);
                if (step.readsAsNow && ofFloor.contains(entities[i])) {
                    EXPECT_EQ(readNow.contains(entities[i]), member);
                }
            }
        }
    }
    other.reset();
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &floor.db);
}

TEST_F(SLPubFunLookup, GetBound_GivesTheClosedOutline)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    AcDbPolyline poly;
    ASSERT_TRUE(SLPubFun::GetBound(beam, poly));
    EXPECT_TRUE(poly.isClosed());
    // The four corners are stored once; the side back to the first is given by the closed flag and
    // not by a fifth vertex.
    EXPECT_EQ(poly.numVerts(), 4u);
    AcDbPolyline untouched;
    EXPECT_FALSE(SLPubFun::GetBound(line, untouched));
    // A failed call must leave the polyline it was given as it was, here without vertices.
    EXPECT_EQ(untouched.numVerts(), 0u);
}

TEST_F(SLPubFunLookup, AppendToDb_AddsAndClosesOrRefuses)
{
    auto* beam = new CKvAcLiang;
    beam->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
    AcDbObjectId id;
    ASSERT_EQ(SLPubFun::AppendToDb(beam, id), 1);
    EXPECT_TRUE(id.isValid());
    // AppendToDb is given no database, and the entity ends up in the drawing of the fixture's
    // floor.
    EXPECT_EQ(id.database(), &floor.db);
    CKvAcLiang* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk) << "closed after appending";
    opened->close();
    AcDbObjectId again;
    // The pointer still names the entity appended above. A second append is refused with 0 and
    // leaves the id null, so a caller cannot take it for a new entity.
    EXPECT_EQ(SLPubFun::AppendToDb(opened, again), 0) << "already in a database";
    EXPECT_TRUE(again.isNull());
    EXPECT_EQ(SLPubFun::AppendToDb(nullptr, again), 0);
}

TEST_F(SLPubFunLookup, LayerVisibility_RemovesMembersOnHiddenLayers)
{
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(floor.db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* off = new AcDbLayerTableRecord;
    off->setName(L"OFF");
    off->setIsOff(true);
    AcDbObjectId offId;
    layers->add(offId, off);
    // The record and its table are closed before the visibility checks, which could not open them
    // while they are held for write.
    off->close();
    layers->close();

    const AcDbObjectId shown = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId hidden = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    kerneltest::openedWrite<AcDbEntity>(hidden, [&](AcDbEntity& e) { e.setLayer(offId); });
    EXPECT_TRUE(SLPubFun::IsEntOnLevelShowed(shown));
    EXPECT_FALSE(SLPubFun::IsEntOnLevelShowed(hidden));
    AcDbObjectIdArray ids;
    // The hidden beam goes first, so the shown one has to move up to place 0 when it is removed.
    ids.append(hidden);
    ids.append(shown);
    EXPECT_EQ(SLPubFun::RemoveEntNotLevelShowed(ids), 1);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], shown);
}

TEST_F(SLPubFunLookup, HighLightGJ_MarksUntilUnHighLightGJ_NullIdChangesNothing)
{
    const AcDbObjectId bar = floor.beam({0, 0, 0}, {6000, 0, 0});
    SLPubFun::HighLightGJ(bar);
    // Highlighting a null id must add no entry, hence the length of 1 below; taking the highlight
    // off a null id must not clear the beam's either.
    SLPubFun::HighLightGJ(AcDbObjectId());
    ASSERT_EQ(tessarel::arxbase::highlightedIds().length(), 1);
    EXPECT_EQ(tessarel::arxbase::highlightedIds()[0], bar);
    SLPubFun::UnHighLightGJ(AcDbObjectId());
    EXPECT_TRUE(tessarel::arxbase::isHighlighted(bar));
    SLPubFun::UnHighLightGJ(bar);
    EXPECT_FALSE(tessarel::arxbase::isHighlighted(bar));
    // The record of highlights lies outside the fixture and would carry over into the next test in
    // the same process.
    tessarel::arxbase::clearHighlights();
}

} // namespace
