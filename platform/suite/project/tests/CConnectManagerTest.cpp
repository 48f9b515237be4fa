// The project's file folders and the fixed queries the suite runs on the project database,
// among them the components-table query of the calculation's pre-treatment.
#include "suite/project/CConnectManager.h"

#include "ProjectFolder.h"
#include "suite/project/ProjectDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using tessarel::suite::ProjectDb;

namespace {

// comtype and floorid are the generated columns over type and floor_id, so values stored through
// addComponent come back under these names.
const wchar_t* const kComponentQuery = L"select id , comtype , floorid from components ";

class CConnectManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The open project and the failure hook are shared by the whole process, so both are put
        // back here, even after a test that stopped halfway.
        tessarel::suite::closeProject();
        ProjectDb::failNextQuery() = false;
    }
    ProjectFolder dir;
};

TEST_F(CConnectManagerTest, ComponentQueryReadsIdTypeAndFloor)
{
    ProjectDb& db = tessarel::suite::createProject(dir.path());
    int floorId = db.addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
    int beam = db.addComponent({0, 101, floorId, L"KL1", L""});
    // Floor 0 is accepted because components.floor_id references no table. It has to come back as
    // 0, distinct from the -1 that stands for no value.
    int wall = db.addComponent({0, 301, 0, L"Q1", L""});

    // The caller owns the reader. As a local it is destroyed at the end of the test body, before
    // TearDown closes the project.
    std::unique_ptr<CKVSQLTableCtrl> rows(CConnectManager::Instance()->GetConnectCtrl(0)->GetSQLTableCtrl(kComponentQuery));
    ASSERT_TRUE(rows);
    using Fields = CProject_ComponentsTable::CFieldInfo;
    EXPECT_EQ(rows->GetAsInterger(Fields::id), -1); // before the first row
    ASSERT_TRUE(rows->TableNextRow());
    EXPECT_EQ(rows->GetAsInterger(Fields::id), beam);
    EXPECT_EQ(rows->GetAsInterger(Fields::comtype), 101);
    EXPECT_EQ(rows->GetAsInterger(Fields::floorid), floorId);
    EXPECT_EQ(rows->GetAsInterger(L"name"), -1); // not asked for
    // The query sets no order; the beam is expected first, being added first and having the name
    // that sorts first.
    ASSERT_TRUE(rows->TableNextRow());
    EXPECT_EQ(rows->GetAsInterger(Fields::id), wall);
    EXPECT_EQ(rows->GetAsInterger(Fields::floorid), 0);
    EXPECT_FALSE(rows->TableNextRow());
    // Past the last row the reader answers -1 again, as before the first.
    EXPECT_EQ(rows->GetAsInterger(Fields::id), -1);
}

TEST_F(CConnectManagerTest, FailedQueriesAndNoProjectGiveNoReader)
{
    // Has to run before createProject: without an open project there is no connection and the
    // folder is empty.
    EXPECT_EQ(CConnectManager::Instance()->GetConnectCtrl(0), nullptr);
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(0), CString());

    tessarel::suite::createProject(dir.path());
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(0);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(CConnectManager::Instance()->GetConnectCtrl(1), nullptr);
    // SQL naming a table that does not exist gives null, not an exception.
    EXPECT_EQ(connection->GetSQLTableCtrl(L"select nothing from nowhere"), nullptr);
    ProjectDb::failNextQuery() = true;
    EXPECT_EQ(connection->GetSQLTableCtrl(kComponentQuery), nullptr);
    std::unique_ptr<CKVSQLTableCtrl> rows(connection->GetSQLTableCtrl(kComponentQuery));
    ASSERT_TRUE(rows); // the hook fails one query only
    // An empty table still gives a reader, just one without rows, so null means failure and not
    // "nothing found".
    EXPECT_FALSE(rows->TableNextRow());
}

TEST_F(CConnectManagerTest, FileFoldersAreTheProjectFolder)
{
    tessarel::suite::createProject(dir.path());
    CString folder(dir.path().wstring().c_str());
    // Indexes 0 and 2 both name the project folder, while 1 gives an empty string even with a
    // project open.
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(0), folder);
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(2), folder);
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(1), CString());
}

// A project of schema version 1: before the components table answered the query's column names
// and before parameter rows kept their invalid-value messages.
TEST_F(CConnectManagerTest, OlderProjectIsUpgradedOnOpenAndKeepsItsComponents)
{
    // Declared outside the blocks below, which each end their own connection before the file is
    // opened again.
    int comId = 0;
    {
        auto db = ProjectDb::create(dir.path());
        comId = db->addComponent({0, 302, 4, L"Q2", L""});
    }
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / ProjectDb::kFileName).c_str(), &raw), SQLITE_OK);
        // Takes back what the first two upgrade scripts add and sets the version to 1. The columns
        // and indexes have to go because those scripts create them without IF NOT EXISTS. The work
        // segment tables can stay, since the script for version 4 tolerates existing ones.
        ASSERT_EQ(sqlite3_exec(raw,
                               "ALTER TABLE components DROP COLUMN comtype;"
                               "ALTER TABLE components DROP COLUMN floorid;"
                               "DROP INDEX components_type;"
                               "DROP INDEX components_name_type_floor;"
                               "ALTER TABLE component_attributes DROP COLUMN invalid_msg;"
                               "UPDATE meta SET value = '1' WHERE key = 'schema_version';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    ProjectDb& db = tessarel::suite::openProject(dir.path());
    // Opening has to run the upgrades from version 1 up to the current one.
    EXPECT_EQ(db.schemaVersion(), ProjectDb::kSchemaVersion);
    ASSERT_TRUE(db.component(comId));
    std::unique_ptr<CKVSQLTableCtrl> rows(CConnectManager::Instance()->GetConnectCtrl(0)->GetSQLTableCtrl(kComponentQuery));
    ASSERT_TRUE(rows);
    ASSERT_TRUE(rows->TableNextRow());
    // The 302 and 4 were stored before the columns were dropped. Reading them back shows that the
    // restored columns compute from type and floor_id without any data being copied.
    EXPECT_EQ(rows->GetAsInterger(CProject_ComponentsTable::CFieldInfo::comtype), 302);
    EXPECT_EQ(rows->GetAsInterger(CProject_ComponentsTable::CFieldInfo::floorid), 4);
}

} // namespace
