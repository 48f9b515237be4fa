#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "cad/AcDbLine.h"
#include "suite/entities/AcEntPubFun.h"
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
