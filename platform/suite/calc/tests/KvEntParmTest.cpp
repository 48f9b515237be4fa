// The quantity-side parameters and joined items the door-frame joining relies on.
#include "suite/calc/KvEntParm.h"

#include <gtest/gtest.h>

TEST(KvEntParm, ClassTestAnswersByNameForTheClassAndItsBases)
{
    CWallDerocateParm finish;
    CBwcParm layer;
    CKvEntParm plain;
    EXPECT_TRUE(finish.IsKindOf(L"CWallDerocateParm"));
    // Both classes answer to the base name, yet neither answers to its sibling's.
    EXPECT_FALSE(finish.IsKindOf(CBwcParm::desc()));
    EXPECT_TRUE(finish.IsKindOf(CKvEntParm::desc()));
    EXPECT_TRUE(layer.IsKindOf(L"CBwcParm"));
    EXPECT_FALSE(layer.IsKindOf(L"CWallDerocateParm"));
    EXPECT_FALSE(plain.IsKindOf(L"CBwcParm"));
    // A null name is a valid question and is answered with no.
    EXPECT_FALSE(plain.IsKindOf(nullptr));

    finish.SetComtype(static_cast<std::int16_t>(704));
    finish.SetHandle(AcDbHandle(0x2A));
    finish.SetHostHandle(AcDbHandle(0x10));
    finish.SetLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.5);
    EXPECT_EQ(finish.GetComtype(), 704);
    EXPECT_EQ(finish.GetHandle().value(), 0x2Au);
    EXPECT_EQ(finish.GetHostHandle().value(), 0x10u);
    // An exact comparison works because 0.5 has an exact binary form.
    EXPECT_EQ(finish.GetBulge(), 0.5);
    EXPECT_EQ(finish.IsPrivateProp(), 0);
}

TEST(CCalParmJoined, KeepsItsUnionListUntilCleared)
{
    // Both parameters live on the stack, so an item must not delete the parameters it holds,
    // neither when cleared nor when destroyed.
    CBwcParm a, b;
    CCalParmJoined single(&a);
    KvArray<const CKvEntParm*> parms;
    // The array starts with b in it, so the single a found afterwards shows that GetUnionArray
    // replaces the contents.
    parms.Add(&b);
    single.GetUnionArray(parms);
    ASSERT_EQ(parms.GetSize(), 1);
    EXPECT_EQ(parms[0], &a);

    CCalParmJoined joined;
    joined.GetUnionArray(parms);
    EXPECT_EQ(parms.GetSize(), 0);
    parms.Add(&a);
    parms.Add(&b);
    joined.SetUnionArray(parms);
    // Emptying the caller's array must not touch the item, which therefore needs a list of its
    // own.
    parms.RemoveAll();
    joined.GetUnionArray(parms);
    EXPECT_EQ(parms.GetSize(), 2);
    joined.ClearParmArray();
    joined.GetUnionArray(parms);
    EXPECT_EQ(parms.GetSize(), 0);
}
