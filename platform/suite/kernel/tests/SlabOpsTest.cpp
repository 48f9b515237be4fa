// What the slab logic asks of the slab and raft-slab operations and the kernel: elevation points,
// the spiral mark, and runs of touching members.
#include <gtest/gtest.h>

#include "KernelFloor.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/kernel/SlabGjOp.h"

namespace {

// Each test runs on a newly built fixture with its own floor. Members are drawn through area(),
// whose ids are what the tests hand to the operations under test, and slabOp() fetches an
// operation by key from the registry.
class SlabOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        tessarel::suite::registerLineMemberBorders();
        tessarel::suite::registerSiblingOperations();
    }
    // Only the sibling operations are taken back here; the border registration from SetUp is not
    // undone.
    void TearDown() override { tessarel::suite::unregisterSiblingOperations(); }

    template <class T>
    AcDbObjectId area(double x0, double y0, double x1, double y1, double top, std::unique_ptr<OdBGArea> data = {})
    {
        auto* member = new T;
        AcDbPolyline outline;
        testpolylines::setRectangle(outline, x0, y0, x1, y1);
        member->SetPoly(outline);
        member->SetDingBG(top);
        member->SetDiBG(top);
        if (data)
            member->SetBGData(std::move(data));
        return floor.append(member);
    }
    static CSlabGjOp* slabOp(int key)
    {
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(key, op);
        // The cast gives null both when no operation was found and when the one found is of
        // another class, so callers check the result before use.
        return dynamic_cast<CSlabGjOp*>(op);
    }

    kerneltest::Floor floor;
};

TEST_F(SlabOps, BGPoints_OnTheTopPlaneOfTheOperationsOwnMembers)
{
    const AcDbObjectId slab = area<CKvAcBan>(0, 0, 1000, 1000, 3000);
    const AcDbObjectId mat = area<CKvAcMtjc>(0, 0, 1000, 1000, -500);
    // Key 20 must accept the slab at 3000 and turn down the mat; key 4 must accept the mat at -500
    // and turn down the slab.
    for (const auto& [key, own, other, z] : {std::tuple{20, slab, mat, 3000.0}, std::tuple{4, mat, slab, -500.0}}) {
        CSlabGjOp* op = slabOp(key);
        ASSERT_NE(op, nullptr) << key;
        // Starting at -1 shows that the 0 expected below was written by the call.
        int kind = -1;
        AcGePoint3dArray pts;
        ASSERT_EQ(op->GetBGPoints(own, kind, pts), 1);
        EXPECT_EQ(kind, 0);
        // Without a least count, the loop over the heights would pass on an empty array.
        ASSERT_GE(pts.length(), 3);
        for (int i = 0; i < pts.length(); ++i)
            EXPECT_EQ(pts[i].z, z);
        EXPECT_EQ(op->GetBGPoints(other, kind, pts), 0) << "not the operation's member";
    }
}

TEST_F(SlabOps, HasLx_OnlyWhenASpiralSlabIsAmongThem)
{
    auto spiral = std::make_unique<OdBGArea>();
    // The first slab gets no data of its own, so this type is what must turn the answer from 0 to
    // nonzero.
    spiral->SetAreaBGType(1);
    AcDbObjectIdArray ids;
    ids.append(area<CKvAcBan>(0, 0, 1000, 1000, 0));
    EXPECT_EQ(ComAct::HasLx(ids), 0);
    ids.append(area<CKvAcBan>(1000, 0, 2000, 1000, 0, std::move(spiral)));
    EXPECT_NE(ComAct::HasLx(ids), 0);
}

TEST_F(SlabOps, GroupByIntersect_RunsOfTouchingMembersInListOrder)
{
    const AcDbObjectId a = area<CKvAcBan>(0, 0, 1000, 1000, 0);
    const AcDbObjectId lone = area<CKvAcBan>(5000, 0, 6000, 1000, 0);
    const AcDbObjectId b = area<CKvAcBan>(2000, 0, 3000, 1000, 0);
    // Spans x 1000 to 2000, sharing one edge with a and one with b, which do not touch each other.
    // Coming last in the list, it must still join both into one run.
    const AcDbObjectId bridge = area<CKvAcBan>(1000, 0, 2000, 1000, 0);
    AcDbObjectIdArray ids;
    for (AcDbObjectId id : {a, lone, b, bridge})
        ids.append(id);
    CArray<AcDbObjectIdArray> runs;
    EXPECT_EQ(CGeLineOpr::Instance()->GroupByIntersect(ids, runs), 2);
    ASSERT_EQ(runs.GetSize(), 2);
    ASSERT_EQ(runs[0].length(), 3);
    EXPECT_EQ(runs[0][0], a);
    // Order follows the list, not the contact: b precedes bridge although a reaches it only
    // through bridge.
    EXPECT_EQ(runs[0][1], b);
    EXPECT_EQ(runs[0][2], bridge);
    ASSERT_EQ(runs[1].length(), 1);
    EXPECT_EQ(runs[1][0], lone);
}

} // namespace
