// ComAct over construction segments: the segments holding each member, their order, and the
// beams a support object carries.
#include <gtest/gtest.h>

#include "ArrayOf.h"
#include "KernelFloor.h"
#include "cad/AcDbExtents.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

class SgdActions : public ::testing::Test {
protected:
    kerneltest::Floor floor;

    // A band segment of the component along y = mid, from x0 to x1, 2 * half wide.
    AcDbObjectId segment(int comId, double x0, double x1, double mid, double half)
    {
        auto* s = new CKvAcSGD;
        s->SetBorder(CGeBorder(AcGePoint3d(x0, mid, 0), AcGePoint3d(x1, mid, 0)));
        s->SetWidth(2 * half);
        s->SetComId(comId);
        return floor.append(s);
    }
};

TEST_F(SgdActions, GetGjSGD_TheSegmentsAroundEachMembersMiddle)
{
    const AcDbObjectId wide = segment(20, -1000, 10000, 0, 2000);
    const AcDbObjectId narrow = segment(10, 2000, 4000, 0, 500);
    const AcDbObjectId inBoth = floor.column({3000, 0, 0});
    const AcDbObjectId inWide = floor.beam({5000, 1000, 0}, {9000, 1000, 0});
    const AcDbObjectId outside = floor.column({3000, 5000, 0});
    // The beam's box touches the narrow segment's box but its middle lies outside the segment.
    const AcDbObjectId nearNarrow = floor.beam({4200, 0, 0}, {5800, 0, 0});
    AcDbObjectIdArray members;
    for (const AcDbObjectId& id : {inBoth, inWide, outside, nearNarrow})
        members.append(id);
    std::map<AcDbObjectId, AcDbObjectIdArray*> found;
    EXPECT_EQ(ComAct::GetGjSGD(&floor.db, members, found), 3);
    ASSERT_EQ(found.count(inBoth), 1u);
    EXPECT_EQ(*found.at(inBoth), idArray({wide, narrow}));
    EXPECT_EQ(*found.at(inWide), idArray({wide}));
    EXPECT_EQ(*found.at(nearNarrow), idArray({wide}));
    EXPECT_EQ(found.count(outside), 0u);

    AcDbObjectIdArray ordered = *found.at(inBoth);
    ComAct::SortBySgdOrder(ordered);
    EXPECT_EQ(ordered, idArray({narrow, wide})) << "by component id";
    for (auto& [id, list] : found)
        delete list;
}

// The segments each member's middle lies in, found by asking the drawing index for the segments
// around the middle, member by member.
std::map<AcDbObjectId, std::vector<AcDbObjectId>> queriedSegments(AcDbDatabase& db, const AcDbObjectIdArray& members)
{
    using tessarel::suite::kernel::DrawingIndex;
    std::map<AcDbObjectId, std::vector<AcDbObjectId>> out;
    DrawingIndex* index = DrawingIndex::of(&db);
    for (int i = 0; i < members.length(); ++i) {
        AcGePoint3d middle;
        if (!index->middleOf(members[i], middle))
            continue;
        AcDbExtents at;
        at.addPoint(middle);
        for (const AcDbObjectId& segment : index->queryOfClass(at, CKvAcSGD::desc())) {
            CKvAcSGD* open = nullptr;
            AcDbPolyline outline;
            CGeArea area;
            if (segment == members[i] || acdbOpenObject(open, segment, AcDb::kForRead) != Acad::eOk)
                continue;
            if (open->GetBound(outline))
                area.ResignFrom(outline);
            open->close();
            if (!area.IsEmpty() && !area.IsPtOut(middle))
                out[members[i]].push_back(segment);
        }
    }
    return out;
}

// Few segments and more than the index is skipped for, with members on the segments' edges and
// ends, the segments themselves among the members and an erased segment.
TEST_F(SgdActions, GetGjSGD_FindsWhatTheIndexQueryOfEachMiddleFinds)
{
    for (int count : {3, 64, 70}) {
        SCOPED_TRACE(count);
        kerneltest::Floor floor;
        AcDbObjectIdArray members;
        for (int i = 0; i < count; ++i) {
            const double x0 = (i / 10) * 1500.0, mid = (i % 10) * 1000.0, half = 400.0 + (i % 3) * 100.0;
            auto* s = new CKvAcSGD;
            s->SetBorder(CGeBorder(AcGePoint3d(x0, mid, 0), AcGePoint3d(x0 + 3000.0, mid, 0)));
            s->SetWidth(2 * half);
            s->SetComId(i + 1);
            members.append(floor.append(s));
        }
        for (double x = 0; x <= 12000; x += 1500)
            for (double y = -500; y <= 10000; y += 500)
                members.append(floor.column({x, y, 0}, 100));
        for (double y = 0; y <= 9000; y += 900)
            members.append(floor.beam({-750, y, 0}, {9750, y + 450, 0}));
        AcDbEntity* gone = nullptr;
        ASSERT_EQ(acdbOpenObject(gone, members[1], AcDb::kForWrite), Acad::eOk);
        gone->erase();
        gone->close();

        const auto expected = queriedSegments(floor.db, members);
        std::map<AcDbObjectId, AcDbObjectIdArray*> found;
        EXPECT_EQ(ComAct::GetGjSGD(&floor.db, members, found), static_cast<int>(expected.size()));
        std::map<AcDbObjectId, std::vector<AcDbObjectId>> got;
        for (auto& [id, list] : found) {
            got[id].assign(list->asArrayPtr(), list->asArrayPtr() + list->length());
            delete list;
        }
        EXPECT_EQ(got, expected);
        EXPECT_GT(expected.size(), count < 10 ? 10u : 100u); // the floor meets the segments
    }
}

TEST_F(SgdActions, GetLiangsInZZ_TheBeamsOfTheSupportsGroup)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.beam({6000, 0, 0}, {12000, 0, 0});
    const AcDbObjectId column = floor.column({0, 0, 0});
    const AcDbObjectId zz = floor.append(new CKvAcLiangZZ);
    AcDbObjectId group;
    ASSERT_EQ(GroupFun::createGroup(idArray({a, zz, column, b}), L"", group), Acad::eOk);
    AcDbObjectIdArray beams = idArray({column});
    EXPECT_EQ(ComAct::GetLiangsInZZ(zz, beams), 2);
    EXPECT_EQ(beams, idArray({a, b}));
    EXPECT_EQ(ComAct::GetLiangsInZZ(floor.append(new CKvAcLiangZZ), beams), 0);
    EXPECT_TRUE(beams.isEmpty());
}

} // namespace
