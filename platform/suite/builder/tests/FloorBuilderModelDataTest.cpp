// What the builder keeps on members for other parts of the suite: slab-bar links both ways, a
// column's model integers, a mat's variable sections, pit objects linked to their mats and the
// hole of a door-frame wall.
#include "suite/builder/FloorBuilder.h"

#include <gtest/gtest.h>

#include "ArrayOf.h"
#include "DrawingContents.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcMembers.h"

using tessarel::suite::BuilderVertex;

namespace {

// Corners run counterclockwise from (x, y), and the closing point is not repeated.
std::vector<BuilderVertex> square(double x, double y, double side)
{
    return {{{x, y, 0}}, {{x + side, y, 0}}, {{x + side, y + side, 0}}, {{x, y + side, 0}}};
}

// Reads the ids kept in slot 1 of the named model on an object. An object without that data gives
// an empty array, so empty can mean either no record or no links.
AcDbObjectIdArray linked(AcDbObjectId id, const wchar_t* model)
{
    KVData_Im::CDataOP data(model, id.database());
    AcDbObjectIdArray ids;
    if (data.GetDataFromObj(id) == Acad::eOk)
        data.GetObjIdArr(1, ids);
    return ids;
}

// db is declared before builder because the builder is constructed from it, and is destroyed after
// it.
struct ModelData : ::testing::Test {
    AcDbDatabase db{true, true};
    tessarel::suite::FloorBuilder builder{db};
    void SetUp() override
    {
        // The fixture's own database becomes the working one for the length of a test, and
        // component ids 1 to 6 get the type codes that the tests build with.
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        builder.setComponentType(1, 401);
        builder.setComponentType(2, 507);
        builder.setComponentType(3, 1101);
        builder.setComponentType(4, 511);
        builder.setComponentType(5, 201);
        builder.setComponentType(6, 317);
    }
    // TearDown runs before the fixture's members are destroyed, so the host services do not keep a
    // pointer to a dead database.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

// Each bar keeps its hosts under one model name and each host keeps its bars under another, so
// both directions are read back and compared, order included.
TEST_F(ModelData, SlabBarsAreLinkedToTheirHostsBothWays)
{
    const AcDbObjectId slab = builder.addSlab(1, square(0, 0, 6000));
    const AcDbObjectId mat = builder.addMat(2, square(6000, 0, 6000));
    tessarel::suite::RebarSpec spec;
    spec.comId = 3;
    spec.hosts.append(slab);
    spec.hosts.append(mat);
    const AcDbObjectId first = builder.addRebar(spec);
    // The spec is reused without the mat, so the second bar has the slab as its only host. The
    // slab should then list both bars and the mat just the first.
    spec.hosts.removeLast();
    const AcDbObjectId second = builder.addRebar(spec);
    // A default spec names no host, and the bar is still drawn.
    const AcDbObjectId unlinked = builder.addRebar(tessarel::suite::RebarSpec{});

    EXPECT_EQ(linked(first, L"BanJinOfGjModel"), idArray({slab, mat}));
    EXPECT_EQ(linked(second, L"BanJinOfGjModel"), idArray({slab}));
    EXPECT_TRUE(linked(unlinked, L"BanJinOfGjModel").isEmpty());
    EXPECT_EQ(linked(slab, L"BanOfGjModel"), idArray({first, second}));
    EXPECT_EQ(linked(mat, L"BanOfGjModel"), idArray({first}));
}

TEST_F(ModelData, ColumnIntegersMatSectionsPitsAndFrameHoles)
{
    const AcDbObjectId column = builder.addColumn(5, {0, 0, 0}, 500, 500);
    // Sets slot 5 to 3 and nothing else. GetInt returns whether the slot is set and hands the
    // number out through its argument, so slot 4 must answer 0.
    builder.setColumnGjData(column, {{5, 3}});
    KVData_Im::CDataOP data(L"PoleOfGjModel", &db);
    ASSERT_EQ(data.GetDataFromObj(column), Acad::eOk);
    int value = -1;
    EXPECT_EQ(data.GetInt(4, value), 0) << "a slot not given stays unset";
    EXPECT_EQ(data.GetInt(5, value), 1);
    EXPECT_EQ(value, 3);

    const AcDbObjectId mat = builder.addMat(2, square(0, 0, 6000));
    const AcDbObjectId other = builder.addMat(2, square(6000, 0, 6000));
    builder.setMatSections(mat, {{other, 1, 2, 300.0}});
    ASSERT_NO_FATAL_FAILURE(expectFirstMatSection(mat, other, 300));

    // One call makes one object holding two pits, each with its own mat and bottom level. Both
    // mats must therefore point to the same id.
    const AcDbObjectId pits = builder.addPits(4, {{square(1000, 1000, 1000), mat, -2000, {0.5, 0.5, 0.5, 0.5}},
                                                  {square(8000, 1000, 1000), other, -2500, {}}});
    AcDbObjectIdArray matPits;
    for (AcDbObjectId owner : {mat, other}) {
        CKvAcMtjc* opened = nullptr;
        ASSERT_EQ(acdbOpenObject(opened, owner, AcDb::kForRead), Acad::eOk);
        // matPits is shared by both passes, so a length of 1 on the second mat also shows that
        // GetJK replaces the contents instead of adding to them.
        opened->GetJK(matPits);
        opened->close();
        ASSERT_EQ(matPits.length(), 1);
        EXPECT_EQ(matPits[0], pits);
    }
    CKvAcSTJSJ* sump = nullptr;
    ASSERT_EQ(acdbOpenObject(sump, pits, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(sump->GetSingleJSJNum(), 2);
    CKvSingleJSJData second;
    // Pits are counted from 0, so index 1 is the one on the other mat with its bottom at -2500.
    sump->GetSingleJSJDataAt(1, second);
    sump->close();
    // The pit keeps its mat as a handle string, not as an object id, so the expected id is
    // converted first.
    EXPECT_EQ(second.GetMjHdl(), KvFun::cad::Handle2Str(other));
    EXPECT_EQ(second.GetBottomBG(), -2500);
    // An empty list of pits is refused with an exception.
    EXPECT_THROW(builder.addPits(4, {}), std::invalid_argument);

    const AcDbObjectId frame = builder.addDoorFrameWall(6, {0, 0, 0}, {3000, 0, 0}, 200);
    // The arguments are width, height and bottom in that order, as the three getters below
    // confirm.
    builder.setDoorFrameHole(frame, 900, 2100, 100);
    CKvAcMKQ* mkq = nullptr;
    ASSERT_EQ(acdbOpenObject(mkq, frame, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(mkq->GetRfqWidth(), 900);
    EXPECT_EQ(mkq->GetRfqHeight(), 2100);
    EXPECT_EQ(mkq->GetRfqBottom(), 100);
    mkq->close();
}

} // namespace
