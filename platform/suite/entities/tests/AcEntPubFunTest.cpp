#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using enttest::EntityTest;
using enttest::Opened;

TEST_F(EntityTest, IsKvGj_RebarKindsOnlyNotMembersOrPlainEntities)
{
    CKvAcDiaoJin hanger;
    CKvAcBanKBFJ slabBar;
    CKvAcPole column;
    AcDbLine plain;
    EXPECT_TRUE(AcEntPubFun::IsKvGj(&hanger));
    EXPECT_TRUE(AcEntPubFun::IsKvGj(&slabBar));
    EXPECT_FALSE(AcEntPubFun::IsKvGj(&column));
    EXPECT_FALSE(AcEntPubFun::IsKvGj(&plain));
    EXPECT_FALSE(AcEntPubFun::IsKvGj(nullptr));
}

TEST_F(EntityTest, SetShow3D_KeepsTheOtherShowBitsAndFilesWithTheBar)
{
    AcDbObjectId id = append(new CKvAcDiaoJin);
    {
        Opened<CKvAcDiaoJin> bar(id, AcDb::kForWrite);
        bar->SetShowState(2);
        EXPECT_EQ(AcEntPubFun::SetShow3D(bar.get(), 1), 1);
        EXPECT_EQ(bar->GetShowState() & 2, 2);
    }
    AcDbObjectId again = reloaded(id);
    {
        Opened<CKvAcDiaoJin> bar(again, AcDb::kForRead);
        EXPECT_EQ(AcEntPubFun::IsShow3D(bar.get()), 1);
        // Open for read: nothing can be set.
        EXPECT_EQ(AcEntPubFun::SetShow3D(bar.get(), 0), 0);
        EXPECT_EQ(AcEntPubFun::SetModified(bar.get()), Acad::eNotOpenForWrite);
    }
    Opened<CKvAcDiaoJin> bar(again, AcDb::kForWrite);
    EXPECT_EQ(AcEntPubFun::SetShow3D(bar.get(), 0), 1);
    EXPECT_EQ(AcEntPubFun::IsShow3D(bar.get()), 0);
    EXPECT_EQ(bar->GetShowState(), 2);
    EXPECT_EQ(AcEntPubFun::SetModified(bar.get()), Acad::eOk);
    CKvAcPole column;
    EXPECT_EQ(AcEntPubFun::SetShow3D(&column, 1), 0);
}

TEST_F(EntityTest, GetComtype_OnlyForMembersWithAKnownType)
{
    CKvAcEntity::SetComtypeLookup([](int comId) { return comId == 7 ? 201 : -1; });
    CKvAcPole typed, untyped, none;
    typed.SetComId(7);
    untyped.SetComId(8);
    AcDbLine plain;
    int type = -5;
    EXPECT_EQ(AcEntPubFun::GetComtype(&typed, type), 1);
    EXPECT_EQ(type, 201);
    type = -5;
    EXPECT_EQ(AcEntPubFun::GetComtype(&untyped, type), 0);
    EXPECT_EQ(AcEntPubFun::GetComtype(&none, type), 0);
    EXPECT_EQ(AcEntPubFun::GetComtype(&plain, type), 0);
    EXPECT_EQ(type, -5);
    CKvAcLiangZZ support;
    support.SetComId(7);
    EXPECT_EQ(AcEntPubFun::GetComtype(&support, type), 1);
    EXPECT_EQ(type, 1015);
    CKvAcEntity::SetComtypeLookup({});
}

TEST_F(EntityTest, IsSubEnt_OnlyAHoleMarkedAsPartOfAnother)
{
    CKvAcBanHole hole, sub;
    sub.SetSubEnt(1);
    CKvAcBan slab;
    EXPECT_FALSE(AcEntPubFun::IsSubEnt(&hole));
    EXPECT_TRUE(AcEntPubFun::IsSubEnt(&sub));
    EXPECT_FALSE(AcEntPubFun::IsSubEnt(&slab));
    EXPECT_FALSE(AcEntPubFun::IsSubEnt(nullptr));
}

TEST_F(EntityTest, FootingPileCapData_FilesWithTheFooting)
{
    AcDbObjectId id = append(new CKvAcDuJi);
    {
        Opened<CKvAcDuJi> footing(id, AcDb::kForWrite);
        EXPECT_EQ(footing->HasCT_FP(), 0);
        AcGeDoubleArray a1, a2;
        a1.append(0.5);
        a1.append(0.7);
        a2.append(1.0);
        footing->SetCT_FP(a1, a2, 400.0, 50.0);
    }
    AcDbObjectId again = reloaded(id);
    Opened<CKvAcDuJi> footing(again);
    EXPECT_EQ(footing->HasCT_FP(), 1);
    AcGeDoubleArray a1, a2;
    double height = 0, extra = 0;
    footing->GetCT_FP(a1, a2, height, extra);
    ASSERT_EQ(a1.length(), 2);
    EXPECT_DOUBLE_EQ(a1[1], 0.7);
    ASSERT_EQ(a2.length(), 1);
    EXPECT_DOUBLE_EQ(height, 400.0);
    EXPECT_DOUBLE_EQ(extra, 50.0);
}

TEST_F(EntityTest, GetClosedBound_TheMembersOutlineClosed_ByIdOrOpen_UntouchedWithoutOne)
{
    AcDbPolyline drawn;
    drawn.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    drawn.addVertexAt(1, AcGePoint2d(4000, 0));
    drawn.addVertexAt(2, AcGePoint2d(4000, 3000));
    auto* slab = new CKvAcBan;
    slab->SetPoly(drawn);
    const AcDbObjectId slabId = append(slab);
    const AcDbObjectId emptyId = append(new CKvAcBan);

    const auto expectDrawn = [](const AcDbPolyline& outline, const char* how) {
        ASSERT_EQ(outline.numVerts(), 3u) << how;
        EXPECT_TRUE(outline.isClosed()) << how;
        AcGePoint2d corner;
        double bulge = 0.0;
        outline.getPointAt(2, corner);
        outline.getBulgeAt(0, bulge);
        EXPECT_EQ(corner, AcGePoint2d(4000, 3000)) << how;
        EXPECT_DOUBLE_EQ(bulge, 0.5) << how;
    };
    AcDbPolyline byId;
    EXPECT_EQ(AcEntPubFun::GetClosedBound(slabId, byId), 1);
    expectDrawn(byId, "by id");
    {
        Opened<CKvAcBan> open(slabId);
        ASSERT_NE(open.get(), nullptr);
        AcDbPolyline ofOpen;
        EXPECT_EQ(AcEntPubFun::GetClosedBoundOf(*open.get(), ofOpen), 1);
        expectDrawn(ofOpen, "of the open member");
    }

    AcDbPolyline kept;
    kept.addVertexAt(0, AcGePoint2d(1, 1));
    EXPECT_EQ(AcEntPubFun::GetClosedBound(emptyId, kept), 0);
    {
        Opened<CKvAcBan> open(emptyId);
        ASSERT_NE(open.get(), nullptr);
        EXPECT_EQ(AcEntPubFun::GetClosedBoundOf(*open.get(), kept), 0);
    }
    EXPECT_EQ(AcEntPubFun::GetClosedBound(AcDbObjectId(), kept), 0);
    EXPECT_EQ(kept.numVerts(), 1u);
}
