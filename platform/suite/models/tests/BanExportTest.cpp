// The slab library's variable-section entries of a mat foundation: kept in order on the mat,
// answered as four lists of one length, refused when the lists differ.
#include "suite/models/BanExport.h"

#include <gtest/gtest.h>

#include "cad/AcDbHostApplicationServices.h"
#include "BeamFloor.h"

namespace {

class BanExportMats : public ::testing::Test {
protected:
    void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&floor.db); }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    AcDbObjectId mat(double x)
    {
        return floor.builder.addMat(507, {{{x, 0, 0}}, {{x + 1000, 0, 0}}, {{x + 1000, 1000, 0}}, {{x, 1000, 0}}});
    }

    BeamFloor floor;
};

TEST_F(BanExportMats, EntriesAreKeptInOrderAndReadAsFourLists)
{
    const AcDbObjectId a = mat(0), b = mat(1000), c = mat(2000);
    AcDbObjectIdArray ids, outIds;
    ids.append(b);
    ids.append(c);
    AcGeIntArray kinds, sides, outKinds, outSides;
    kinds.append(1);
    kinds.append(3);
    sides.append(2);
    sides.append(4);
    AcGeDoubleArray sizes, outSizes;
    sizes.append(250);
    sizes.append(400);
    ASSERT_EQ(CBanExport::SetMTJCBJMInfo(a, ids, kinds, sides, sizes), 1);
    ASSERT_EQ(CBanExport::GetMTJCBJMInfo(a, outIds, outKinds, outSides, outSizes), 1);
    EXPECT_EQ(outIds, ids);
    EXPECT_EQ(outKinds, kinds);
    EXPECT_EQ(outSides, sides);
    EXPECT_EQ(outSizes, sizes);

    // A mat without entries answers none, emptying what the lists held.
    EXPECT_EQ(CBanExport::GetMTJCBJMInfo(b, outIds, outKinds, outSides, outSizes), 0);
    EXPECT_TRUE(outIds.isEmpty());
    EXPECT_TRUE(outSizes.isEmpty());
    sides.removeLast();
    EXPECT_EQ(CBanExport::SetMTJCBJMInfo(b, ids, kinds, sides, sizes), 0) << "lists of different lengths";
    EXPECT_EQ(CBanExport::GetMTJCBJMInfo(b, outIds, outKinds, outSides, outSizes), 0);
}

} // namespace
