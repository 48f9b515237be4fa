// The initialisers of columns, walls, masonry-wall reinforcement, door-frame walls and wall
// openings.
#include "calc/GJ_DwhInit.h"
#include "calc/GJ_MkqInit.h"
#include "calc/GJ_PoleInit.h"

#include <memory>

#include "ElevationFloor.h"
#include "OutlineChecks.h"
#include "cad/AcDbExtents.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/KvPoly.h"
#include "suite/project/CComParmsSet_ParmName.h"

namespace {

using namespace calc_test;

// These tests fill calculation parameters from members placed in a drawing and compare the result
// with figures worked out from their geometry. Each test builds its members through the floor
// builder, hands one member's id and an empty parameter to an initialiser's InitParm, then checks
// the answer (1 filled, 0 refused) and the fields. Openings also need a component in the project
// and, in some cases, a section outline set by component id. That outline is set through a static
// call and not through the fixture, so the ids are kept in sections and TearDown resets them
// before the base fixture goes.
class GJ_PoleInitTest : public ElevationFloor {
protected:
    void TearDown() override
    {
        // This must come before the base TearDown, while the floor that the component ids belong
        // to still exists.
        for (int comId : sections)
            CreateEntityPubFun::SetSectionPolyLine(comId, nullptr);
        ElevationFloor::TearDown();
    }
    // An opening component with its own attributes and those of its section group.
    int openingComponent(const std::wstring& vectorId, const std::wstring& length)
    {
        tessarel::suite::ComponentRecord record;
        record.type = 601;
        record.floorId = floorId;
        // The counter gives each opening component of a test its own name: M1, M2 and so on.
        record.name = L"M" + std::to_wstring(++openings);
        // The 900 stored here reappears in the opening test, where a floor level of -3000 gives a
        // raised level of -3000 + 900 = -2100.
        std::vector<tessarel::suite::AttributeRecord> attrs = {{L"", CComParmsSet_ParmName::VectorID, vectorId},
                                                               {L"", L"ldgd", L"900"}};
        // An empty length leaves the attribute out altogether, which is the "no length" case; it
        // is not stored as an empty string.
        if (!length.empty())
            attrs.push_back({CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Length, length});
        const int comId = project->addComponent(record, attrs);
        // The project holds the component record, while the builder is told the type separately,
        // so both have to be given the same 601.
        builder->setComponentType(comId, 601);
        return comId;
    }

    CComputeData computeData;
    // Ids of components whose section outline was set, for TearDown to reset.
    std::vector<int> sections;
    int openings = 0;
};

TEST_F(GJ_PoleInitTest, ColumnTakesItsModelIntegersWithDefaultsAndItsOutline)
{
    const int com = component(201);
    const AcDbObjectId plain = builder->addColumn(com, {0, 0, 0}, 400, 600);
    const AcDbObjectId onlyFive = builder->addColumn(com, {2000, 0, 0}, 400, 600);
    const AcDbObjectId all = builder->addColumn(com, {4000, 0, 0}, 400, 600);
    // Only key 5 is stored here, so keys 4 and 6 have to come back as their defaults, 1 and 0.
    builder->setColumnGjData(onlyFive, {{5, 3}});
    // Key 4 is stored as 0 although its default is 1, which tells a stored zero from a missing
    // entry.
    builder->setColumnGjData(all, {{4, 0}, {5, 2}, {6, 1}});
    struct Case {
        AcDbObjectId id;
        int d4, d5, d6;
        double x;
    };
    CGJ_PoleInit init;
    for (const Case& c : {Case{plain, 1, 0, 0, 0}, Case{onlyFive, 1, 3, 0, 2000}, Case{all, 0, 2, 1, 4000}}) {
        // A fresh parameter for each column keeps the values of the one before from passing as
        // defaults.
        CGJ_PoleParm parm;
        EXPECT_EQ(init.InitParm(floorId, database.get(), c.id, &parm, &computeData), 1) << c.x;
        EXPECT_EQ(parm.m_nData4, c.d4) << c.x;
        EXPECT_EQ(parm.m_nData5, c.d5) << c.x;
        EXPECT_EQ(parm.m_nData6, c.d6) << c.x;
        // The column is centred on its insertion point: at x = 2000 a 400 by 600 section spans
        // 1800 to 2200 and -300 to 300.
        expectBox(parm.m_calBound, c.x - 200, -300, c.x + 200, 300, "column outline");
    }
}

TEST_F(GJ_PoleInitTest, ColumnThatDoesNotOpenKeepsItsIntegersAndAnswers0)
{
    const AcDbObjectId column = builder->addColumn(component(201), {0, 0, 0}, 400, 400);
    CGJ_PoleParm parm;
    CGJ_PoleInit init;
    // Holding the column open for write makes the initialiser's own attempt to open it fail. The
    // integers still read as for a column without data, but the outline gets no vertices.
    ASSERT_NO_FATAL_FAILURE(whileOpenForWrite(column, [&] {
        EXPECT_EQ(init.InitParm(floorId, database.get(), column, &parm, &computeData), 0);
    }));
    EXPECT_EQ(parm.m_nData4, 1);
    EXPECT_EQ(parm.m_nData5, 0);
    EXPECT_EQ(parm.m_nData6, 0);
    EXPECT_EQ(parm.m_calBound.numVerts(), 0u);
}

TEST_F(GJ_PoleInitTest, WallTakesItsActualOutlineAndOthersAreRefused)
{
    const AcDbObjectId wall = builder->addWall(component(302), {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId column = builder->addColumn(component(201), {0, 0, 0}, 400, 400);
    CGJ_WallInit init;
    CGJ_WallParm parm;
    EXPECT_EQ(init.InitParm(floorId, database.get(), wall, &parm, &computeData), 1);
    // The wall's axis is y = 0 and its thickness 200, so the outline reaches 100 to either side.
    expectBox(parm.m_actualBound, 0, -100, 6000, 100, "wall outline");
    CGJ_WallParm notAWall;
    // Here the parameter class fits and the entity does not; the pole parameter below is the
    // reverse, a fitting class for this initialiser's sibling but not for a wall initialiser.
    EXPECT_EQ(init.InitParm(floorId, database.get(), column, &notAWall, &computeData), 0);
    CGJ_PoleParm pole;
    EXPECT_EQ(init.InitParm(floorId, database.get(), wall, &pole, &computeData), 0);
}

TEST_F(GJ_PoleInitTest, MasonryReinforcementOfItsClassAnswers1WithoutTheDrawing)
{
    CGJ_QTJJInit init;
    CGJ_QTJJParm parm;
    CGJ_WallParm other;
    // Database, object id and compute data are all empty, so the answer can rest on nothing but
    // the parameter's class.
    EXPECT_EQ(init.InitParm(floorId, nullptr, AcDbObjectId(), &parm, nullptr), 1);
    EXPECT_EQ(init.InitParm(floorId, nullptr, AcDbObjectId(), &other, nullptr), 0);
    EXPECT_EQ(init.InitParm(floorId, nullptr, AcDbObjectId(), nullptr, nullptr), 0);
}

TEST_F(GJ_PoleInitTest, DoorFrameWallFillsItsPiecesSizesAndPlacement)
{
    const AcDbObjectId wall = builder->addDoorFrameWall(component(317), {0, 0, 0}, {3000, 0, 0}, 200);
    // The hole is 1000 wide, 2100 high and starts 300 up. It sits in the middle of the 3000 long
    // wall, leaving (3000 - 1000) / 2 = 1000 for each pole.
    builder->setDoorFrameHole(wall, 1000, 2100, 300);
    edit<CKvAcMKQ>(wall, [](CKvAcMKQ& m) {
        m.SetDiBG(-3000);
        m.SetDingBG(0);
        m.SetJmDirc(1);
    });
    CGJ_MkqInit init;
    auto parm = std::make_unique<CGJ_MkqParm>();
    ASSERT_EQ(init.InitParm(floorId, database.get(), wall, parm.get(), &computeData), 1);
    EXPECT_EQ(parm->m_dBottomBG, -3000);
    expectBox(parm->m_leftPole, 0, -100, 1000, 100, "left pole");
    expectBox(parm->m_rightPole, 2000, -100, 3000, 100, "right pole");
    expectBox(parm->m_top, 1000, -100, 2000, 100, "top band");
    expectBox(parm->m_bottom, 1000, -100, 2000, 100, "bottom band");
    expectBox(parm->m_hole, 1000, -100, 2000, 100, "hole");
    // The face outline is held by pointer, so the test has to stop here if it is null, before the
    // next line dereferences it.
    ASSERT_NE(parm->m_pSpecialHole, nullptr);
    // This outline is drawn on the wall's face, not in plan: y is the height, from 300 to 300 +
    // 2100 = 2400.
    expectBox(*parm->m_pSpecialHole, 1000, 300, 2000, 2400, "hole on the face");
    EXPECT_EQ(parm->m_dWidth, 1000);
    EXPECT_EQ(parm->m_dHeight, 2100);
    EXPECT_TRUE(parm->m_vctX.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(parm->m_vctY.isEqualTo(AcGeVector3d::kYAxis));
    // The insertion point is the middle of the wall's axis, 3000 / 2 = 1500.
    EXPECT_EQ(parm->m_ptInsert, AcGePoint3d(1500, 0, 0));
    EXPECT_EQ(parm->m_nJmDirc, 1);

    // A second fill replaces the parameter's own copy of the face outline.
    ASSERT_EQ(init.InitParm(floorId, database.get(), wall, parm.get(), &computeData), 1);
    ASSERT_NE(parm->m_pSpecialHole, nullptr);
    const AcDbObjectId plainWall = builder->addWall(component(302), {0, 0, 0}, {3000, 0, 0}, 200);
    CGJ_MkqParm notDoorFrame;
    EXPECT_EQ(init.InitParm(floorId, database.get(), plainWall, &notDoorFrame, &computeData), 0);
    // A refused wall leaves the pointer null, so no face outline is made before the entity's class
    // is known to fit.
    EXPECT_EQ(notDoorFrame.m_pSpecialHole, nullptr);
}

TEST_F(GJ_PoleInitTest, OpeningReferencePointFollowsItsSection)
{
    const AcDbObjectId wall = builder->addWall(component(302), {0, 0, 0}, {6000, 0, 0}, 200);
    struct Case {
        const char* name;
        const wchar_t* vectorId;
        const wchar_t* length;
        int facing;
        double farDistance; // < 0: no section outline
        double x;
    };
    // The opening starts at 1000 and is 1000 wide, so its centre is 1500, and half the length of
    // 1200 is 600. Without an outline the point moves to 1500 + 600 = 2100. With a far distance of
    // 200 and facing 2 it moves to 1500 - (600 - 200) = 1100. Without a length only the far
    // distance counts, 1500 - 200 = 1300. The first case has both values and still stays at 1500,
    // because its code is below 10000000.
    const Case cases[] = {
        {"a section code below the drawn ones: the centre", L"9999999", L"1200", 2, 200, 1500},
        {"a drawn section facing along: moved along the axis", L"10000000", L"1200", 0, -1, 2100},
        {"facing 2: moved against the axis by half the length less the far distance", L"10000000", L"1200", 2, 200,
         1100},
        {"no length: only the far distance", L"10000000", L"", 1, 200, 1300},
    };
    CGJ_DwhInit init;
    for (const Case& c : cases) {
        const int comId = openingComponent(c.vectorId, c.length);
        if (c.farDistance >= 0) {
            // The box is symmetric about the origin, so its reach along x is the far distance in
            // either direction.
            auto section = polyline({{-c.farDistance, -50, 0}, {c.farDistance, -50, 0}, {c.farDistance, 50, 0},
                                     {-c.farDistance, 50, 0}},
                                    true);
            CreateEntityPubFun::SetSectionPolyLine(comId, section.get());
            // Noted before the assertions below, so that a failing case is still reset in
            // TearDown.
            sections.push_back(comId);
        }
        const AcDbObjectId opening =
            builder->addOpening(comId, tessarel::suite::OpeningKind::kDoor, wall, 1000, 1000, c.facing);
        CGJ_DwhParm parm;
        // The lower level has to be set before the call, since the raised level is worked out from
        // it.
        parm.m_dBGDown = -3000;
        ASSERT_EQ(init.InitParm(floorId, database.get(), opening, &parm, &computeData), 1) << c.name;
        EXPECT_NEAR(parm.m_ptRef.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(parm.m_ptRef.y, 0, 1e-6) << c.name;
        EXPECT_EQ(parm.m_dRaisedBG, -2100) << c.name;
    }
    CGJ_DwhParm parm;
    EXPECT_EQ(init.InitParm(floorId, database.get(), wall, &parm, &computeData), 0) << "a wall is no opening";
}

} // namespace
