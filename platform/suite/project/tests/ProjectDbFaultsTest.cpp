// What the project database does with values of the wrong kind, a lock another program holds, a
// transaction taken back and a disk that fills up.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <sqlite3.h>

#include "ProjectFolder.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::ComponentRecord;
using tessarel::suite::FloorRecord;
using tessarel::suite::ProjectDb;
using tessarel::suite::ProjectError;

namespace {

// A second connection to the project's database, as another program holds it.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& folder)
    {
        // SQLite creates a missing file on open, so the project has to exist before this runs.
        sqlite3_open((folder / ProjectDb::kFileName).c_str(), &db_);
    }
    ~OtherProgram() { sqlite3_close(db_); }
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

// Leaves a closed project behind, since db goes out of scope on return, so a test can change, lock
// or reopen the file. The single floor and single component both get id 1, which the expected
// error texts rely on.
void makeProject(const ProjectFolder& dir)
{
    auto db = ProjectDb::create(dir.path());
    FloorRecord floor;
    floor.name = L"首层";
    floor.order = 1;
    floor.storeyHeight = 3000;
    const int floorId = db->addFloor(floor);
    db->addComponent(ComponentRecord{0, 101, floorId, L"KL1", L""});
}

// Returns an empty text when nothing was thrown. Exceptions other than ProjectError pass through
// and fail the test.
std::string errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const ProjectError& e) {
        return e.what();
    }
    return "";
}

TEST(ProjectDbFaults, ValueOfTheWrongKind_NamesTableRowAndColumn)
{
    // SQLite can store a value of another kind in a column, so these updates succeed and the
    // mistake has to be caught on reading. 99999999999 is a whole number but lies above
    // 2147483647, the largest that 32 bits with a sign can hold.
    const struct {
        const char* change;
        std::string error;
    } cases[] = {
        {"UPDATE floors SET storey_height = 'abc'",
         "project database: table floors, row with id 1, column storey_height: \"abc\" is not a whole number of 32 bits"},
        {"UPDATE floors SET base_elevation = 99999999999",
         "project database: table floors, row with id 1, column base_elevation: \"99999999999\" is not a whole number "
         "of 32 bits"},
        {"UPDATE floors SET ord = 1.5",
         "project database: table floors, row with id 1, column ord: \"1.5\" is not a whole number of 32 bits"},
        {"UPDATE components SET type = 'KL'",
         "project database: table components, row with id 1, column type: \"KL\" is not a whole number of 32 bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ProjectFolder dir;
        makeProject(dir);
        // The temporary connection closes at the end of this statement, before the project is
        // opened.
        ASSERT_EQ(OtherProgram(dir.path()).exec(c.change), SQLITE_OK);
        auto db = ProjectDb::open(dir.path());
        // Both tables are read because the last case spoils components; the first error ends the
        // work.
        EXPECT_EQ(errorOf([&] {
                      db->floors();
                      db->components();
                  }),
                  c.error);
    }
}

TEST(ProjectDbFaults, LockedByAnotherProgram_IsSaidSoAfterWaiting)
{
    ProjectFolder dir;
    makeProject(dir);
    OtherProgram other(dir.path());
    // The exclusive lock keeps other connections out until the COMMIT below.
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    EXPECT_EQ(errorOf([&] { ProjectDb::open(dir.path()); }),
              "project database: another program holds the project (database is locked)");
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    EXPECT_EQ(errorOf([&] { ProjectDb::open(dir.path()); }), "");
}

TEST(ProjectDbFaults, RolledBackTransaction_LeavesTheProjectAsItWas)
{
    ProjectFolder dir;
    makeProject(dir);
    auto db = ProjectDb::open(dir.path());
    const int floorId = db->floors().at(0).id;
    db->beginTransaction();
    // Transactions nest. The matching endTransaction() only closes the inner level and must not
    // commit, so the later rollback still undoes the work done inside it.
    db->beginTransaction();
    db->setCurrentFloor(floorId);
    db->addComponent(ComponentRecord{0, 102, floorId, L"KL2", L""});
    FloorRecord second;
    second.name = L"二层";
    second.order = 2;
    second.storeyHeight = 3000;
    db->addFloor(second);
    db->endTransaction();
    db->rollBackTransaction();
    // The floors first: a read of the other tables would read them back as well.
    EXPECT_EQ(db->floors().size(), 1u) << "a floor added in the transaction taken back";
    // The current floor was chosen inside the transaction, so it goes back to none as well.
    EXPECT_EQ(db->currentFloor(), -1);
    EXPECT_EQ(db->components().size(), 1u);
    // Reopening compares what is on disk, where the checks above could be answered from memory.
    db.reset();
    auto reopened = ProjectDb::open(dir.path());
    EXPECT_EQ(reopened->components().size(), 1u);
    EXPECT_EQ(reopened->floors().size(), 1u);
}

TEST(ProjectDbFaults, FullDisk_FailsTheWriteAndTheDatabaseStaysWhole)
{
    ProjectFolder dir;
    makeProject(dir);
    auto db = ProjectDb::open(dir.path());
    const int floorId = db->floors().at(0).id;
    const std::string big(200000, 'x');
    std::string error;
    {
        // By default this signal ends the process when a file grows past its limit. Ignored, it
        // lets the write fail with an error instead.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        // The remark of 200000 characters can't fit under 64 KiB. Only the soft limit is lowered,
        // so it can be raised again without special rights.
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        error = errorOf([&] { db->addComponent(ComponentRecord{0, 102, floorId, L"KL2", std::wstring(big.begin(), big.end())}); });
        // The limit holds for the whole process, so it is lifted before any check that might write
        // output.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_NE(error, "");
    db.reset();
    auto reopened = ProjectDb::open(dir.path());
    EXPECT_EQ(reopened->components().size(), 1u);
}

} // namespace
