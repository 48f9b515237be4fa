// What the schedules rely on of the project: the schema upgrade, parameter rows with their
// invalid-value messages, transactions, lookups by name and type, new components and section
// switches, resolved values and the floor set.
#include <gtest/gtest.h>

#include <memory>

#include <sqlite3.h>

#include "ProjectFolder.h"
#include "mfc/Arrays.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CGJ_UIControl.h"
#include "suite/project/CProjectConnectTransaction.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ComponentTemplates.h"
#include "suite/project/ProjectDb.h"

using namespace tessarel::suite;
using Info = CSysComParamsSetTable::CFieldInfo;

namespace {

// A gtest ASSERT needs a function returning void. On failure it leaves only exec, and the caller
// carries on with its next step.
void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// A project as the first schema version wrote it.
void writeVersion1Project(const std::filesystem::path& folder)
{
    // ProjectFolder only picks a path and leaves the folder missing, and SQLite creates a file but
    // not its directory.
    std::filesystem::create_directories(folder);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "project.db").c_str(), &db), SQLITE_OK);
    // component_attributes has no column for an invalid-value message here. The upgrade has to
    // make room for one, which the test proves by storing a message on the old attribute.
    exec(db, R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE project_info (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE floors (id INTEGER PRIMARY KEY, name TEXT NOT NULL, ord INTEGER NOT NULL,
    storey_height INTEGER NOT NULL, base_elevation INTEGER NOT NULL, show_id INTEGER NOT NULL,
    storey_count INTEGER NOT NULL, drawing TEXT NOT NULL);
CREATE TABLE components (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, floor_id INTEGER NOT NULL,
    name TEXT NOT NULL, remark TEXT NOT NULL);
CREATE TABLE component_attributes (
    component_id INTEGER NOT NULL REFERENCES components(id) ON DELETE CASCADE,
    grp TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (component_id, grp, name));
CREATE TABLE vector_parms (component_id INTEGER NOT NULL REFERENCES components(id) ON DELETE CASCADE,
    name TEXT NOT NULL, value TEXT NOT NULL, data_type INTEGER NOT NULL, PRIMARY KEY (component_id, name));
CREATE TABLE default_parms (component_type INTEGER NOT NULL, ord INTEGER NOT NULL, name TEXT NOT NULL,
    caption TEXT NOT NULL, value TEXT NOT NULL, hide INTEGER NOT NULL, input_mode TEXT NOT NULL,
    PRIMARY KEY (component_type, name));
CREATE TABLE layer_info (component_type INTEGER PRIMARY KEY, layer TEXT NOT NULL, color INTEGER NOT NULL,
    control_mode INTEGER NOT NULL, linetype TEXT NOT NULL, color3d INTEGER NOT NULL);
CREATE TABLE floor_bg_mode (floor_id INTEGER NOT NULL, component_type INTEGER NOT NULL, mode INTEGER NOT NULL,
    PRIMARY KEY (floor_id, component_type));
INSERT INTO meta VALUES ('schema_version', '1');
INSERT INTO floors VALUES (1, 'F1', 1, 3000, 0, 1, 1, 'F1.dwg');
INSERT INTO components VALUES (101, 201, 1, 'KZ1', '');
INSERT INTO component_attributes VALUES (101, '', 'kjzh', '4*4');
)sql");
    sqlite3_close(db);
}

// Gives each test a fresh current project with one floor and the system default parameters. The
// singletons under test reach the project as the current one, so a test must not run without this
// setup.
class ScheduleServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectDb& db = createProject(m_dir.path());
        m_floor = db.addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
        // New components draw on these rows; InsertGJ would otherwise have no type defaults to
        // give them.
        addSystemDefaultParms(db);
    }
    // Runs before m_dir is destroyed, so the project is closed by the time its folder is removed.
    void TearDown() override { closeProject(); }

    // What another connection reads of the file.
    int committedComponents() const
    {
        // A separate connection sees only committed rows, which tells a pending transaction from a
        // finished one. The project's own connection would see its uncommitted rows too.
        sqlite3* db = nullptr;
        sqlite3_open_v2((m_dir.path() / "project.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM components", -1, &st, nullptr);
        // A failed read gives -1, so it cannot be mistaken for the count of 0 that the transaction
        // test expects.
        const int count = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return count;
    }

    ProjectFolder m_dir;
    int m_floor = 0;
};

} // namespace

// The first block opens the old file, checks that its data survived and writes in the new form;
// the second open shows that the upgraded file can be read again.
TEST(ProjectSchema, Version1Project_IsUpgradedOnOpenKeepingItsData)
{
    ProjectFolder dir;
    writeVersion1Project(dir.path());
    {
        auto db = ProjectDb::open(dir.path());
        EXPECT_EQ(db->schemaVersion(), ProjectDb::kSchemaVersion);
        EXPECT_EQ(db->attribute(101, L"", L"kjzh"), L"4*4");
        EXPECT_EQ(db->findComponentByName(L"KZ1", 201, 1), 101);
        // Stores the message through the column the old table lacked, with the value itself
        // unchanged.
        db->setAttributeRows(101, {{L"", L"kjzh", L"4*4", L"复合箍"}});
    }
    auto reopened = ProjectDb::open(dir.path());
    EXPECT_EQ(reopened->allAttributes(101).at(0).invalidMsg, L"复合箍");
}

// Follows a message from the parameter set into the database, across a reopen and through a later
// write of the value alone.
TEST_F(ScheduleServices, ParameterRows_KeepTheirInvalidMessage)
{
    int comId = -1;
    ASSERT_TRUE(CGJ_UIControl::Instance()->InsertGJ(201, m_floor, L"KZ1", 1, comId));
    CSLComponentManager* manager = CSLComponentManager::Instance();
    NDataModelDataSet* raw = nullptr;
    ASSERT_TRUE(manager->GetComParmDataSet(comId, raw));
    // GetComParmDataSet hands over a set that the caller must delete, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<NDataModelDataSet> set(raw);
    int row = 0;
    // Rows count from 1, which leaves 0 free to mean that the parameter was not found.
    for (int r = 1; r <= set->GetRowCount(); ++r)
        if (set->GetAsString(Info::parmname, r) == L"kjzh")
            row = r;
    ASSERT_GT(row, 0);
    // Changes only the set in memory; SetComParmDataSet below stores it.
    set->SetAsString(Info::InvalidMsg, row, L"复合箍");
    ASSERT_TRUE(manager->SetComParmDataSet(comId, set.get()));
    closeProject();
    openProject(m_dir.path());
    ASSERT_TRUE(manager->GetComParmDataSet(comId, raw));
    set.reset(raw);
    // Uses the row number found before the reopen, so the order of the parameters has to survive
    // it as well.
    EXPECT_EQ(set->GetAsString(Info::InvalidMsg, row), L"复合箍");
    // A value written alone keeps the message.
    currentProject()->setAttribute(comId, L"", L"kjzh", L"5*5");
    // The single write must update the existing row; an added one would make the count differ from
    // the set's.
    EXPECT_EQ(currentProject()->allAttributes(comId).size(), set->GetRowCount());
    for (const auto& attribute : currentProject()->allAttributes(comId)) {
        if (attribute.name == L"kjzh") {
            EXPECT_EQ(attribute.invalidMsg, L"复合箍");
        }
    }
}

// Both additions belong to the outer transaction. The outside count stays 0 after the inner scope
// ends and becomes 2 only when the outer object is destroyed.
TEST_F(ScheduleServices, Transaction_CommitsAtTheOutermostEnd)
{
    ProjectDb& db = *currentProject();
    {
        CProjectConnectTransaction outer;
        db.addComponent({0, 201, m_floor, L"KZ1", L""});
        {
            CProjectConnectTransaction inner; // does nothing
            db.addComponent({0, 201, m_floor, L"KZ2", L""});
        }
        EXPECT_EQ(committedComponents(), 0); // the inner end committed nothing
    }
    EXPECT_EQ(committedComponents(), 2);
    closeProject();
    // Takes the project returned by openProject, because db still refers to the one just closed.
    EXPECT_EQ(openProject(m_dir.path()).components().size(), 2u);
}

TEST_F(ScheduleServices, FindComponentByName_PresetIdFirstThenTheLowest)
{
    ProjectDb& db = *currentProject();
    const int first = db.addComponent({0, 201, m_floor, L"KZ1", L""});
    const int second = db.addComponent({0, 201, m_floor, L"KZ1", L""});
    // Same name and floor but another type, so it must not be found by the searches for type 201.
    db.addComponent({0, 202, m_floor, L"KZ1", L""});
    CAccessProject_ComponentsTable table;
    // The id is both input and output. Preset to a component that matches, it is kept, even though
    // a lower id matches too.
    int id = second;
    EXPECT_TRUE(table.FindComponent_ComName(L"KZ1", 201, id, m_floor));
    EXPECT_EQ(id, second);
    // No component has this id, so the search falls back to the lowest match.
    id = -5;
    EXPECT_TRUE(table.FindComponent_ComName(L"KZ1", 201, id, m_floor));
    EXPECT_EQ(id, first);
    id = -5;
    EXPECT_FALSE(table.FindComponent_ComName(L"KZ1", 203, id, m_floor));
    EXPECT_FALSE(table.FindComponent_ComName(L"KZ1", 201, id, m_floor + 1));
    // A search without a match leaves the caller's id as it was.
    EXPECT_EQ(id, -5);

    CUIntArray types, ids;
    types.Add(202);
    types.Add(201);
    EXPECT_TRUE(table.GetComIDArr_ComTypeArr(types, ids));
    ASSERT_EQ(ids.GetSize(), 3);
    // Type 202 is listed first, yet the first id belongs to type 201: the result does not follow
    // the order of the types asked for.
    EXPECT_EQ(static_cast<int>(ids[0]), first);
}

TEST_F(ScheduleServices, InsertGJ_AndSectionSwitches)
{
    CGJ_UIControl* control = CGJ_UIControl::Instance();
    int id = -1;
    // An unknown floor and an empty name are both refused, and the id passed in stays -1.
    EXPECT_FALSE(control->InsertGJ(201, m_floor + 7, L"KZ1", 1, id));
    EXPECT_FALSE(control->InsertGJ(201, m_floor, L"", 1, id));
    EXPECT_EQ(id, -1);
    ASSERT_TRUE(control->InsertGJ(513, m_floor, L"GZH1", 1, id, L"51302"));
    ProjectDb& db = *currentProject();
    // The section number given to InsertGJ is stored twice, under VectorID in the empty group and
    // VectorID_Gj in GJ_ParmType; both must agree.
    EXPECT_EQ(db.attribute(id, L"", L"VectorID"), L"51302");
    EXPECT_EQ(db.attribute(id, L"GJ_ParmType", L"VectorID_Gj"), L"51302");
    EXPECT_EQ(db.attribute(id, L"", L"jdbg"), L"0"); // the type's default
    EXPECT_EQ(db.vectorParm(id, L"H1"), L"12000");

    ASSERT_TRUE(control->InsertGJ(201, m_floor, L"KZ1", 1, id));
    // Set to a value of its own, so that the switch below can be seen to keep it and not to
    // restore a default.
    db.setVectorParm(id, {L"B", L"650", 2});
    EXPECT_TRUE(control->UpdataVectorParms(id, 20102));
    EXPECT_EQ(db.vectorParm(id, L"B"), L"650"); // kept across the switch
    EXPECT_FALSE(control->UpdataVectorParms(id, 12345));
    // The refused switch to an unknown section must leave the three parameters in place.
    EXPECT_EQ(db.vectorParms(id).size(), 3u);
    int mode = 0;
    EXPECT_TRUE(CComponentsContainer::CheckVectorMode_Zhu(id, mode));
    EXPECT_EQ(mode, 1);
    CString text;
    EXPECT_TRUE(CComponentsContainer::ReSumGJBz_VectorInfo(id, text));
    // The text is put together from the current vector parameters, so it shows the 650 set above
    // beside H and D.
    EXPECT_EQ(text, L"B=650 H=500 D=500");
}

TEST_F(ScheduleServices, TransComParmsValue_ResolvesTheStoreyHeight)
{
    int id = -1;
    ASSERT_TRUE(CGJ_UIControl::Instance()->InsertGJ(201, m_floor, L"KZ1", 1, id));
    // With the storey height of 3600 from the setup, $cg-100 gives 3500 and cg/2 gives 1800, so
    // the dollar sign is optional. A plain number keeps its trailing zeros, and a name that cannot
    // be resolved comes back as given.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"$cg", L"3600"}, {L"$cg-100", L"3500"}, {L"cg/2", L"1800"}, {L"1200.500", L"1200.500"},
        {L"$qdkdbg", L"$qdkdbg"}, {L"", L""},
    };
    for (const auto& [given, resolved] : cases)
        EXPECT_EQ(CComponentsContainer::TransComParms_ParmValue(id, given), resolved) << given;
    // No component has this id, so there is no floor to take a height from and the text is
    // returned unchanged.
    EXPECT_EQ(CComponentsContainer::TransComParms_ParmValue(9999, L"$cg"), L"$cg");
}

TEST_F(ScheduleServices, SortDataSet_TheFloorsInOrder)
{
    // Order 0 puts this floor ahead of the one from the setup, although it is added later.
    currentProject()->addFloor({0, L"基础层", 0, 1500, -1500, 0, 1, L"F0.dwg"});
    std::unique_ptr<NDataModelDataSet> set(CAccessProject_FloorTable().GetSortDataSet());
    ASSERT_TRUE(set);
    using F = CProject_FloorTable::CFieldInfo;
    ASSERT_EQ(set->GetRowCount(), 2);
    EXPECT_EQ(set->GetAsString(F::lcmc, 1), L"基础层");
    EXPECT_EQ(set->GetAsString(F::ldmbg, 1), L"-1500");
    // Row 2 is the floor from the setup, pushed down by the new one.
    EXPECT_EQ(set->GetAsString(F::cg, 2), L"3600");
    EXPECT_EQ(set->GetAsInteger(F::ord, 2), 1);
    EXPECT_EQ(set->GetAsInteger(F::id, 2), m_floor);
}
