// The parameter data sets of components, built over the project's stored tables.
#include <gtest/gtest.h>

#include <memory>

#include "ProjectFolder.h"
#include "suite/base/CParms.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CAccessProject_CustomizeSteelDiagramTable.h"
#include "suite/project/CComsService.h"
#include "suite/project/CProjectGdtz.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"

using namespace tessarel::suite;
using Info = CSysComParamsSetTable::CFieldInfo;

namespace {

// The row of a parameter, 0 when the set has none.
int rowOf(const NDataModelDataSet& set, const wchar_t* name)
{
    // Rows count from 1, which leaves 0 free to mean not found.
    for (int row = 1; row <= set.GetRowCount(); ++row)
        if (set.GetAsString(Info::parmname, row) == name)
            return row;
    return 0;
}

// Sets up three components that differ in what is stored for them: a beam whose type has default
// parameters and which has attributes of its own, a column with vector parameters but no defaults
// for its type, and a foundation beam with a single elevation attribute.
class ComponentParms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectDb& db = createProject(m_dir.path());
        int floor = db.addFloor({0, L"首层", 1, 3000, 0, 1, 1, L"F1.dwg"});
        // Defaults belong to the type, not to a component. The boolean becomes the Hide column as
        // 0 or 1, and the last text becomes InputMode.
        db.addDefaultParm(101, {L"jm", L"截面", L"300*600", false, L"1"});
        db.addDefaultParm(101, {L"kj", L"箍筋", L"A8@200(2)", false, L"1"});
        db.addDefaultParm(101, {L"qtgj", L"其它钢筋", L"", true, L"4"});
        m_beam = db.addComponent({0, 101, floor, L"KL1", L""},
                                 {{L"", L"VectorID", L"10101"},
                                  {L"GJ_ParmType", L"kj", L"A10@100(4)"},
                                  {L"SL_ParmType", L"dbg", L"3600"},
                                  {L"SL_ParmType", L"dibg", L"$cg"}});
        m_column = db.addComponent({0, 201, floor, L"KZ1", L""});
        db.setVectorParm(m_column, {L"B", L"500", 2});
        db.setVectorParm(m_column, {L"H", L"600", 2});
        m_foundationBeam = db.addComponent({0, 104, floor, L"JL1", L""},
                                           {{L"SL_ParmType", L"jdbg", L"-1500"}});
    }
    void TearDown() override { closeProject(); }

    ProjectFolder m_dir;
    int m_beam = 0;
    int m_column = 0;
    int m_foundationBeam = 0;
};

} // namespace

TEST_F(ComponentParms, DefaultSet_ValuedFromAttributesWithHiddenRowsKept)
{
    // The caller owns the returned set, here and in the tests below, so each raw pointer goes into
    // a unique_ptr.
    std::unique_ptr<NDataModelDataSet> set(CComsService::GetDefaultParmDataSet(m_beam));
    ASSERT_TRUE(set);
    ASSERT_EQ(set->GetRowCount(), 3);
    EXPECT_EQ(set->GetAsString(Info::parmname, 1), L"jm");
    EXPECT_EQ(set->GetAsString(Info::parmvalue, 1), L"300*600"); // the type's default
    EXPECT_EQ(set->GetAsString(Info::parmdisplayname, 1), L"截面");
    EXPECT_EQ(set->GetAsString(Info::parmvalue, 2), L"A10@100(4)"); // the component's own
    EXPECT_EQ(set->GetAsString(Info::Hide, 2), L"0");
    EXPECT_EQ(set->GetAsString(Info::Hide, 3), L"1");
    EXPECT_EQ(set->GetAsString(Info::InputMode, 3), L"4");

    // The set comes with its hidden rows, and it is up to the caller to filter them. After
    // DoFilter the row count covers just the matching rows: qtgj drops out and 3 becomes 2.
    set->SetFilter(Info::Hide, L"=", L"0");
    set->DoFilter();
    EXPECT_EQ(set->GetRowCount(), 2);

    EXPECT_FALSE(CComsService::GetDefaultParmDataSet(m_column)); // its type has no defaults
    EXPECT_FALSE(CComsService::GetDefaultParmDataSet(9999));
}

TEST_F(ComponentParms, ComParmSet_HoldsDefaultsThenOtherAttributesAndStoresBackIntoTheirGroups)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    NDataModelDataSet* raw = nullptr;
    ASSERT_TRUE(manager->GetComParmDataSet(m_beam, raw));
    std::unique_ptr<NDataModelDataSet> set(raw);
    // The kj attribute fills the default's row instead of adding one, otherwise there would be 7
    // rows.
    EXPECT_EQ(set->GetRowCount(), 3 + 3); // jm kj qtgj, then VectorID dbg dibg
    EXPECT_EQ(set->GetAsString(L"parmtype", rowOf(*set, L"kj")), L"GJ_ParmType");
    EXPECT_EQ(set->GetAsString(Info::parmvalue, rowOf(*set, L"VectorID")), L"10101");
    EXPECT_EQ(set->GetAsString(L"parmtype", rowOf(*set, L"dbg")), L"SL_ParmType");

    // One edit for each origin a row can have: a default with a stored attribute, a default
    // without one, and an attribute without a default.
    set->SetAsString(Info::parmvalue, rowOf(*set, L"kj"), L"A8@100/200(2)");
    set->SetAsString(Info::parmvalue, rowOf(*set, L"jm"), L"250*500");
    set->SetAsString(Info::parmvalue, rowOf(*set, L"VectorID"), L"10102");
    ASSERT_TRUE(manager->SetComParmDataSet(m_beam, set.get()));

    ProjectDb& db = *currentProject();
    EXPECT_EQ(db.attribute(m_beam, L"GJ_ParmType", L"kj"), L"A8@100/200(2)");
    EXPECT_EQ(db.attribute(m_beam, L"", L"jm"), L"250*500"); // a default without attribute
    EXPECT_EQ(db.attribute(m_beam, L"", L"VectorID"), L"10102");
    // The new value must go back to the group it came from. A second kj in the empty group would
    // win over the real one in lookups that name no group.
    EXPECT_FALSE(db.attribute(m_beam, L"", L"kj"));
}

TEST_F(ComponentParms, UnknownComponentOrNullSet_AnswerFalseAndLeaveTheOutputAlone)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    // A marker address that is compared but never dereferenced; it shows that a failing call
    // leaves the caller's pointer as it was.
    NDataModelDataSet* kept = reinterpret_cast<NDataModelDataSet*>(this);
    EXPECT_FALSE(manager->GetComParmDataSet(9999, kept));
    EXPECT_EQ(kept, reinterpret_cast<NDataModelDataSet*>(this));
    EXPECT_FALSE(manager->SetComParmDataSet(m_beam, nullptr));
    CProject_VectorParmsTable* table = nullptr;
    EXPECT_FALSE(manager->GetVectorParmDataSet(9999, table));
    EXPECT_EQ(table, nullptr);
    // The beam's id was valid up to here, so the next failure comes from having no open project.
    // TearDown closes once more, which means closeProject() has to accept that nothing is open.
    closeProject();
    EXPECT_FALSE(manager->GetComParmDataSet(m_beam, kept));
}

TEST_F(ComponentParms, VectorParmTable_ReadAndStoredBack)
{
    CProject_VectorParmsTable* raw = nullptr;
    ASSERT_TRUE(CAccessProject_ComponentsTable().GetVectorParmDataSet(m_column, raw));
    std::unique_ptr<CProject_VectorParmsTable> table(raw);
    using V = CProject_VectorParmsTable::CFieldInfo;
    ASSERT_EQ(table->GetRowCount(), 2);
    EXPECT_EQ(table->GetAsString(V::parmname, 1), L"B");
    EXPECT_EQ(table->GetAsInteger(V::datatype, 2), 2);
    std::unique_ptr<NDataModelDataSet> copy(table->Clone());
    // A clone made through the base interface must keep the derived type, or the cast would give
    // null.
    EXPECT_TRUE(dynamic_cast<CProject_VectorParmsTable*>(copy.get()));

    // Row 2 is H, stored as 600 by the fixture; the new value is read from the project afterwards,
    // not from the table.
    table->SetAsString(V::parmvalue, 2, L"700");
    ASSERT_TRUE(CSLComponentManager::Instance()->SetVectorParmDataSet(m_column, table.get()));
    EXPECT_EQ(currentProject()->vectorParm(m_column, L"H"), L"700");
}

TEST_F(ComponentParms, ElevationSetting_TopAndBottomOfTheComponent)
{
    struct Case {
        int comId;
        int found;
        int mode;
        const wchar_t* first;
        const wchar_t* second;
    };
    // The beam has dbg and dibg, giving mode 3 with the top first and the bottom second. The
    // foundation beam has only jdbg, giving mode 1 with the second output left alone. With no
    // elevation stored, neither the mode nor the two values are written. Texts come back
    // unevaluated, so $cg stays $cg.
    const Case cases[] = {
        {m_beam, 1, 3, L"3600", L"$cg"},
        {m_foundationBeam, 1, 1, L"-1500", L"kept"},
        {m_column, 0, -7, L"kept", L"kept"},
        {9999, 0, -7, L"kept", L"kept"},
    };
    for (const Case& c : cases) {
        int mode = -7;
        CParm first(L"", L"kept"), second(L"", L"kept");
        EXPECT_EQ(CProjectGdtz::GetBg(c.comId, mode, first, second), c.found) << c.comId;
        EXPECT_EQ(mode, c.mode) << c.comId;
        EXPECT_EQ(first.GetParmValue(), c.first) << c.comId;
        EXPECT_EQ(second.GetParmValue(), c.second) << c.comId;
    }
}

TEST(CAccessProject_CustomizeSteelDiagramTable, SteelParamDataSet_EmptyWithTheSegmentFields)
{
    std::unique_ptr<NDataModelDataSet> set(
        CAccessProject_CustomizeSteelDiagramTable().GetSteelParamDataSet());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetRowCount(), 0);
    // The set starts without rows, so one has to be inserted before a value can be set; the
    // returned number addresses it.
    int row = set->InsertRow(0);
    // A result of 1 shows that the empty set already has this column.
    EXPECT_EQ(set->SetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::parmName, row, L"L01"), 1);
    EXPECT_EQ(set->SetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::ParmValue, row, L"350"), 1);
}
