// The pre-treatment checks of a floor's calculation list and the preparer's list utilities.
#include "calc/PreTreatOpr.h"

#include "ElevationFloor.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/geometry/KvPoly.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"

#include <algorithm>
#include <initializer_list>
#include <cstdint>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class T>
std::vector<T> toVector(const AcArray<T>& list)
{
    return {list.begin(), list.end()};
}

class PreTreatOprTest : public ElevationFloor {
protected:
    void TearDown() override
    {
        tessarel::suite::ProjectDb::failNextQuery() = false;
        ElevationFloor::TearDown();
    }

    // A wall of the component along (0,0)-(len,0), 200 thick.
    AcDbObjectId wall(int comId, double len = 4000.0, double bulge = 0.0, double width = 200.0)
    {
        return place<CKvAcWall>(comId, nullptr, [len, bulge, width](CKvAcWall& w) {
            w.SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(len, 0, 0), bulge));
            w.SetWidth(width);
        });
    }
    // A component on the second floor; the test stays on the first.
    int upstairsComponent(int type)
    {
        floorId = secondFloor;
        const int id = component(type);
        floorId = firstFloor;
        return id;
    }
    static AcArray<AcDbObjectId> listOf(std::initializer_list<AcDbObjectId> ids)
    {
        AcArray<AcDbObjectId> list;
        for (const AcDbObjectId& id : ids)
            list.append(id);
        return list;
    }
    // A wall that shrinks to a point within 1.
    AcDbObjectId pointWall(int comId) { return wall(comId, 0.5, 0.0, 0.5); }

    void check(const AcArray<AcDbObjectId>& members)
    {
        CPreTreatOpr checker;
        checker.Check(floorId, members, removed, reasons);
    }

    static int vertexCount(const AcDbObjectId& id)
    {
        CKvAcAreaEnt* area = nullptr;
        TKvAcDbOpenAcTion<CKvAcAreaEnt> open;
        if (open.Open(area, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return -1;
        AcDbPolyline poly;
        area->GetPoly(poly);
        return static_cast<int>(poly.numVerts());
    }

    // The vertices of a multi-border member's course; -1 for any other member.
    static int courseCount(const AcDbObjectId& id)
    {
        CKvAcMultiLineEnt* course = nullptr;
        TKvAcDbOpenAcTion<CKvAcMultiLineEnt> open;
        if (open.Open(course, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return -1;
        return course->numVerts();
    }

    // A haunch 300 wide along a course of two borders in line: the joint between them is needless.
    AcDbObjectId paddedHaunch(int comId)
    {
        return place<CKvAcJiaYe_QB>(comId, nullptr, [](CKvAcJiaYe_QB& haunch) {
            haunch.SetAxis(*polyline({{0, 5000, 0}, {1500, 5000, 0}, {4000, 5000, 0}}, false));
            haunch.SetWidth(300);
        });
    }

    // A slab outline with a needless vertex in the middle of its first side.
    AcDbObjectId paddedArea(int comId)
    {
        return place<CKvAcBan>(comId, nullptr, [](CKvAcBan& ban) {
            ban.SetPoly(*polyline({{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}}, true));
        });
    }

    AcArray<AcDbObjectId> removed;
    AcArray<int> reasons;
};

TEST_F(PreTreatOprTest, ComponentIdMustAgreeWithTheTableOnFloorAndType)
{
    const int own = component(301);
    const int upstairs = upstairsComponent(301);
    const int untyped = upstairsComponent(0);
    const int ground = [this] {
        tessarel::suite::ComponentRecord record{0, 301, 0, L"Q0", L""};
        const int id = project->addComponent(record);
        builder->setComponentType(id, 301);
        return id;
    }();

    const AcDbObjectId good = wall(own);
    const AcDbObjectId otherFloor = wall(upstairs);
    const AcDbObjectId noType = wall(untyped);
    const AcDbObjectId floorZero = wall(ground);
    const AcDbObjectId support = place<CKvAcLiangZZ>(-1, nullptr);
    const AcArray<AcDbObjectId> members = listOf({good, otherFloor, noType, floorZero, support});

    check(members);
    EXPECT_THAT(toVector(removed), ElementsAre(otherFloor, noType, floorZero));
    EXPECT_THAT(toVector(reasons), ElementsAre(4, 4, 4));

    // The row of floor 0 is read: a member of floor 0 passes.
    floorId = 0;
    check(listOf({floorZero}));
    EXPECT_THAT(toVector(removed), IsEmpty());
}

TEST_F(PreTreatOprTest, EachMemberIsRemovedOnceForItsFirstFailingCheck)
{
    const int own = component(301);
    const int upstairs = upstairsComponent(301);

    const AcDbObjectId pointWrongFloor = pointWall(upstairs);
    const AcDbObjectId point = pointWall(own);
    const AcDbObjectId bowTie = wall(own);
    const AcDbObjectId bowTieArc = wall(own, 4000.0, 0.3);
    const auto crossOver = [](CKvAcTrimableEnt& member) {
        member.SetBoundActual(*polyline({{0, 0, 0}, {4000, 200, 0}, {4000, 0, 0}, {0, 200, 0}}, true));
    };
    for (const AcDbObjectId& id : {bowTie, bowTieArc}) {
        CKvAcTrimableEnt* member = nullptr;
        TKvAcDbOpenAcTion<CKvAcTrimableEnt> open;
        ASSERT_EQ(open.Open(member, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__), Acad::eOk);
        crossOver(*member);
    }
    check(listOf({pointWrongFloor, point, bowTie, bowTieArc}));
    EXPECT_THAT(toVector(removed), ElementsAre(pointWrongFloor, point, bowTie));
    EXPECT_THAT(toVector(reasons), ElementsAre(4, 1, 8));
}

// A line member is a point member as the outline GetPoly reads says, for walls from well below
// to well above the point limit, straight and arced.
TEST_F(PreTreatOprTest, PointLineMember_AsItsOutlineReadThroughGetPolySays)
{
    const int own = component(301);
    CPreTreatOpr checker;
    int points = 0;
    for (double len : {0.0, 0.3, 0.5, 0.9, 1.0, 1.1, 2.0, 4000.0})
        for (double width : {0.0, 0.5, 1.0, 1.5, 200.0})
            for (double bulge : {0.0, 0.3}) {
                SCOPED_TRACE(testing::Message() << len << " x " << width << " bulge " << bulge);
                const AcDbObjectId id = wall(own, len, bulge, width);
                AcDbPolyline outline;
                const int before = KvFun::GetPoly(id, outline) ? KvPoly::IsPointPoly(outline, 1.0) : 1;
                EXPECT_EQ(before, checker.IsPointEnt(id));
                points += before;
            }
    EXPECT_GT(points, 0);
    EXPECT_LT(points, 80);
}

// The list takes out what the id check and the point check, asked member by member, take out:
// line and area members from points to full size, on this floor and the next, and a support.
TEST_F(PreTreatOprTest, IdAndPointChecksOfTheListAgreeWithEachMembersOwnChecks)
{
    const int own = component(301);
    const int upstairs = upstairsComponent(301);
    const int slabs = component(702);
    AcArray<AcDbObjectId> members;
    for (int comId : {own, upstairs})
        for (double len : {0.0, 0.5, 0.9, 1.1, 4000.0})
            for (double width : {0.5, 0.9, 200.0})
                members.append(wall(comId, len, len > 1.0 ? 0.3 : 0.0, width));
    for (double size : {0.0, 0.6, 0.9, 1.5, 3000.0})
        members.append(place<CKvAcBan>(slabs, nullptr, [size](CKvAcBan& ban) {
            ban.SetPoly(*polyline({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}}, true));
        }));
    members.append(place<CKvAcLiangZZ>(-1, nullptr));
    CPreTreatOpr checker;
    checker.SetFlags(CPreTreatOpr::PreTreat_ComId | CPreTreatOpr::PreTreat_PointEnt);
    checker.Check(floorId, members, removed, reasons);

    CPreTreatOpr one;
    ASSERT_EQ(one.LoadComponentTable(), 1);
    std::vector<AcDbObjectId> expected;
    std::vector<int> why;
    for (int i = 0; i + 1 < members.length(); ++i) {
        if (!one.IsComIdValid(floorId, members[i])) {
            expected.push_back(members[i]);
            why.push_back(CPreTreatOpr::PreTreat_ComId);
        } else if (one.IsPointEnt(members[i])) {
            expected.push_back(members[i]);
            why.push_back(CPreTreatOpr::PreTreat_PointEnt);
        }
    }
    EXPECT_EQ(toVector(removed), expected);
    EXPECT_EQ(toVector(reasons), why);
    EXPECT_GT(std::count(why.begin(), why.end(), CPreTreatOpr::PreTreat_PointEnt), 2);
    EXPECT_LT(expected.size(), static_cast<std::size_t>(members.length()) - 3);
}

// With every check on, the list takes out what each member's own checks take out, asked one by
// one in the list's order with the member tidied before its self-crossing check: walls straight
// and arced, with outlines as cut that cross themselves or not, as points, on this floor and the
// next; padded slabs that are tidied; a haunch whose course is tidied; a support. Two like lists:
// one for each way of asking.
TEST_F(PreTreatOprTest, EveryCheckOfTheListAgreesWithEachMembersOwnChecksInOrder)
{
    const int own = component(301);
    const int upstairs = upstairsComponent(301);
    const int slabs = component(702);
    const int haunches = component(411);
    const auto makeList = [&] {
        AcArray<AcDbObjectId> members;
        for (int comId : {own, upstairs})
            for (double len : {0.5, 4000.0})
                for (double bulge : {0.0, 0.3})
                    for (bool crossing : {false, true}) {
                        const AcDbObjectId id = wall(comId, len, bulge, len > 1.0 ? 200.0 : 0.5);
                        CKvAcTrimableEnt* member = nullptr;
                        TKvAcDbOpenAcTion<CKvAcTrimableEnt> open;
                        EXPECT_EQ(open.Open(member, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__), Acad::eOk);
                        const double y = crossing ? 200.0 : 0.0;
                        member->SetBoundActual(
                            *polyline({{0, 0, 0}, {len, y, 0}, {len, 200.0 - y, 0}, {0, 200, 0}}, true));
                        members.append(id);
                    }
        members.append(paddedArea(slabs));
        members.append(paddedArea(component(1001)));
        members.append(paddedHaunch(haunches));
        members.append(place<CKvAcLiangZZ>(-1, nullptr));
        return members;
    };
    const AcArray<AcDbObjectId> listed = makeList();
    const AcArray<AcDbObjectId> each = makeList();
    check(listed);

    CPreTreatOpr one;
    ASSERT_EQ(one.LoadComponentTable(), 1);
    std::vector<AcDbObjectId> expected;
    std::vector<int> why;
    for (int i = 0; i + 1 < each.length(); ++i) {
        int reason = 0;
        if (!one.IsComIdValid(floorId, each[i])) {
            reason = CPreTreatOpr::PreTreat_ComId;
        } else if (one.IsPointEnt(each[i])) {
            reason = CPreTreatOpr::PreTreat_PointEnt;
        } else {
            one.TidyVertices(each[i]);
            one.TidyVerticesByComtype(each[i]);
            if (one.IsOutlineSelfIntersect(each[i]))
                reason = CPreTreatOpr::PreTreat_SelfIntersect;
        }
        if (reason) {
            expected.push_back(listed[i]);
            why.push_back(reason);
        }
        EXPECT_EQ(vertexCount(listed[i]), vertexCount(each[i])) << i;
        EXPECT_EQ(courseCount(listed[i]), courseCount(each[i])) << i;
    }
    EXPECT_EQ(courseCount(listed[listed.length() - 2]), 2);
    EXPECT_EQ(toVector(removed), expected);
    EXPECT_EQ(toVector(reasons), why);
    EXPECT_EQ(std::count(why.begin(), why.end(), CPreTreatOpr::PreTreat_SelfIntersect), 1);
    EXPECT_GT(std::count(why.begin(), why.end(), CPreTreatOpr::PreTreat_PointEnt), 1);

    // The self-crossing check alone reads each member on its own: every straight crossing wall.
    CPreTreatOpr crossingOnly;
    crossingOnly.SetFlags(CPreTreatOpr::PreTreat_SelfIntersect);
    crossingOnly.Check(floorId, listed, removed, reasons);
    expected.clear();
    for (int i = 0; i < listed.length(); ++i)
        if (one.IsOutlineSelfIntersect(listed[i]))
            expected.push_back(listed[i]);
    EXPECT_EQ(toVector(removed), expected);
    EXPECT_EQ(expected.size(), 4u);
}

TEST_F(PreTreatOprTest, VerticesAreTidiedOnlyOnMembersThatStay)
{
    const int own = component(702);
    const int upstairs = upstairsComponent(702);
    const AcDbObjectId kept = paddedArea(own);
    const AcDbObjectId dropped = paddedArea(upstairs);
    // A type whose needless vertices are not tidied by type keeps its padded side.
    const AcDbObjectId otherType = paddedArea(component(1001));
    check(listOf({kept, dropped, otherType}));
    EXPECT_THAT(toVector(removed), ElementsAre(dropped));
    EXPECT_EQ(vertexCount(kept), 4);
    EXPECT_EQ(vertexCount(dropped), 5);
    EXPECT_EQ(vertexCount(otherType), 5);
}

TEST_F(PreTreatOprTest, FailedComponentQuerySkipsTheIdCheckAndSaysSo)
{
    const int upstairs = upstairsComponent(301);
    const AcDbObjectId otherFloor = wall(upstairs);
    const int own = component(301);
    const AcDbObjectId point = pointWall(own);
    const AcArray<AcDbObjectId> members = listOf({otherFloor, point});

    log.clear();
    tessarel::suite::ProjectDb::failNextQuery() = true;
    check(members);
    EXPECT_THAT(toVector(removed), ElementsAre(point));
    EXPECT_THAT(toVector(reasons), ElementsAre(1));
    const std::string expected = "CPreTreatOpr::Check: the component table of floor " + std::to_string(firstFloor) +
                                 " could not be read; component ids are not checked";
    EXPECT_THAT(log, ElementsAre(expected));
}

TEST_F(PreTreatOprTest, ListUtilitiesDeduplicateFindTheMinimumAndOrderByHandle)
{
    AcArray<int> types;
    for (int v : {5, 3, 5, 3, 7})
        types.append(v);
    RemoveDuplicateInts(types);
    EXPECT_THAT(toVector(types), ElementsAre(5, 3, 7));

    AcArray<double> values;
    EXPECT_EQ(GetMinValueIndex(values), -1);
    for (double v : {4.0, 2.0, 2.0})
        values.append(v);
    EXPECT_EQ(GetMinValueIndex(values), 1);

    // Unsigned order: a handle with the top bit set sorts after every other; equal handles keep
    // their order, and the ids move with their handles.
    const std::int64_t top = static_cast<std::int64_t>(0x8000000000000001ULL);
    AcArray<std::int64_t> handles;
    AcArray<AcDbObjectId> ids;
    const std::int64_t given[] = {top, 0x30, 0x10, 0x30, 0x20};
    std::vector<AcDbObjectId> stand(5);
    const int comId = component(301);
    for (int i = 0; i < 5; ++i) {
        stand[i] = wall(comId);
        handles.append(given[i]);
        ids.append(stand[i]);
    }
    SortHandlesWithIds(handles, ids);
    EXPECT_THAT(toVector(handles), ElementsAre(0x10, 0x20, 0x30, 0x30, top));
    std::vector<int> order;
    for (const AcDbObjectId& id : ids)
        order.push_back(static_cast<int>(std::find(stand.begin(), stand.end(), id) - stand.begin()));
    EXPECT_THAT(order, ElementsAre(2, 4, 1, 3, 0));
}

} // namespace
