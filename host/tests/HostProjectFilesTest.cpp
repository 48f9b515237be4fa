// A run never loses the project's files: outputs that would replace them are refused, a script
// error leaves every file as it was, and a locked, full or badly typed project database is said
// so with the project left whole.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Every file under the folder (links not followed) with its bytes.
std::map<std::string, std::string> filesOf(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    // Folders themselves are not recorded, so an added empty folder would go unnoticed. The map
    // sorts by relative name, which makes two snapshots comparable whatever order the folder is
    // walked in.
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), folder).string();
        // Links must be tested first: is_regular_file follows a link, so a link to the database
        // would otherwise be recorded as a copy of its bytes, and a link replaced by a file with
        // the same bytes would look unchanged.
        if (it->is_symlink())
            files[name] = "link to " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            files[name] = readFile(it->path());
    }
    return files;
}

// The example project, built in the scratch folder and run once so each floor has its drawing.
fs::path buildFrame(const ScratchDir& dir)
{
    const fs::path project = dir.path() / "frame";
    EXPECT_TRUE(buildExample(project));
    // The script stays in the scratch folder, and several tests run it again as nothing.scr.
    const fs::path script = dir.write("nothing.scr", "; nothing\n");
    // The order matters: the second floor is run last and stays the current one, so the next run
    // on the first floor has to write to the database.
    for (const char* floor : {"首层", "第2层"})
        EXPECT_EQ(runScript(project, script, {}, floor).status, 0);
    return project;
}

// Six targets under four output options give 24 runs, each of which must end with status 2, name
// the option and what would be lost, and print nothing on its command line.
TEST(HostProjectFiles, OutputOntoAFileOfTheProject_IsAScriptErrorBeforeTheScript)
{
    ScratchDir dir("outputs");
    const fs::path project = buildFrame(dir);
    std::ofstream(project / "zhutabledata.xml") << "<schedule/>";
    // The link's target is relative to the project folder. Writing through it would land in the
    // database, so the reason expected is the one for project.db itself.
    fs::create_symlink("project.db", project / "db-link.svg");
    const fs::path script = dir.write("recognise.scr", "RECOGNISEZZ\n<select all>\n");
    const struct {
        std::string target;
        std::string replaced;
    } targets[] = {
        {"project.db", "the project database"},
        {"db-link.svg", "the project database"},
        {"第2层.dwg", "a floor's drawing"},
        {"首层.bak", "a floor drawing's backup"},
        {"zhutabledata.xml", "a file the module keeps in the project"},
        {"YaoJinTable.xml", "a file the module keeps in the project"},
    };
    // Taken once the script and the extra files are in place, so that whatever differs afterwards
    // comes from the runs.
    const auto before = filesOf(dir.path());
    for (const char* option : {"--out", "--dxf", "--svg", "--notation"}) {
        for (const auto& t : targets) {
            SCOPED_TRACE(std::string(option) + " " + t.target);
            const fs::path target = project / t.target;
            const HostResult run = runScript(project, script, {option, target.string()});
            expectRefused(run, std::string(option) + " " + target.string() + ": would replace " + t.replaced);
            EXPECT_EQ(run.out, "") << "the script did not run";
        }
    }
    // The drawing of the floor being run is tried with the three exports only, and just the status
    // is checked.
    for (const char* option : {"--dxf", "--svg", "--notation"}) {
        const HostResult run = runScript(project, script, {option, (project / "首层.dwg").string()});
        EXPECT_EQ(run.status, 2) << option;
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print whole drawings and the database on
    // a failure.
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

TEST(HostProjectFiles, ScriptErrorAfterAScheduleApply_LeavesEveryFileAsItWas)
{
    ScratchDir dir("exit2");
    const fs::path project = buildFrame(dir);
    // The unknown command is the tenth line, after the schedule has been applied and closed; the
    // error expected below names apply.scr:10.
    const fs::path script = dir.write("apply.scr", "DOCMD_TABLEZHU\n<press 259>\n<press 212>\n<cell 262 0 jmcc 600*600>\n"
                                                   "<menu 增加楼层(&F)>\n<press 257>\n<ok>\n<press 1>\n<press 2>\n"
                                                   "NOSUCHCOMMAND\n");
    const auto before = filesOf(project);
    const HostResult run = runScript(project, script);
    EXPECT_EQ(run.status, 2) << run.err;
    // Shows that the apply really took place before the error, so unchanged files mean that its
    // effects were not kept, not that nothing was done.
    EXPECT_NE(run.out.find("[message box] 应用成功！ <ok>"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("apply.scr:10: unknown command \"NOSUCHCOMMAND\""), std::string::npos) << run.err;
    EXPECT_TRUE(filesOf(project) == before);
}

TEST(HostProjectFiles, RunThatChangesNothing_LeavesTheDatabaseAlone)
{
    ScratchDir dir("unchanged");
    const fs::path project = buildFrame(dir);
    ASSERT_EQ(runScript(project, dir.path() / "nothing.scr").status, 0); // makes its floor current
    const std::string database = readFile(project / "project.db");
    // The same floor again: it is current already, so this run has nothing to record and the
    // database must match byte for byte.
    const HostResult run = runScript(project, dir.path() / "nothing.scr");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(readFile(project / "project.db") == database);
}

// A write the database refuses while a command runs (as a full disk refuses it) ends the command
// through the crash guard, which saves the drawing. Each guard save keeps a backup; the run's
// .bak is the drawing as the run opened it.
TEST(HostProjectFiles, TwoGuardedFaults_KeepThePreRunDrawingAsItsBak)
{
    ScratchDir dir("two-faults");
    const fs::path project = buildFrame(dir);
    const std::string opened = readFile(project / "首层.dwg");
    // The trigger turns each insert into this table into an error carrying SQLite's disk failure
    // text, while the database file itself stays sound.
    execute(project, "CREATE TRIGGER refused BEFORE INSERT ON component_attributes "
                     "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    const std::string apply = "DOCMD_TABLEZHU\n<press 259>\n<press 212>\n<cell 262 0 jmcc 600*600>\n"
                              "<menu 增加楼层(&F)>\n<press 257>\n";
    // The drawing is changed before each of the two faults, first by the recognition and then by
    // GENDJ. If the second save simply moved the drawing on disk to .bak, the .bak would hold the
    // state of the first fault, not the drawing as opened.
    const fs::path script =
        dir.write("twice.scr", "RECOGNISEZZ\n<select all>\n" + apply + "<component DJ1>\nGENDJ\n<press IDOK>\n<select all>\n" + apply);
    const HostResult run = runScript(project, script);
    // Status 1 sets a run that had faults apart from a refused one, which ends with 2.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("project database: step: disk I/O error"), std::string::npos) << run.err;
    EXPECT_TRUE(readFile(project / "首层.bak") == opened);
    EXPECT_FALSE(readFile(project / "首层.dwg") == opened);
}

TEST(HostProjectFiles, DanglingLinkAsTheDrawing_IsADrawingThatCannotBeRead)
{
    ScratchDir dir("dangling");
    const fs::path project = buildFrame(dir);
    fs::remove(project / "首层.dwg");
    // Nothing named gone.dwg is ever made, so the folder lists the drawing but opening it fails.
    fs::create_symlink("gone.dwg", project / "首层.dwg");
    const auto before = filesOf(dir.path());
    const HostResult run = runScript(project, dir.path() / "nothing.scr");
    expectRefused(run, "首层.dwg: cannot read the drawing (a link that leads nowhere)");
    // The snapshot holds the link by its target, so it would show both a link replaced by a new
    // drawing and a gone.dwg created through it.
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

TEST(HostProjectFiles, BadOrBusyDatabase_IsSaidSoAndLeftWhole)
{
    const struct {
        const char* name;
        // Applied to a freshly built project for each case. SQLite stores the text, and the number
        // past 2147483647, without complaint, so the wrong value is first met when the host reads
        // it.
        std::function<void(const fs::path&)> spoil;
        std::string reason;
    } cases[] = {
        {"storey height of the wrong kind", [](const fs::path& p) { execute(p, "UPDATE floors SET storey_height = 'abc'"); },
         "table floors, row with id 1, column storey_height: \"abc\" is not a whole number of 32 bits"},
        {"component type of the wrong kind", [](const fs::path& p) { execute(p, "UPDATE components SET type = 'KL'"); },
         "column type: \"KL\" is not a whole number of 32 bits"},
        {"elevation past 32 bits",
         [](const fs::path& p) { execute(p, "UPDATE floors SET base_elevation = 99999999999"); },
         "column base_elevation: \"99999999999\" is not a whole number of 32 bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir("bad-db");
        const fs::path project = buildFrame(dir);
        c.spoil(project);
        // Taken after the spoiling, so the bad value itself has to survive the refused run.
        const auto before = filesOf(dir.path());
        const HostResult run = runScript(project, dir.path() / "nothing.scr");
        expectRefused(run, c.reason);
        EXPECT_TRUE(filesOf(dir.path()) == before);
    }

    ScratchDir dir("busy-db");
    const fs::path project = buildFrame(dir);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((project / "project.db").c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once, without waiting for a first write, so the host finds
    // the database held from its start to its end.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const HostResult run = runScript(project, dir.path() / "nothing.scr");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    expectRefused(run, "another program holds the project");
}

// A file-size limit stands in for a full disk: the database cannot take the current floor.
TEST(HostProjectFiles, FullDiskBeforeTheScript_IsAProjectItCannotWrite)
{
    ScratchDir dir("full-disk");
    const fs::path project = buildFrame(dir);
    const std::string database = readFile(project / "project.db");
    // The run on the other floor has to make its floor current.
    const std::vector<std::string> args = {"run", project.string(), "--floor", "首层", "--script",
                                           (dir.path() / "nothing.scr").string()};
    HostResult run;
    {
        // Going past the limit raises SIGXFSZ, which by default kills the process. An ignored
        // signal stays ignored across fork and exec, so in the host the write fails with an error
        // instead, as on a full disk.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        // Only the soft limit is lowered, since a process without privileges could not raise the
        // hard one again. The host inherits it, and its captured output is held to the same 2048
        // bytes.
        limit.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &limit);
        run = runHost(args);
        // Put back before the checks, as the limit holds for the test process's own files too.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("cannot write the project"), std::string::npos) << run.err;
    EXPECT_TRUE(readFile(project / "project.db") == database);
    // The same command without the limit: its success shows that the limit alone caused the
    // refusal.
    EXPECT_EQ(runHost(args).status, 0) << "the database still opens";
}

TEST(HostProjectFiles, FolderGivenAsTheDescription_CannotBeRead)
{
    // On Linux a folder can be opened for reading and only the read fails, so a check of the
    // opening alone would miss this. The whole error text is compared, so no other message may
    // come with it.
    ScratchDir dir("folder-description");
    const HostResult built = runHost({"build", dir.path().string(), (dir.path() / "project").string()});
    EXPECT_EQ(built.status, 2);
    EXPECT_EQ(built.err, "tessarel: " + dir.path().string() + ": cannot read the description\n");
}

} // namespace
