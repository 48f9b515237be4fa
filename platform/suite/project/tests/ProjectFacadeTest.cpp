// What the module reads of the open project through the suite's classes.
#include <gtest/gtest.h>

#include "ProjectFolder.h"
#include "cad/AcCmColor.h"
#include "suite/base/CParms.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CAccessProject_FloorBGModeTable.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CAccessProject_LayerInfoTable.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CComsService.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjLayerParam.h"
#include "suite/project/ProjectDb.h"

using namespace tessarel::suite;

namespace {

// Opens a project around one floor with base elevation 3550 and height 3300. The beam spreads its
// attributes over four groups, with Width in two of them, so that lookups with and without a group
// give different answers. The column has vector attributes but nothing in the rebar groups. Tests
// reach the project through the process-wide current one, so TearDown has to close it.
class OpenProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectDb& db = createProject(m_dir.path());
        m_floor = db.addFloor({0, L"第2层", 2, 3300, 3550, 2, 1, L"F2.dwg"});
        m_beam = db.addComponent({0, 101, m_floor, L"KL1", L"框架梁 KL1"},
                                 {{L"", L"Width", L"300"},
                                  {L"", L"componenttype", L"131"},
                                  {L"GJ_ParmType", L"kj", L"A8@100/200(2)"},
                                  {L"GJ_ParmType", L"VectorID_Gj", L"10101"},
                                  {L"GJ_JSSZ_ParmType", L"gzzz", L"2"},
                                  {L"SL_ParmType", L"Width", L"250"}});
        m_column = db.addComponent({0, 201, m_floor, L"KZ1", L""},
                                   {{L"", L"VectorMode", L"1"}, {L"", L"VectorID", L"20101"}});
        // Added straight after the column, so its id is m_column + 1; the component list test
        // relies on that.
        db.addComponent({0, 101, m_floor, L"KL2", L""});
        // Same type but another floor id, which has no floor record. It must not appear when the
        // first floor is listed.
        db.addComponent({0, 101, m_floor + 1, L"KL3", L""});
    }
    void TearDown() override { closeProject(); }

    ProjectFolder m_dir;
    int m_floor = 0;
    int m_beam = 0;
    int m_column = 0;
};

} // namespace

TEST(CSLComponentManagerNoProject, AnswersNoneAndUnknown)
{
    // Another test may have left a project open, so the state is set here and not assumed.
    closeProject();
    CSLComponentManager* manager = CSLComponentManager::Instance();
    EXPECT_EQ(manager->GetCurComID(), -1);
    EXPECT_EQ(manager->GetCurFloorID(), -1);
    EXPECT_EQ(manager->GetComType(1), -1);
    EXPECT_EQ(manager->GetComName(1), L"");
    manager->SetCurComID(1); // ignored without a project
    EXPECT_EQ(manager->GetCurComID(), -1);
    // A failed lookup leaves the caller's text alone, which lets callers preset a default and
    // ignore the result.
    CString value = L"kept";
    EXPECT_FALSE(CComponentsContainer::GetComAttribute(1, L"Width", value));
    EXPECT_EQ(value, L"kept");
}

TEST_F(OpenProject, CurrentComponent_MinusOneUntilChosen)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    EXPECT_EQ(manager->GetCurComID(), -1);
    // The type is looked up through the current component, so without one it is -1 too.
    EXPECT_EQ(manager->GetCurComType(), -1);
    manager->SetCurComID(m_beam);
    manager->SetCurFloorID(m_floor);
    EXPECT_EQ(manager->GetCurComID(), m_beam);
    EXPECT_EQ(manager->GetCurComType(), 101);
    EXPECT_EQ(manager->GetCurFloorID(), m_floor);
}

TEST_F(OpenProject, ComponentQueries_KnownAndUnknownIds)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    EXPECT_EQ(manager->GetComType(m_column), 201);
    EXPECT_EQ(manager->GetComName(m_beam), L"KL1");
    EXPECT_EQ(manager->GetFloorId(m_beam), m_floor);
    EXPECT_EQ(manager->GetComType(9999), -1);
    EXPECT_EQ(manager->GetFloorId(9999), -1);
    // The form with an output reports failure by its result and leaves the variable alone, while
    // the form above returns -1. The marker -999 differs from both -1 and a real id.
    int floor = -999;
    EXPECT_FALSE(manager->GetFloorId(9999, floor));
    EXPECT_EQ(floor, -999);
    CString name = L"kept";
    EXPECT_FALSE(manager->GetComName(9999, name));
    EXPECT_EQ(name, L"kept");
}

TEST_F(OpenProject, GetComAttribute_OwnThenGroupsAndUntouchedWhenMissing)
{
    struct Case {
        const wchar_t* group; // null: the form without a group
        const wchar_t* name;
        BOOL found;
        const wchar_t* value;
    };
    // Without a group, Width gives the component's own 300 and not the 250 of SL_ParmType, while
    // gzzz is still found in the only group that has it. With a group there is no such fallback,
    // so Width under GJ_JSSZ_ParmType is missing. An empty group is not the same as none: it asks
    // for the component's own attributes only.
    const Case cases[] = {
        {nullptr, L"Width", TRUE, L"300"},
        {nullptr, L"gzzz", TRUE, L"2"},
        {nullptr, L"VectorID_Gj", TRUE, L"10101"},
        {nullptr, L"nosuch", FALSE, L"0.0"},
        {L"SL_ParmType", L"Width", TRUE, L"250"},
        {L"GJ_JSSZ_ParmType", L"gzzz", TRUE, L"2"},
        {L"GJ_JSSZ_ParmType", L"Width", FALSE, L"0.0"},
        {L"", L"componenttype", TRUE, L"131"},
    };
    for (const Case& c : cases) {
        // Stands for a default preset by the caller; it must survive a failed lookup.
        CString value = L"0.0";
        BOOL found = c.group ? CComponentsContainer::GetComAttribute(m_beam, c.group, c.name, value)
                             : CComponentsContainer::GetComAttribute(m_beam, c.name, value);
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    CString value = L"kept";
    EXPECT_FALSE(CComponentsContainer::GetComAttribute(9999, L"Width", value));
    EXPECT_EQ(value, L"kept");
}

// A name given as text and the same name as a string find the same attribute, up to the text's
// first null as the string reads it.
TEST_F(OpenProject, GetComAttribute_ByTextAsByString)
{
    // The length of 10 takes in the null and the tail, so the string really holds more than the
    // name. Without the length it would end at the null by itself.
    const CString withNull(L"Width\0tail", 10);
    const struct {
        const wchar_t* text;
        CString name;
    } cases[] = {{L"Width", CString(L"Width")}, {L"gzzz", CString(L"gzzz")}, {L"nosuch", CString(L"nosuch")},
                 {L"", CString()}, {L"Width", withNull}, {L"width", CString(L"width")}};
    // The unknown id checks that the two forms also agree when there is no component at all.
    for (int comId : {m_beam, 9999})
        for (const auto& c : cases) {
            CString byText = L"untouched", byString = L"untouched";
            const BOOL foundByText = CComponentsContainer::GetComAttribute(comId, c.text, byText);
            // Only agreement is asked for, not a certain answer. For the lower-case width this
            // means that both forms treat case alike, whichever way that is.
            EXPECT_EQ(foundByText, CComponentsContainer::GetComAttribute(comId, c.name, byString)) << c.text;
            EXPECT_EQ(byText, byString) << c.text;
        }
}

TEST_F(OpenProject, SetComAttribute_StoresTextUnchangedAndRefusesUnknownComponents)
{
    // Used as both name and value, so neither may be run as SQL or altered on the way.
    const CString hostile = L"x'); DROP TABLE component_attributes; -- \"; 名称";
    EXPECT_TRUE(CComponentsContainer::SetComAttribute(m_beam, hostile, hostile));
    // Replaces the 10101 that the fixture stored under the same group and name.
    EXPECT_TRUE(CComponentsContainer::SetComAttribute(m_beam, CComParmsSet_ParmName::GJ_ParmType,
                                                      L"VectorID_Gj", L"51302"));
    CString value;
    EXPECT_TRUE(CComponentsContainer::GetComAttribute(m_beam, hostile, value));
    EXPECT_EQ(value, hostile);
    EXPECT_TRUE(CComponentsContainer::GetComAttribute(m_beam, L"GJ_ParmType", L"VectorID_Gj", value));
    EXPECT_EQ(value, L"51302");
    // An attribute can't be stored for a component that doesn't exist, so no orphan rows arise
    // this way.
    EXPECT_FALSE(CComponentsContainer::SetComAttribute(9999, L"Width", L"1"));
}

TEST_F(OpenProject, VectorModeAndKind)
{
    // 7 is no stored mode, so a later 7 proves that the output wasn't written.
    int mode = 7;
    EXPECT_TRUE(CComponentsContainer::CheckVectorMode_Zhu(m_column, mode));
    EXPECT_EQ(mode, 1);
    mode = 7;
    // The beam has no VectorMode attribute, which is reported as a failure and not as mode 0.
    EXPECT_FALSE(CComponentsContainer::CheckVectorMode(m_beam, mode));
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(m_column), 20101);
    // The beam's VectorID_Gj is a different attribute and must not be taken for VectorID, so the
    // answer is 0.
    EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(m_beam), 0);
    // The type in the component's record is what counts here, not its componenttype attribute of
    // 131.
    EXPECT_EQ(CComponentsContainer::Get_GJComType(m_beam), 101);
    EXPECT_EQ(CComponentsContainer::Get_GJComType(9999), -1);
}

TEST_F(OpenProject, FloorFigures)
{
    CAccessProject_FloorTable table;
    int value = 0;
    EXPECT_TRUE(table.GetFloorLDMBG(m_floor, value));
    EXPECT_EQ(value, 3550);
    EXPECT_TRUE(table.GetFloorCg(m_floor, value));
    EXPECT_EQ(value, 3300);
    EXPECT_TRUE(table.GetFloorShowID(m_floor, value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(table.GetFloorCS(m_floor, value));
    EXPECT_EQ(value, 1);
    CString text;
    EXPECT_TRUE(table.GetFloorLCMC(m_floor, text));
    EXPECT_EQ(text, L"第2层");
    EXPECT_TRUE(table.GetFloorDwgName(m_floor, text));
    EXPECT_EQ(text, L"F2.dwg");
    // Set anew because the calls above left a real figure in it.
    value = -5;
    EXPECT_FALSE(table.GetFloorCg(9999, value));
    EXPECT_EQ(value, -5);

    // CProjectFloorOpr gives the same elevation as the table does, but as a double.
    double mm = 0;
    EXPECT_TRUE(CProjectFloorOpr::GetFloorLDMBG(m_floor, mm));
    EXPECT_DOUBLE_EQ(mm, 3550);
    EXPECT_DOUBLE_EQ(CProjectFloorOpr::GetFloorLDMBG(m_floor), 3550);
    EXPECT_TRUE(CProjectFloorOpr::GetFloorTopBg(m_floor, mm));
    // Base elevation plus storey height: 3550 + 3300 = 6850.
    EXPECT_DOUBLE_EQ(mm, 6850);
    // A floor of three equal storeys tops out at the last of them.
    const int group = currentProject()->addFloor({0, L"第3~5层", 3, 3000, 6850, 3, 3, L"F3.dwg"});
    EXPECT_TRUE(CProjectFloorOpr::GetFloorTopBg(group, mm));
    // The storey height counts once for each storey: 6850 + 3 * 3000 = 15850.
    EXPECT_DOUBLE_EQ(mm, 15850);
    EXPECT_TRUE(CProjectFloorOpr::GetFloorCg(m_floor, text));
    // The text form carries three decimals although the stored height is a whole number.
    EXPECT_EQ(text, L"3300.000");
    EXPECT_FALSE(CProjectFloorOpr::GetFloorLDMBG(9999, mm));
}

TEST_F(OpenProject, ComponentsTable_ListsAndCopies)
{
    CAccessProject_ComponentsTable table;
    CString remark;
    EXPECT_TRUE(table.GetComponentBz(m_beam, remark));
    EXPECT_EQ(remark, L"框架梁 KL1");

    CString list;
    EXPECT_TRUE(table.GetComsListData(m_floor, 101, list));
    // Each entry is the name, a backslash and the id, closed by a semicolon, the last one
    // included. KL3 is missing because it is on another floor, and the column because its type is
    // 201.
    EXPECT_EQ(list, CString(L"KL1\\") + CString(std::to_wstring(m_beam).c_str()) + L";KL2\\" +
                        CString(std::to_wstring(m_column + 1).c_str()) + L";");

    AcArray<int> types;
    types.append(201);
    AcArray<int> ids;
    // This query takes types but no floor, and gives back ids alone.
    EXPECT_TRUE(table.GetComIDArr_ComTypeArr(types, ids));
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], m_column);

    // Attributes are copied along with the record, so the copy has its own Width of 300 under a
    // new id.
    int copy = table.CopyRow(m_beam, 101, m_floor, L"KL1a");
    CString width;
    EXPECT_TRUE(CComponentsContainer::GetComAttribute(copy, L"Width", width));
    EXPECT_EQ(width, L"300");
    EXPECT_EQ(table.CopyRow(9999, 101, m_floor, L"none"), -1);
}

TEST_F(OpenProject, LayersAndRebarParameters)
{
    // The record holds the type, layer name, colour 3, control mode 2, linetype and the separate
    // 3D colour 5.
    currentProject()->setLayerInfo({101, L"KV_梁钢筋", 3, 2, L"DASHED", 5});
    SLPubCls::GjLayerParam_T record;
    // Preset to values other than the stored ones, so the checks below prove that colour and
    // linetype were overwritten.
    record.layer.color.setColorIndex(7);
    record.layer.linetype = L"CONTINUOUS";
    EXPECT_TRUE(CComsService::GetGjLayerParamByComId(m_beam, record, -1000));
    EXPECT_EQ(record.layerName, L"KV_梁钢筋");
    EXPECT_EQ(record.layer.color.colorIndex(), 3);
    EXPECT_EQ(record.layer.linetype, L"DASHED");

    SLPubCls::GjLayerParam_T untouched;
    untouched.layerName = L"0";
    // Type 1105 has no layer record, so the call fails and the caller's layer name stays.
    EXPECT_FALSE(CComsService::GetGjLayerParamByComType(1105, untouched, -1000));
    EXPECT_EQ(untouched.layerName, L"0");
    EXPECT_FALSE(CComsService::GetCurGjLayerParam(untouched, -1000)); // no current component

    CAccessProject_LayerInfoTable layers;
    CString layer, linetype;
    int color = 0, controlMode = 0, color3d = 0;
    EXPECT_TRUE(layers.GetLayerInfo(101, layer, color, controlMode, linetype, color3d, -1000));
    EXPECT_EQ(controlMode, 2);
    AcCmColor color3;
    EXPECT_TRUE(layers.Get3DColor(101, color3));
    // The 3D colour is separate from the layer's ordinary colour, which is 3.
    EXPECT_EQ(color3.colorIndex(), 5);

    CParms parms;
    EXPECT_TRUE(CComsService::GetGJAttParm(m_beam, parms));
    // Only the GJ_ParmType group is read. gzzz is left out because it is stored under
    // GJ_JSSZ_ParmType, and the order is that in which the fixture lists the attributes.
    ASSERT_EQ(parms.GetCount(), 2);
    EXPECT_EQ(parms.GetAt(0).GetParmName(), L"kj");
    EXPECT_EQ(parms.GetValue(L"VectorID_Gj"), L"10101");
}

TEST_F(OpenProject, FloorElevationMode)
{
    currentProject()->setFloorBgMode(m_floor, 101, 1);
    CAccessProject_FloorBGModeTable table;
    EXPECT_EQ(table.GetFloor_ComTypeBGMode(m_floor, 101), 1);
    // The mode is kept for each pair of floor and type, so setting it for 101 says nothing about
    // 201, and -1 means none was set.
    EXPECT_EQ(table.GetFloor_ComTypeBGMode(m_floor, 201), -1);
}

TEST(CComponentsContainerCalculable, QuantityAndRebarSidesFromOneTable)
{
    struct Case {
        int type;
        BOOL quantity;
        BOOL rebar;
    };
    // The two answers are independent: 101 has both sides, 109 only rebar, 601 only quantity.
    // Numbers that are no known type, such as 0, -1 and 5000, have neither.
    const Case cases[] = {
        {101, TRUE, TRUE},  {109, FALSE, TRUE}, {201, TRUE, TRUE},  {312, FALSE, TRUE},
        {401, TRUE, TRUE},  {503, TRUE, TRUE},  {601, TRUE, FALSE}, {705, TRUE, FALSE},
        {1015, FALSE, TRUE}, {1103, FALSE, TRUE}, {0, FALSE, FALSE}, {-1, FALSE, FALSE},
        {5000, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CComponentsContainer::CheckComType_CanCalInSL(c.type), c.quantity) << c.type;
        EXPECT_EQ(CComponentsContainer::CheckComType_CanCalInGJ(c.type), c.rebar) << c.type;
    }
}

TEST(CComponentsContainerCalculable, OnlyFoundationKindsDoNotShowUpTheFloor)
{
    // Types 104 and 107 in the next list lie between these numbers, so the answer can't be drawn
    // from a range or from the hundreds digit.
    for (int type : {101, 102, 111, 201, 301, 312, 401, 1015})
        EXPECT_TRUE(CComponentsContainer::CheckComType_ShowUpFloor(type)) << type;
    for (int type : {104, 107, 501, 503, 507, 511})
        EXPECT_FALSE(CComponentsContainer::CheckComType_ShowUpFloor(type)) << type;
}
