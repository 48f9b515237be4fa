/*
 * Drives the host binary for the tests and reads back what it left in a project folder. Builds and
 * runs go through runHost, with the command line put together here. What a run saved is read in
 * three ways: as raw bytes, as text searched for handles, and through the drawing database, whose
 * model space is walked entity by entity. The SVG helpers write a script into the scratch folder,
 * run it with the export on and search the exported text.
 */
#include "HostProject.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "suite/base/GUtilDb.h"
#include "win32/Utf8.h"

namespace fs = std::filesystem;

fs::path exampleDescription()
{
    return fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "frame.json";
}

::testing::AssertionResult buildProject(const fs::path& description, const fs::path& project)
{
    const HostResult built = runHost({"build", description.string(), project.string()});
    if (built.status == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "build exited " << built.status << ": " << built.err;
}

::testing::AssertionResult buildExample(const fs::path& project)
{
    return buildProject(exampleDescription(), project);
}

fs::path buildProject(const ScratchDir& dir, const std::string& description)
{
    const fs::path project = dir.path() / "project";
    // A failed build is recorded without ending the test, so the path is returned either way.
    EXPECT_TRUE(buildProject(dir.write("floor.json", description), project));
    return project;
}

HostResult runScript(const fs::path& project, const fs::path& script, const std::vector<std::string>& extra,
                     const std::string& floor)
{
    std::vector<std::string> args = {"run", project.string(), "--floor", floor, "--script", script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return runHost(args);
}

void expectRefused(const HostResult& run, const std::string& named)
{
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> handlesOf(const fs::path& drawing, const std::string& className)
{
    const std::string text = readFile(drawing);
    // The search is on the file's text, so the two keys must stand side by side without spaces.
    // For CKvAcPole the tag is "class":"CKvAcPole","handle":" and what follows, up to the next
    // quote, is the handle. The closing quote after the class name keeps longer names with the
    // same beginning out.
    const std::string tag = "\"class\":\"" + className + "\",\"handle\":\"";
    std::vector<std::string> handles;
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        const size_t begin = at + tag.size();
        handles.push_back(text.substr(begin, text.find('"', begin) - begin));
    }
    return handles;
}

void forEachEntity(const fs::path& drawing, const std::function<void(AcDbEntity* entity)>& visit)
{
    AcDbDatabase db(false, true);
    EXPECT_EQ(db.readDwgFile(tessarel::fromUtf8(drawing.string()).c_str()), Acad::eOk);
    // The iterator is owned here; when there is none, the loop visits nothing.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(&db));
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        // An entity that does not open is passed over without failing the test.
        if (it->getEntity(entity) != Acad::eOk)
            continue;
        visit(entity);
        // Closing is this loop's work, so visit must leave the entity open.
        entity->close();
    }
}

void execute(const fs::path& project, const std::string& sql)
{
    sqlite3* db = nullptr;
    // On failure ASSERT_EQ returns from this function only; the calling test goes on unless it
    // checks for itself.
    ASSERT_EQ(sqlite3_open((project / "project.db").string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

SvgRun runWithSvg(const ScratchDir& dir, const fs::path& project, const std::string& name, const std::string& script)
{
    const fs::path svg = dir.path() / "floor.svg";
    SvgRun run;
    run.result = runScript(project, dir.write(name, script), {"--svg", svg.string()});
    // Empty when the run exported nothing, so callers check the status before they search the
    // text.
    run.svg = readFile(svg);
    return run;
}

void expectRunDraws(const ScratchDir& dir, const fs::path& project, const std::string& name, const std::string& script,
                    const std::string& out, const std::vector<DrawnPiece>& pieces)
{
    const auto [run, drawn] = runWithSvg(dir, project, name, script);
    // After a failed run the pieces are not searched for, which keeps the host's error text as the
    // one message.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, out);
    for (const DrawnPiece& piece : pieces) {
        SCOPED_TRACE(piece.what);
        EXPECT_NE(drawn.find(piece.svg), std::string::npos) << piece.svg;
    }
}
