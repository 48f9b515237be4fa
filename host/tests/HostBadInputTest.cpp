// Bad projects, bad descriptions and bad scripts: each is refused with its reason and exit status,
// and every file stays as it was.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

// The floor is given no drawing here, and its name 首层 is the one the reasons below quote. Cases
// that need a particular drawing set it in the database after the build.
const char* kDescription = R"({
  "floors": [ { "name": "首层", "storeyHeight": 3600 } ],
  "components": [ { "type": 101, "floor": "首层", "name": "KL1" } ]
})";

// Every file under the folder (links not followed) by its path, with the hash of its bytes.
std::map<std::string, size_t> hashesOf(const fs::path& folder)
{
    std::map<std::string, size_t> hashes;
    // The iterator does not enter linked folders unless told to, so a link that leads out of the
    // folder, or back into it, adds none of its target's files.
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), folder).string();
        // Links are tested first because is_regular_file() looks through a link: one that points
        // to a file would otherwise be hashed by the target's bytes, and a link swapped for a copy
        // of its target would go unnoticed.
        if (it->is_symlink())
            hashes[name] = std::hash<std::string>{}("link to " + fs::read_symlink(it->path()).string());
        else if (it->is_regular_file())
            hashes[name] = std::hash<std::string>{}(readFile(it->path()));
    }
    return hashes;
}

} // namespace

// Each bad project: `run` exits 2 with the reason, before anything is written.
TEST(HostBadInput, BadProjectsAreRefusedAndNoFileChanges)
{
    struct Case {
        const char* name;
        // Damages a project that was sound when built. The second folder lies beside the project
        // and exists already, so a case can link to it.
        std::function<void(const fs::path& project, const fs::path& outside)> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {"floors table missing", [](const fs::path& p, const fs::path&) { execute(p, "DROP TABLE floors"); },
         "no such table: floors"},
        {"drawing is the project database",
         [](const fs::path& p, const fs::path&) { execute(p, "UPDATE floors SET drawing = 'project.db'"); },
         "the drawing of floor \"首层\" is the project database"},
        {"drawing through a link to the project database",
         [](const fs::path& p, const fs::path&) {
             // A relative target is resolved from the link's own folder, so this points to the
             // project's database. The name db.dwg differs from project.db, so comparing names
             // alone would not refuse it.
             fs::create_symlink("project.db", p / "db.dwg");
             execute(p, "UPDATE floors SET drawing = 'db.dwg'");
         },
         "the drawing of floor \"首层\" is the project database"},
        {"drawing in a linked folder outside",
         [](const fs::path& p, const fs::path& outside) {
             // Read as text, sub/x.dwg stays below the project. Only with the link resolved does
             // it land in the outside folder, where no x.dwg exists yet.
             fs::create_directory_symlink(outside, p / "sub");
             execute(p, "UPDATE floors SET drawing = 'sub/x.dwg'");
         },
         "the drawing of floor \"首层\" lies outside the project folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir("bad-project");
        fs::path project = buildProject(dir, kDescription);
        fs::path outside = dir.path() / "outside";
        fs::create_directories(outside);
        // The script holds a comment and no command, so a refusal can only come from the project.
        fs::path script = dir.write("run.scr", "; nothing\n");
        c.spoil(project, outside);
        // Taken after the damage, so that the case's own changes belong to the baseline, and from
        // the scratch folder rather than the project, so that a file written to the outside folder
        // shows as well.
        const auto before = hashesOf(dir.path());
        auto run = runScript(project, script);
        expectRefused(run, c.reason);
        EXPECT_EQ(hashesOf(dir.path()), before);
    }
}

// Each bad description: `build` exits 2 with the reason and writes nothing.
TEST(HostBadInput, BadDescriptionsAreRefusedAndNothingIsWritten)
{
    struct Case {
        std::string description, reason;
    };
    // A sound first floor for the cases whose second floor clashes with it.
    const std::string floorA = R"({ "name": "A", "drawing": "a.dwg" })";
    const Case cases[] = {
        {R"({ "floors": [ { "name": "A", "drawing": "project.db" } ] })",
         "the drawing of floor \"A\" is the project database"},
        {R"({ "floors": [ )" + floorA + R"(, { "name": "B", "drawing": "a.dwg" } ] })",
         "floors \"A\" and \"B\" share the drawing \"a.dwg\""},
        {R"({ "floors": [ )" + floorA + R"(, { "name": "B", "drawing": "./a.dwg" } ] })",
         "the drawing of floor \"B\" is \"./a.dwg\", a file of floor \"A\""},
        {R"({ "floors": [ )" + floorA + R"(, { "name": "B", "drawing": "a.bak" } ] })",
         "the drawing of floor \"B\" is \"a.bak\", a file of floor \"A\""},
        {R"({ "floors": [ { "name": "A", "order": 1e300 } ] })",
         "floor \"A\": \"order\" must be a whole number from -2147483648 to 2147483647"},
        {R"({ "floors": [ { "name": "A", "showId": 1.5 } ] })",
         "floor \"A\": \"showId\" must be a whole number from -2147483648 to 2147483647"},
        {R"({ "floors": [ { "name": "A", "storeyHeight": "3600" } ] })",
         "floor \"A\": \"storeyHeight\" must be a whole number from 1 to 1000000000"},
        {R"({ "floors": [ { "name": "A", "walls": [ { "component": "Q1", "from": [0, 0], "to": [6000, 0], "thickness": 200 } ],
              "openings": [ { "component": "M1", "kind": "door", "wall": 1e20, "offset": 0, "width": 900 } ] } ],
            "components": [ { "type": 302, "floor": "A", "name": "Q1" }, { "type": 601, "floor": "A", "name": "M1" } ] })",
         "member 1 of \"openings\" on floor \"A\": \"wall\" must be a whole number from 0 to 2147483647"},
        {R"({ "floors": [ { "name": "A", "columns": [ { "component": "KZ1", "at": [0, 1e300], "width": 500, "depth": 500 } ] } ],
            "components": [ { "type": 201, "floor": "A", "name": "KZ1" } ] })",
         "member 1 of \"columns\" on floor \"A\": \"at\" must be a point [x, y] of numbers from -1000000000 to 1000000000"},
        {R"({ "floors": [ { "name": "A", "beams": [ { "component": "KL1", "course": [[0, 0], [0, 0]], "width": 300, "height": 600 } ] } ],
            "components": [ { "type": 101, "floor": "A", "name": "KL1" } ] })",
         "member 1 of \"beams\" on floor \"A\": \"course\" holds a piece of length 0"},
        {R"({ "floors": [ { "name": "F\nG" } ] })", "floor 1: \"name\" holds a control character"},
        {R"({ "floors": [ { "name": "" } ] })", "floor 1: \"name\" is empty"},
        {R"({ "floors": [ { "name": "A", "drawing": "a\u0007.dwg" } ] })",
         "the drawing of floor \"A\" holds a control character"},
        {R"({ "floors": [ { "name": "A" } ], "components": [ { "type": 101, "floor": "A", "name": "KL1",
              "attributes": { "": { "jm": 300 } } } ] })",
         "component \"KL1\": \"attributes\" holds \"jm\" in group \"\", which is not a text"},
        {R"([ 1, 2 ])", "the description must be an object {...}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ScratchDir dir("bad-description");
        fs::path description = dir.write("floor.json", c.description);
        // Only floor.json exists at this point and the project folder does not, so equal maps
        // afterwards mean that the build left no file behind, not even a partial project.
        const auto before = hashesOf(dir.path());
        auto built = runHost({"build", description.string(), (dir.path() / "project").string()});
        expectRefused(built, c.reason);
        EXPECT_EQ(hashesOf(dir.path()), before);
    }
}

// A folder that exists may hold links that lead out of it, or files a build would replace.
TEST(HostBadInput, BuildLeavesWhatAFolderHoldsAndWritesNothingOutside)
{
    // Both cases meet the same folder, which holds the link as well as the kept file. The
    // drawing's path alone decides which of the two stops the build.
    const std::pair<std::string, std::string> cases[] = {
        {R"({ "floors": [ { "name": "A", "drawing": "sub/a.dwg" } ] })", "lies outside the project folder"},
        {R"({ "floors": [ { "name": "A", "drawing": "kept.dwg" } ] })", "already holds \"kept.dwg\""},
    };
    for (const auto& [description, reason] : cases) {
        SCOPED_TRACE(reason);
        ScratchDir dir("build-into-folder");
        fs::path project = dir.path() / "project";
        fs::create_directories(dir.path() / "outside");
        fs::create_directories(project);
        fs::create_directory_symlink(dir.path() / "outside", project / "sub");
        dir.write("project/kept.dwg", "a drawing of someone else");
        fs::path file = dir.write("floor.json", description);
        // Hashed from above the project folder, so a drawing that went through the link into the
        // outside folder would be found too.
        const auto before = hashesOf(dir.path());
        auto built = runHost({"build", file.string(), project.string()});
        expectRefused(built, reason);
        EXPECT_EQ(hashesOf(dir.path()), before);
    }
}

// The path exists, so a check for existence would let it pass; it is reading it that has to fail.
// The project is sound, which leaves the script as the cause.
TEST(HostBadInput, ScriptThatIsAFolderIsAScriptError)
{
    ScratchDir dir("script-folder");
    fs::path project = buildProject(dir, kDescription);
    fs::create_directories(dir.path() / "scripts");
    auto run = runScript(project, dir.path() / "scripts");
    expectRefused(run, "cannot read the script");
}

// A byte-order mark is no part of the first command; an unknown command's line is quoted short,
// its control characters escaped.
TEST(HostBadInput, UnknownCommandQuotesItsLineShortAndEscaped)
{
    ScratchDir dir("unknown-line");
    fs::path project = buildProject(dir, kDescription);
    // The second case turns bytes 0x01 and 0x1B into \x01 and \x1B and the tab into \t, while the
    // printable [2J stays. The third cuts 1048576 characters to 80 and adds three dots. A hex
    // escape in C++ takes in every hex digit that follows, so a command put right after \xBF must
    // not begin with a digit or a letter from A to F.
    const struct {
        std::string script, quoted;
    } cases[] = {
        {"\xEF\xBB\xBFNOSUCHCOMMAND\n", "bom.scr:1: unknown command \"NOSUCHCOMMAND\"\n"},
        {"A\x01\x1b[2J\tB\n", "bom.scr:1: unknown command \"A\\x01\\x1B[2J\\tB\"\n"},
        {std::string(1 << 20, 'X') + "\n", "bom.scr:1: unknown command \"" + std::string(80, 'X') + "...\"\n"},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, which keeps the bom.scr:1 prefix equal for all of
        // them.
        fs::path script = dir.write("bom.scr", c.script);
        auto run = runScript(project, script);
        EXPECT_EQ(run.status, 2);
        const size_t at = run.err.find(c.quoted);
        // Stops the test here because the next check computes its start from this position. The
        // output is cut to 400 characters since a failure could print the megabyte line.
        ASSERT_NE(at, std::string::npos) << run.err.substr(0, 400);
        // Starts behind the quoted message: a run of ten X there would mean that the long line was
        // printed again elsewhere.
        EXPECT_EQ(run.err.find("XXXXXXXXXX", at + c.quoted.size()), std::string::npos) << "the line is quoted once";
    }
}

// The crash guard saves the drawing when a command fails, and the run saves it again at its end:
// the .bak still holds the drawing as the run opened it.
TEST(HostBadInput, GuardedFaultKeepsThePreRunDrawingAsItsBak)
{
    ScratchDir dir("guarded-fault");
    fs::path project = dir.path() / "frame";
    ASSERT_TRUE(buildExample(project));
    // The bytes before the run, which the backup must match at the end.
    const std::string before = readFile(project / "首层.dwg");
    // The schedule's apply writes the columns' attributes: a database that refuses the write fails it.
    execute(project, "CREATE TRIGGER refused BEFORE INSERT ON component_attributes "
                     "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    // The lines after DOCMD_TABLEZHU are input for the dialog it opens. The cell edit gives the
    // apply a changed value to write, and that write meets the trigger.
    fs::path script = dir.write("apply.scr", "RECOGNISEZZ\n<select all>\nDOCMD_TABLEZHU\n<press 259>\n<press 212>\n"
                                             "<cell 262 0 jmcc 600*600>\n<menu 增加楼层(&F)>\n<press 257>\n");
    auto run = runScript(project, script);
    // Status 1 marks a command that failed during the run, as opposed to 2 for input that is
    // refused.
    EXPECT_EQ(run.status, 1) << run.err;
    // Proves that the guard did save. Without that first save the backup would be written once
    // only, and the next check would pass without testing anything about a second save.
    EXPECT_NE(run.err.find("CGUtilDb::SaveCurDb: saved"), std::string::npos) << run.err;
    // If each save moved the current drawing to .bak, the save at the end would replace this
    // content with what the guard had saved.
    EXPECT_EQ(readFile(project / "首层.bak"), before);
}

// The demo writes under the folder for temporary files: one that is missing, or not a folder, is
// named with the way out, and nothing is written.
TEST(HostBadInput, DemoWithoutAFolderForTemporaryFilesSaysSo)
{
    ScratchDir dir("demo-temp");
    const fs::path file = dir.write("plain", "not a folder");
    struct Case {
        fs::path temp;
        std::string reason;
    };
    // The three paths fail in different ways: nothing is there, a plain file is there, or a plain
    // file stands where a parent folder should be.
    const Case cases[] = {
        {dir.path() / "missing", "no folder for temporary files"},
        {file, "no folder for temporary files"},
        {file / "below", "no folder for temporary files"},
    };
    for (const Case& c : cases) {
        // The second argument sets TMPDIR for this run of the host.
        auto run = runHost({"demo"}, {{"TMPDIR", c.temp.string()}});
        EXPECT_EQ(run.status, 2) << c.temp;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // The message has to name the variable, since that is what the user can change.
        EXPECT_NE(run.err.find("TMPDIR"), std::string::npos) << run.err;
    }
    // The plain file served as the temporary folder in one case and as its parent in another, so
    // it must still hold its text. The missing folder must not have been created on the way.
    EXPECT_EQ(readFile(file), "not a folder");
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}
