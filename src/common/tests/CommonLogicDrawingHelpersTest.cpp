/*
 * Tests the helpers that look up, select, group, recolour and erase drawing objects, and those
 * that move the view. Small makers put lines, poles, beams and groups into the drawing and hand
 * back ids. User input is queued as script lines before the call that asks for it, and a prompt
 * that finds the queue empty counts as cancelled. Results are compared as whole id lists, so order
 * and duplicates matter as much as membership.
 */
#include "common/CommonLogic_Borders.h"
#include "common/CommonLogic_Groups.h"
#include "common/CommonLogic_Objects.h"
#include "common/CommonLogic_Selection.h"
#include "common/CommonLogic_View.h"

#include "CommonLogicDrawing.h"
#include "TestBeamOp.h"

#include "cad/AcDbLine.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcedSysVar.h"
#include "cad/AdsDefs.h"
#include "cad/AdsRb.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/SLPubFun.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using namespace CommonLogic;

namespace {

using Ids = std::vector<AcDbObjectId>;

// A vector compares and prints as a whole in EXPECT_EQ, order and duplicates included, where the
// array would need a loop in every test.
Ids toVector(const AcDbObjectIdArray& ids)
{
    Ids out;
    for (int i = 0; i < ids.length(); ++i)
        out.push_back(ids[i]);
    return out;
}

class CommonLogicHelpers : public CommonLogicDrawing {
protected:
    AcDbObjectId addLine(double x0, double y0, double x1, double y1)
    {
        return append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    }
    AcDbObjectId addPole(const AcGePoint3d& at)
    {
        auto* pole = new CKvAcPole;
        pole->SetInsertPt(at);
        return append(pole);
    }
    // A comId of -1 is passed by tests that need no component behind the beam.
    AcDbObjectId addBeam(int comId, const AcGePoint3d& begin, const AcGePoint3d& end)
    {
        auto* beam = new CKvAcLiang;
        beam->SetBorder(CGeBorder(begin, end));
        beam->SetComId(comId);
        return append(beam);
    }
    // The order of the given members matters: the tests expect to read them back in it, and the
    // support object lookup takes the first that fits.
    AcDbObjectId group(const Ids& members, const wchar_t* name)
    {
        AcDbObjectIdArray ids;
        for (AcDbObjectId id : members)
            ids.append(id);
        AcDbObjectId groupId;
        EXPECT_EQ(Acad::eOk, GroupFun::createGroup(ids, name, groupId));
        return groupId;
    }
    Ids members(AcDbObjectId groupId)
    {
        AcDbObjectIdArray ids;
        GroupFun::GetObjsInGroup(groupId, ids);
        return toVector(ids);
    }
};

TEST_F(CommonLogicHelpers, IsObjectKindOf_DerivedClassesCountAndErasedObjectsDoNot)
{
    const AcDbObjectId pole = addPole(AcGePoint3d(5, 5, 0));
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    // A pole counts as its own class and as the point-placed base class, but not as a beam, which
    // is a sibling.
    EXPECT_EQ(1, IsObjectKindOf(pole, CKvAcDotEnt::desc()));
    EXPECT_EQ(1, IsObjectKindOf(pole, CKvAcPole::desc()));
    EXPECT_EQ(0, IsObjectKindOf(pole, CKvAcLiang::desc()));
    EXPECT_EQ(1, IsObjectKindOf(line, AcDbEntity::desc()));
    EXPECT_EQ(0, IsObjectKindOf(AcDbObjectId(), AcDbEntity::desc()));
    ASSERT_EQ(Acad::eOk, KvFun::ent::Erase(pole, true));
    EXPECT_EQ(0, IsObjectKindOf(pole, CKvAcDotEnt::desc()));
}

// Runs two ways of listing a class side by side. After each step the ids, their order and the
// returned count must agree for every class in the list, so a change to either listing that drops,
// adds or reorders entities shows up with the step's name.
TEST_F(CommonLogicHelpers, ModelSpaceObjsOfClass_AreTheIndexsListOfTheClassThroughAppendsAndErasures)
{
    auto inPaperSpace = [&](AcDbEntity* entity) {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(Acad::eOk, database->getBlockTable(table, AcDb::kForRead));
        AcDbBlockTableRecord* paper = nullptr;
        EXPECT_EQ(Acad::eOk, table->getAt(ACDB_PAPER_SPACE, paper, AcDb::kForWrite));
        // The table is needed only to reach the paper space record, so it is closed before the
        // entity is added.
        table->close();
        EXPECT_EQ(Acad::eOk, paper->appendAcDbEntity(entity));
        paper->close();
        entity->close();
    };
    auto setErased = [](AcDbObjectId id, bool erased) {
        AcDbObject* object = nullptr;
        // The last argument lets erased objects be opened; without it the step that brings the
        // pole back could not open it.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(object, id, AcDb::kForWrite, true));
        EXPECT_EQ(Acad::eOk, object->erase(erased));
        object->close();
    };
    // Both keep the last one made in the loop below, and the later steps erase and restore those
    // two.
    AcDbObjectId pole, beam;
    // The steps build on each other in one drawing, so their order matters: the pole can come back
    // only after it was made and erased.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"empty drawing", [] {}},
        {"members of several classes",
         [&] {
             for (int i = 0; i < 3; ++i) {
                 pole = addPole(AcGePoint3d(10 * i, 0, 0));
                 addLine(0, 10 * i, 5, 10 * i);
                 beam = addBeam(-1, AcGePoint3d(0, 50 + i, 0), AcGePoint3d(40, 50 + i, 0));
             }
         }},
        {"a pole and a beam erased", [&] { setErased(pole, true), setErased(beam, true); }},
        {"the pole back", [&] { setErased(pole, false); }},
        {"a pole in paper space", [&] { inPaperSpace(new CKvAcPole); }},
        {"more after the index is made", [&] { addPole(AcGePoint3d(-5, -5, 0)), addLine(1, 1, 2, 2); }},
        // As a drawing put together from a file may hold them: the later entity has the lower handle.
        {"model space out of handle order",
         [&] {
             // The seed is raised by 1000 for one pole and then put back. With a seed of 500 the
             // first pole gets a handle of about 1500 and the second, appended after it, one of
             // about 500, so model space order and handle order differ.
             const AcDbHandle seed = database->handseed();
             tessarel::cad::ObjectAccess::setHandseed(database.get(), AcDbHandle(seed.value() + 1000));
             addPole(AcGePoint3d(-7, -7, 0));
             tessarel::cad::ObjectAccess::setHandseed(database.get(), seed);
             addPole(AcGePoint3d(-9, -9, 0));
         }},
    };
    // AcDbEntity takes in everything in model space, and CKvAcDotEnt is asked for beside its
    // derived CKvAcPole, so lookups by base class are covered too.
    const AcRxClass* classes[] = {CKvAcDotEnt::desc(), CKvAcPole::desc(), CKvAcLiang::desc(),
                                  AcDbLine::desc(),    AcDbEntity::desc(), CKvAcZJGJ::desc()};
    const AcDbObjectId before = addLine(100, 100, 101, 101); // the lists are appended to it
    for (const auto& [what, step] : steps) {
        step();
        for (const AcRxClass* cls : classes) {
            AcDbObjectIdArray read, indexed;
            // Both lists start with the same id, which must still be in front afterwards: results
            // are added and nothing is cleared.
            read.append(before);
            indexed.append(before);
            const int count = GetModelSpaceObjsOfClass(database.get(), cls, read);
            EXPECT_EQ(SLPubFun::GetObjsOfKey(database.get(), cls, indexed), count) << what;
            EXPECT_EQ(toVector(indexed), toVector(read)) << what << ", " << cls->name();
        }
    }
    AcDbObjectIdArray none;
    // A missing database or class is an empty result, not a failure, and the list stays as it was.
    EXPECT_EQ(0, GetModelSpaceObjsOfClass(nullptr, CKvAcPole::desc(), none));
    EXPECT_EQ(0, GetModelSpaceObjsOfClass(database.get(), nullptr, none));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(CommonLogicHelpers, DotEntInsertPt_OnlyForPointPlacedMembers)
{
    const AcDbObjectId pole = addPole(AcGePoint3d(5, 7, 0));
    AcGePoint3d pt(-1, -1, 0);
    EXPECT_EQ(1, GetDotEntInsertPt(pole, pt));
    EXPECT_EQ(AcGePoint3d(5, 7, 0), pt);
    // A line has no insertion point. The (-1, -1) must survive, so callers have to look at the
    // return value before using the point.
    AcGePoint3d untouched(-1, -1, 0);
    EXPECT_EQ(0, GetDotEntInsertPt(addLine(0, 0, 1, 0), untouched));
    EXPECT_EQ(AcGePoint3d(-1, -1, 0), untouched);
}

TEST_F(CommonLogicHelpers, Borders_OfALineMemberAndOfAnObjectWithoutOne)
{
    const AcDbObjectId beam = addBeam(-1, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6000, 0));
    AcGePoint3d begin, end;
    // Starts at a value that a straight beam cannot give, so the 0.0 below proves that the bulge
    // was written.
    double bulge = 1.0;
    GetBorderPtsAndBulge(beam, begin, end, bulge);
    EXPECT_EQ(AcGePoint3d(0, 0, 0), begin);
    EXPECT_EQ(AcGePoint3d(0, 6000, 0), end);
    EXPECT_EQ(0.0, bulge);
    // The point lies 100 beside the beam; the tangent is still the beam's own direction, +y.
    const AcGeVector3d tangent = GetBorderTanVctAt(beam, AcGePoint3d(100, 3000, 0));
    EXPECT_NEAR(1.0, tangent.y, 1e-9);

    // A pole has no border. Unlike helpers that leave their outputs alone, this one resets them:
    // end held (0, 6000) from the beam and must now be the origin.
    GetBorderPtsAndBulge(addPole(AcGePoint3d(5, 5, 0)), begin, end, bulge);
    EXPECT_EQ(AcGePoint3d(0, 0, 0), begin);
    EXPECT_EQ(AcGePoint3d(0, 0, 0), end);

    // Left of a segment running along +x is +y.
    EXPECT_NEAR(1.0, GetSegLeftVct(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.0).y, 1e-9);
}

TEST_F(CommonLogicHelpers, ClosestPtOnEnt_IsTheNearestOverAllSegments)
{
    // (0,0)-(100,0)-(100,100): the point (50,10) is nearest to the first segment.
    auto* poly = new AcDbPolyline;
    poly->addVertexAt(0, AcGePoint2d(0, 0));
    poly->addVertexAt(1, AcGePoint2d(100, 0));
    poly->addVertexAt(2, AcGePoint2d(100, 100));
    const AcDbObjectId id = append(poly);

    AcGePoint3d closest;
    ASSERT_EQ(1, GetClosestPtOnEnt(AcGePoint3d(50, 10, 0), id, closest));
    EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(50, 0, 0))) << closest.x << "," << closest.y;

    AcGeVector3d tangent;
    // (90, 60) is 10 away from the second segment and 60 from the first, so the foot is (100, 60)
    // and the tangent points along +y.
    ASSERT_NE(0, GetClosestPtAndTanVct(AcGePoint3d(90, 60, 0), id, closest, tangent));
    EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(100, 60, 0)));
    EXPECT_NEAR(1.0, tangent.y, 1e-9);

    AcGePoint3d untouched(7, 7, 0);
    // A pole is no curve, so the answer is 0 and the point passed in keeps its value.
    EXPECT_EQ(0, GetClosestPtOnEnt(AcGePoint3d(0, 0, 0), addPole(AcGePoint3d(1, 1, 0)), untouched));
    EXPECT_EQ(AcGePoint3d(7, 7, 0), untouched);
}

TEST_F(CommonLogicHelpers, SelectAll_ByEntityTypeAndTheFilterIsReleased)
{
    const AcDbObjectId a = addLine(0, 0, 10, 0);
    addPole(AcGePoint3d(5, 5, 0));
    const AcDbObjectId b = addLine(0, 10, 10, 10);
    AcDbObjectIdArray ids;
    // A null id put in beforehand: it must be gone after the call, because a successful selection
    // replaces the list.
    ids.append(AcDbObjectId());
    ASSERT_EQ(1, SelectAllByEntType(L"LINE", ids));
    EXPECT_EQ((Ids{a, b}), toVector(ids));

    // The drawing has no arcs, so this filter finds nothing. The 0 at the end closes the argument
    // list of acutBuildList.
    resbuf* filter = acutBuildList(RTDXF0, L"ARC", 0);
    EXPECT_EQ(0, SelectAllByFilter(filter, ids));
    // The helper releases the filter and clears the caller's pointer even when nothing is found,
    // so the caller must not release it again.
    EXPECT_EQ(nullptr, filter);
    EXPECT_EQ((Ids{a, b}), toVector(ids)); // kept on failure
    resbuf* none = nullptr;
    EXPECT_EQ(0, SelectAllByFilter(none, ids));
}

TEST_F(CommonLogicHelpers, SelectComFromUser_TakesTheScriptedSelection)
{
    const AcDbObjectId a = addLine(0, 0, 10, 0);
    const AcDbObjectId pole = addPole(AcGePoint3d(5, 5, 0));
    const AcDbObjectId b = addLine(0, 10, 10, 10);
    // The answer has to be queued before the call. The pole is named on purpose, to show that the
    // type filter also applies to what the user picks.
    script({L"<select " + handleText(a) + L" " + handleText(pole) + L" " + handleText(b) + L">"});
    AcDbObjectIdArray ids;
    EXPECT_EQ(RTNORM, SelectComFromUser(ids, L"", L"LINE", false));
    EXPECT_EQ((Ids{a, b}), toVector(ids)); // the filter keeps the lines
    // An empty prompt is replaced by this default text.
    EXPECT_EQ(L"选择对象", tessarel::cad::commandLine());

    tessarel::cad::clearCommandLine();
    script({L"<select " + handleText(pole) + L">"});
    // An empty type means no filter, so the pole is accepted, and it replaces the two lines still
    // in the list.
    EXPECT_EQ(RTNORM, SelectComFromUser(ids, L"\n选择柱:", L"", false)); // no filter, own prompt
    EXPECT_EQ((Ids{pole}), toVector(ids));
}

TEST_F(CommonLogicHelpers, SelectComFromUser_EnterAloneIsNoneAndCancelIsError)
{
    addLine(0, 0, 10, 0);
    AcDbObjectIdArray ids;
    ids.append(AcDbObjectId());
    // An empty line stands for Enter with nothing selected. That gives RTNONE and empties the
    // list, although a line is there to be chosen.
    script({L""});
    EXPECT_EQ(RTNONE, SelectComFromUser(ids, L"", L"KVDBBANJIN,KVACZZSTEEL,KVACBANKBFJ", false));
    EXPECT_EQ(0, ids.length());
    EXPECT_EQ(L"选择对象", tessarel::cad::commandLine());
    // The call above used up the only queued line. Callers can thus tell a cancel, RTERROR, from a
    // plain Enter, RTNONE.
    EXPECT_EQ(RTERROR, SelectComFromUser(ids, L"", L"LINE", true)); // empty queue: cancelled
}

TEST_F(CommonLogicHelpers, LiangZZOfGroup_TheFirstSupportObjectOfTheBeamsGroup)
{
    const AcDbObjectId beam = addBeam(-1, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const AcDbObjectId first = append(new CKvAcLiangZZ);
    const AcDbObjectId second = append(new CKvAcLiangZZ);
    // The group holds two support objects after the beam, so the lookup has to skip the beam and
    // stop at the first match.
    const AcDbObjectId groupId = group({beam, first, second}, L"KL1");

    AcDbObjectId zz;
    EXPECT_EQ(1, GetLiangZZOfGroup(beam, zz));
    EXPECT_EQ(first, zz);
    AcDbObjectId fromGroup;
    // The group's own id works as well as that of a member.
    EXPECT_EQ(1, GetLiangZZOfGroup(groupId, fromGroup));
    EXPECT_EQ(first, fromGroup);

    AcDbObjectId none;
    // An entity outside any group and a null id both answer 0, and the result stays null.
    EXPECT_EQ(0, GetLiangZZOfGroup(addLine(0, 0, 1, 0), none)); // in no group
    EXPECT_EQ(0, GetLiangZZOfGroup(AcDbObjectId(), none));
    EXPECT_TRUE(none.isNull());
}

TEST_F(CommonLogicHelpers, RemoveFromGroupAndErase_DropsTheMemberAndSkipsErasedOnes)
{
    const AcDbObjectId beam = addBeam(-1, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const AcDbObjectId piece = addLine(0, 0, 10, 0);
    const AcDbObjectId groupId = group({beam, piece}, L"KL1");
    RemoveFromGroupAndErase(piece, groupId);
    EXPECT_FALSE(KvFun::ent::IsObjectValid(piece));
    EXPECT_EQ((Ids{beam}), members(groupId));

    // An erased entity is left as it is: still a member of its other group, still erased.
    const AcDbObjectId other = addLine(0, 5, 10, 5);
    const AcDbObjectId otherGroup = group({other, beam}, L"KL2");
    ASSERT_EQ(Acad::eOk, KvFun::ent::Erase(other, true));
    // The entity is already erased, so the call must do nothing at all, not even take it out of
    // the group.
    RemoveFromGroupAndErase(other, otherGroup);
    // Brought back so that its membership can be seen: had the call removed it, the group would
    // now hold only the beam.
    ASSERT_EQ(Acad::eOk, KvFun::ent::Erase(other, false));
    EXPECT_EQ((Ids{other, beam}), members(otherGroup));
}

TEST_F(CommonLogicHelpers, EraseEntAndUngroup_LeavesEveryGroup)
{
    const AcDbObjectId shared = addLine(0, 0, 10, 0);
    const AcDbObjectId a = addLine(0, 5, 10, 5);
    // The shared line is first in one group and last in the other, so its place in a group makes
    // no difference.
    const AcDbObjectId first = group({shared, a}, L"G1");
    const AcDbObjectId second = group({a, shared}, L"G2");
    // No group is passed: the helper itself has to find both groups before it erases the line.
    EraseEntAndUngroup(shared);
    EXPECT_FALSE(KvFun::ent::IsObjectValid(shared));
    EXPECT_EQ((Ids{a}), members(first));
    EXPECT_EQ((Ids{a}), members(second));
}

TEST_F(CommonLogicHelpers, FilterIdsByComType_KeepsTheClaimedIdsOfTheType)
{
    const int frameCom = project->addComponent({0, 101, 1, L"KL1", L""});
    const int secondaryCom = project->addComponent({0, 102, 1, L"L1", L""});
    const AcDbObjectId frame = addBeam(frameCom, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbObjectId secondary = addBeam(secondaryCom, AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    const AcDbObjectId line = addLine(0, 9, 10, 9);
    // The type is found through an operation that claims the entity, so it must exist before the
    // filter runs.
    TestBeamOp op;
    AcDbObjectIdArray in;
    // The list mixes a match given twice, an unclaimed line and a beam of type 101. Only the two
    // copies of the match may pass, and they are not merged into one.
    for (AcDbObjectId id : {secondary, line, frame, secondary})
        in.append(id);
    AcDbObjectIdArray out;
    // Already in the output and not of type 102: it has to stay, since the filter only looks at
    // its input.
    out.append(line);
    FilterIdsByComType(in, 102, out);
    EXPECT_EQ((Ids{line, secondary, secondary}), toVector(out)); // appended
}

TEST_F(CommonLogicHelpers, EntColors_SetAndPutBackByTheKeeper)
{
    const AcDbObjectId a = addLine(0, 0, 10, 0);
    const AcDbObjectId b = addLine(0, 5, 10, 5);
    // Gives -1 when the entity cannot be opened, as when it is erased. The cast below keeps both
    // returns int, since a lambda must have one return type.
    auto colorOf = [](AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            return -1;
        const int index = entity->colorIndex();
        entity->close();
        return static_cast<int>(index);
    };
    SetEntColor(a, 1);
    SetEntColor(b, 2);
    {
        AcDbObjectIdArray ids;
        ids.append(a);
        ids.append(b);
        // Must be made before the recolouring, because the colours it puts back are those it finds
        // here. They come back when it goes out of scope at the end of this block.
        CEntColorKeeper keeper(ids);
        SetEntsColor(ids, 6);
        EXPECT_EQ(6, colorOf(a));
        // Erased while the keeper is still alive, so its colour 2 cannot be put back when the
        // block ends.
        ASSERT_EQ(Acad::eOk, KvFun::ent::Erase(b, true));
    }
    // The keeper has ended: the line that was still there went from 6 back to 1.
    EXPECT_EQ(1, colorOf(a));
    ASSERT_EQ(Acad::eOk, KvFun::ent::Erase(b, false));
    EXPECT_EQ(6, colorOf(b)); // erased when the keeper ended: not put back
}

TEST_F(CommonLogicHelpers, DwgWindowScreenRect_SpansTheScreenSize)
{
    POINT topLeft = {-1, -1};
    int right = 0, bottom = 0;
    ASSERT_EQ(1, GetDwgWindowScreenRect(topLeft, right, bottom));
    resbuf size;
    ASSERT_EQ(RTNORM, acedGetVar(L"SCREENSIZE", &size));
    // The right edge is the left edge plus the width in SCREENSIZE; right and bottom are positions
    // on the screen, not sizes.
    EXPECT_EQ(topLeft.x + static_cast<int>(size.resval.rpoint[0]), right);
    EXPECT_EQ(topLeft.y + static_cast<int>(size.resval.rpoint[1]), bottom);

    // A world point comes back from its screen pixel.
    POINT screen = {0, 0};
    WorldToScreenPt(AcGePoint3d(400, 300, 0), screen);
    AcGePoint3d world;
    ScreenToWorldPt(screen, world);
    // POINT holds whole pixels, so the way there and back rounds, and one drawing unit of
    // difference is allowed.
    EXPECT_NEAR(400.0, world.x, 1.0);
    EXPECT_NEAR(300.0, world.y, 1.0);
}

TEST_F(CommonLogicHelpers, PickComWithRightBtn_AsksAgainUntilAnAcceptableEntity)
{
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    const AcDbObjectId pole = addPole(AcGePoint3d(5, 5, 0));
    const AcDbObjectId beam = addBeam(-1, AcGePoint3d(0, 20, 0), AcGePoint3d(10, 20, 0));
    TestBeamOp op;
    AcArray<CGjOp*> ops;
    // The operation and the class list are two separate ways to be accepted: beams pass through
    // the first, poles through the second, and the line through neither.
    ops.append(&op);
    AcArray<AcRxClass*> classes;
    classes.append(CKvAcDotEnt::desc());

    // Two answers are queued for a single call: the line is refused, the question is asked again,
    // and the beam then ends it.
    script({L"<pick " + handleText(line) + L">", L"<pick " + handleText(beam) + L">"});
    AcDbObjectId id;
    AcGePoint3d pt;
    EXPECT_EQ(RTNORM, PickComWithRightBtn(L"\n选择梁:", ops, classes, id, pt));
    EXPECT_EQ(beam, id); // claimed by the operation
    // The prompt shows once; the question after a refused pick has none.
    EXPECT_EQ(L"\n选择梁:", tessarel::cad::commandLine());

    script({L"<pick " + handleText(pole) + L">"});
    EXPECT_EQ(RTNORM, PickComWithRightBtn(L"", ops, classes, id, pt));
    EXPECT_EQ(pole, id); // of one of the classes

    AcDbObjectId untouched;
    // All queued picks are used up, so the prompt is cancelled, and the id must stay null.
    EXPECT_EQ(RTCAN, PickComWithRightBtn(L"", ops, classes, untouched, pt)); // empty queue
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(CommonLogicHelpers, CenterViewAt_MovesTheCentreAndKeepsTheHeight)
{
    // The recorded calls are not cleared by the fixture, so calls from earlier tests would upset
    // the count below.
    tessarel::arxbase::clearDisplayCalls();
    resbuf height;
    // Read before the call, because the view must keep exactly this height while only its centre
    // moves.
    ASSERT_EQ(RTNORM, acedGetVar(L"VIEWSIZE", &height));
    CenterViewAt(AcGePoint3d(1234, 567, 0));
    const auto& calls = tessarel::arxbase::displayCalls();
    // A single display call is expected, with x, y and height as its numbers in that order.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(L"ZoomInCenter", calls[0].name);
    EXPECT_EQ(1234.0, calls[0].numbers.at(0));
    EXPECT_EQ(567.0, calls[0].numbers.at(1));
    EXPECT_DOUBLE_EQ(height.resval.rreal, calls[0].numbers.at(2));
}

TEST_F(CommonLogicHelpers, SelectGjByOpKey_UnregisteredKeyIsAnErrorWithoutPrompting)
{
    // An answer is ready in the queue. It must still be there afterwards, which shows that the key
    // is checked before the user is asked.
    script({L"<select all>"});
    AcDbObjectIdArray ids;
    ids.append(AcDbObjectId());
    // No TestBeamOp is made in this test, so nothing is registered under its key.
    EXPECT_EQ(RTERROR, SelectGjByOpKey(L"\n选择梁:", TestBeamOp::kKey, false, ids));
    // On this error the list keeps its entry; it is not cleared first.
    EXPECT_EQ(1, ids.length());
    EXPECT_FALSE(tessarel::script::InputQueue::instance().empty()); // nothing was asked
    EXPECT_TRUE(tessarel::cad::commandLine().empty());
}

TEST_F(CommonLogicHelpers, SelectGjByOpKey_KeepsWhatTheOperationClaims)
{
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    const AcDbObjectId beam = addBeam(-1, AcGePoint3d(0, 20, 0), AcGePoint3d(10, 20, 0));
    const AcDbObjectId other = addBeam(-1, AcGePoint3d(0, 40, 0), AcGePoint3d(10, 40, 0));
    TestBeamOp op;
    // The line is selected along with the two beams and has to be dropped, because the operation
    // does not claim it.
    script({L"<select " + handleText(line) + L" " + handleText(beam) + L" " + handleText(other) + L">"});
    AcDbObjectIdArray ids;
    EXPECT_EQ(RTNORM, SelectGjByOpKey(L"\n选择梁:", TestBeamOp::kKey, false, ids));
    EXPECT_EQ((Ids{beam, other}), toVector(ids));

    AcArray<int> keys;
    keys.append(TestBeamOp::kKey);
    // A key without an operation neither blocks the selection nor lets it fail: the other key
    // still decides.
    keys.append(TestBeamOp::kKey + 1); // nothing under it: no check
    script({L"<pick " + handleText(other) + L">"});
    AcDbObjectIdArray picked;
    // With true the call takes one picked entity, so the answer is a pick line instead of a select
    // line.
    EXPECT_EQ(RTNORM, SelectGjByOpKeys(L"\n选择梁:", keys, true, picked));
    EXPECT_EQ((Ids{other}), toVector(picked));

    script({L"<pick " + handleText(beam) + L">"});
    AcDbObjectId id;
    AcGePoint3d pt;
    EXPECT_EQ(RTNORM, PickGjByOpKey(L"\n选择梁:", TestBeamOp::kKey, id, pt));
    EXPECT_EQ(beam, id);

    AcDbObjectIdArray kept;
    // On a cancel the caller's list must come back as it was, here with the line that the
    // operation would not have claimed.
    kept.append(line);
    EXPECT_EQ(RTCAN, SelectGjByOpKey(L"", TestBeamOp::kKey, true, kept)); // empty queue
    EXPECT_EQ((Ids{line}), toVector(kept));
}

} // namespace
