// ComAct over construction segments: the segments holding each member, their order, and the
// beams a support object carries.
#include <gtest/gtest.h>

#include "KernelFloor.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/ComAct.h"

namespace {

AcDbObjectIdArray idsOf(std::initializer_list<AcDbObjectId> ids)
{
    AcDbObjectIdArray out;
    for (const AcDbObjectId& id : ids)
        out.append(id);
    return out;
}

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
    EXPECT_EQ(*found.at(inBoth), idsOf({wide, narrow}));
    EXPECT_EQ(*found.at(inWide), idsOf({wide}));
    EXPECT_EQ(*found.at(nearNarrow), idsOf({wide}));
    EXPECT_EQ(found.count(outside), 0u);

    AcDbObjectIdArray ordered = *found.at(inBoth);
    ComAct::SortBySgdOrder(ordered);
    EXPECT_EQ(ordered, idsOf({narrow, wide})) << "by component id";
    for (auto& [id, list] : found)
        delete list;
}

TEST_F(SgdActions, GetLiangsInZZ_TheBeamsOfTheSupportsGroup)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.beam({6000, 0, 0}, {12000, 0, 0});
    const AcDbObjectId column = floor.column({0, 0, 0});
    const AcDbObjectId zz = floor.append(new CKvAcLiangZZ);
    AcDbObjectId group;
    ASSERT_EQ(GroupFun::createGroup(idsOf({a, zz, column, b}), L"", group), Acad::eOk);
    AcDbObjectIdArray beams = idsOf({column});
    EXPECT_EQ(ComAct::GetLiangsInZZ(zz, beams), 2);
    EXPECT_EQ(beams, idsOf({a, b}));
    EXPECT_EQ(ComAct::GetLiangsInZZ(floor.append(new CKvAcLiangZZ), beams), 0);
    EXPECT_TRUE(beams.isEmpty());
}

} // namespace
