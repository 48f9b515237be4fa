// What the calculation reads of the project: components' default elevations, storey-height
// expressions, the project's ground levels and a component's graphic parameters.
#include <gtest/gtest.h>

#include "ProjectFolder.h"
#include "suite/base/CParms.h"
#include "suite/project/CAccessProject_ProjectInfoTable.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/ComponentBGDefault.h"
#include "suite/project/CreateEntityPubFun.h"
#include "suite/project/ProjectDb.h"

using namespace tessarel::suite;

namespace {

// Gives each test a new project with one storey 3300 high at base elevation 0, so a storey top of
// 3300 stands behind the expected figures. The project is opened as the process-wide current one,
// which is how the calls under test find it without being handed db.
class CalcProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &createProject(dir.path());
        floor = db->addFloor({0, L"首层", 1, 3300, 0, 1, 1, L"F1.dwg"});
    }
    void TearDown() override { closeProject(); }
    // The record's id of 0 is a placeholder; the id to use is the one addComponent returns. Each
    // call adds another component to the same project.
    int component(const std::vector<AttributeRecord>& attributes, int type = 201)
    {
        return db->addComponent({0, type, floor, L"C", L""}, attributes);
    }

    ProjectFolder dir;
    ProjectDb* db = nullptr;
    int floor = 0;
};

TEST_F(CalcProject, ComponentBGDefault_ByTheAttributesGiven)
{
    struct Case {
        const char* name;
        int type;
        std::vector<AttributeRecord> attributes;
        // 1 means the bottom is given and the top is bottom plus height, 2 means the top leads and
        // the bottom is top less height, 3 means both ends are set by themselves.
        int mode;
        double bottom, top, height;
    };
    // With dbg 2800 and section 300*600 the height is 600 and the bottom 2800 - 600 = 2200. With
    // cg-300 the top is 3300 - 300 = 3000, and hd 100 puts the bottom at 2900. A section gives a
    // height for type 101 but not for 201, where 500*500 leaves the height at 0 and the component
    // spans 0 to 3300.
    const std::vector<Case> cases = {
        {"both given", 201, {{L"", L"dibg", L"100"}, {L"", L"dbg", L"2800"}, {L"", L"hd", L"200"}}, 3, 100, 2800, 200},
        {"top given", 101, {{L"", L"dbg", L"2800"}, {L"", L"jm", L"300*600"}}, 2, 2200, 2800, 600},
        {"bottom given", 201, {{L"", L"dibg", L"-50"}, {L"", L"hd", L"120"}}, 1, -50, 70, 120},
        {"storey expression", 201, {{L"", L"dbg", L"cg-300"}, {L"", L"hd", L"100"}}, 2, 2900, 3000, 100},
        {"a height hangs from the storey top", 201, {{L"", L"hd", L"120"}}, 2, 3180, 3300, 120},
        {"a beam section's height hangs too", 101, {{L"", L"jm", L"300*600"}}, 2, 2700, 3300, 600},
        {"a slab's thickness hangs too", 401, {{L"", L"bh", L"120"}}, 2, 3180, 3300, 120},
        {"a column's plan section fills the storey", 201, {{L"", L"jm", L"500*500"}}, 3, 0, 3300, 0},
        {"nothing fills the storey", 201, {}, 3, 0, 3300, 0},
        {"a host symbol gives nothing", 201, {{L"", L"dbg", L"$qdkdbg"}}, 3, 0, 3300, 0},
    };
    for (const Case& c : cases) {
        // A new result for each case keeps the figures of the case before from passing as this
        // one's.
        ComponentBGDefault d;
        ASSERT_TRUE(GetComponentBGDefault(component(c.attributes, c.type), d)) << c.name;
        EXPECT_EQ(d.mode, c.mode) << c.name;
        EXPECT_DOUBLE_EQ(d.bottom, c.bottom) << c.name;
        EXPECT_DOUBLE_EQ(d.top, c.top) << c.name;
        EXPECT_DOUBLE_EQ(d.height, c.height) << c.name;
    }
    ComponentBGDefault unknown;
    EXPECT_FALSE(GetComponentBGDefault(9999, unknown));
}

TEST_F(CalcProject, ComponentBGDefault_KeepsTheElevationParameters)
{
    ComponentBGDefault d;
    ASSERT_TRUE(GetComponentBGDefault(
        component({{L"", L"jdbg", L"$qzbwdingbg"}, {L"", L"scdibg", L"$sjswdp"}, {L"", L"other", L"1"}}), d));
    // The two elevation texts are kept as written, host symbols included, while the attribute
    // named other is left out of the count.
    EXPECT_EQ(d.parms.GetCount(), 2);
    EXPECT_EQ(d.parms.GetValue(L"jdbg"), CString(L"$qzbwdingbg"));
    EXPECT_EQ(d.parms.GetValue(L"scdibg"), CString(L"$sjswdp"));
}

TEST(StoreyExpression, AcceptsArithmeticInTheStoreyHeight)
{
    EXPECT_TRUE(CComponentsContainer::IsCgExp(L"cg"));
    EXPECT_TRUE(CComponentsContainer::IsCgExp(L"cg - 100"));
    EXPECT_FALSE(CComponentsContainer::IsCgExp(L"2800"));
    // An operator with nothing after it makes the expression incomplete.
    EXPECT_FALSE(CComponentsContainer::IsCgExp(L"cg-"));
    EXPECT_FALSE(CComponentsContainer::IsCgExp(L"$qdkdbg"));
    // Division comes before addition: 3000 / 2 + 50 = 1550.
    EXPECT_DOUBLE_EQ(CComponentsContainer::CalCgExp(L"cg/2+50", 3000), 1550);
    EXPECT_DOUBLE_EQ(CComponentsContainer::CalCgExp(L"-cg", 3000), -3000);
    // Text that is no expression gives 0, which a valid expression can give too, so the result
    // alone doesn't tell them apart; IsCgExp does.
    EXPECT_DOUBLE_EQ(CComponentsContainer::CalCgExp(L"abc", 3000), 0);
}

TEST_F(CalcProject, ProjectInfo_GroundLevels)
{
    const CAccessProject_ProjectInfoTable info;
    // Both outputs start with marker values, which show that a failed read writes nothing.
    CString outdoor = L"untouched";
    double natural = 7;
    EXPECT_FALSE(info.GetProjectSWSJDPBG(outdoor));
    EXPECT_FALSE(info.GetProjectZRDPG(natural));
    EXPECT_EQ(outdoor, CString(L"untouched"));
    EXPECT_EQ(natural, 7);
    db->setProjectInfo(CAccessProject_ProjectInfoTable::kSWSJDPBG, L"-0.45");
    db->setProjectInfo(CAccessProject_ProjectInfoTable::kZRDPG, L"-0.6");
    EXPECT_TRUE(info.GetProjectSWSJDPBG(outdoor));
    // Both levels are stored as text; this getter converts its one to a number, while the other
    // hands the text over.
    EXPECT_TRUE(info.GetProjectZRDPG(natural));
    EXPECT_EQ(outdoor, CString(L"-0.45"));
    EXPECT_DOUBLE_EQ(natural, -0.6);
}

TEST_F(CalcProject, GraphInfo_GivesTheSectionParameters)
{
    const int comId = component({});
    db->setVectorParm(comId, {L"hs", L"150", 0});
    db->setVectorParm(comId, {L"bs", L"300", 0});
    CParms parms;
    EXPECT_EQ(CreateEntityPubFun::GetGraphInfo(comId, parms), 1);
    EXPECT_DOUBLE_EQ(parms.GetValueAsDouble(L"hs"), 150);
    EXPECT_DOUBLE_EQ(parms.GetValueAsDouble(L"bs"), 300);
    CParms none;
    EXPECT_EQ(CreateEntityPubFun::GetGraphInfo(9999, none), 0);
    EXPECT_EQ(none.GetCount(), 0);
}

} // namespace
