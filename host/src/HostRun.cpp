#include "HostRun.h"

#include "FloorDrawing.h"
#include "FreedBeside.h"
#include "ModuleSession.h"
#include "ProjectBuilder.h"
#include "RunOutputs.h"
#include "RunSummary.h"
#include "ScriptRun.h"
#include "SvgExport.h"

#include "cad/AcedCommandLine.h"
#include "cad/DrawingFileNames.h"
#include "suite/project/ProjectDb.h"
#include "suite/ui/ProgressDlg.h"
#include "win32/FileWrite.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace tessarel::host {
namespace {

int fail(ExitStatus status, const std::string& message)
{
    std::cerr << "tessarel: " << message << "\n";
    return status;
}

} // namespace

fs::path defaultModulePath()
{
    fs::path exe = fs::read_symlink("/proc/self/exe");
    return exe.parent_path().parent_path() / "lib" / "libtessarel.so";
}

namespace {

// The project as the run found it: every write to the database is one transaction, and every
// file the run writes is journalled, so a script error takes both back.
class RunTransaction {
public:
    explicit RunTransaction(suite::ProjectDb& project) : project_(project)
    {
        project_.beginTransaction(); // throws when another program holds the project
        files::beginJournal(project.folder());
    }
    ~RunTransaction() { rollBack(); }
    RunTransaction(const RunTransaction&) = delete;
    RunTransaction& operator=(const RunTransaction&) = delete;

    // "" or what could not be put back.
    std::string rollBack()
    {
        if (done_)
            return {};
        done_ = true;
        project_.rollBackTransaction();
        return files::rollBackJournal();
    }
    // Throws ProjectError when the database cannot take what the run wrote.
    void commit()
    {
        done_ = true;
        files::endJournal();
        project_.endTransaction();
    }

private:
    suite::ProjectDb& project_;
    bool done_ = false;
};

// The whole project read once before the script runs, so a value of the wrong kind is the
// project's error and not a command's.
void readWholeProject(const suite::ProjectDb& project)
{
    project.floors();
    project.components();
    project.currentFloor();
}

// The crash guard's saves may each have kept a backup: the backup is the drawing as the run found it.
std::string keepOpenedDrawingAsBak(const fs::path& drawing)
{
    const fs::path bak = cad::drawingBackupPath(drawing);
    // A run's one save has just made the drawing it opened the backup, as a plain file of the
    // folder: nothing to write again.
    std::error_code ec;
    const bool plainBak = fs::is_regular_file(fs::symlink_status(bak, ec)) && files::targetProblem(bak).empty();
    if (plainBak && files::journalOriginalIsAt(drawing, bak))
        return {};
    const std::optional<std::string> opened = files::journalOriginal(drawing);
    if (!opened)
        return {};
    if (plainBak && files::readFile(bak) == opened)
        return {};
    return files::replaceFile(bak, *opened);
}

// The files the run wrote: those of the project folder as the journal saw them, by their names
// inside it, then the outputs it was asked for outside the folder.
std::vector<std::string> writtenFiles(const suite::ProjectDb& project, const RunOptions& options)
{
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(project.folder(), ec), ec);
    std::vector<std::string> names;
    for (const fs::path& file : files::journalledFiles())
        names.push_back(file.lexically_relative(folder).string());
    for (const std::optional<fs::path>* output : {&options.out, &options.dxf, &options.svg, &options.notation}) {
        if (!*output)
            continue;
        const fs::path inside = fs::weakly_canonical(fs::absolute(**output, ec), ec).lexically_relative(folder);
        if (inside.empty() || *inside.begin() == "..")
            names.push_back((*output)->string());
    }
    return names;
}

int runOpenProject(const RunOptions& options, suite::ProjectDb& project)
{
    // A project database that opens may still lack what the host reads from it.
    DrawingPath drawingPath;
    try {
        readWholeProject(project);
        drawingPath = floorDrawingPath(project, options.floor);
    } catch (const std::exception& e) {
        return fail(kExitScriptError, options.project.string() + ": " + e.what());
    }
    if (!drawingPath.ok)
        return fail(kExitScriptError, drawingPath.error);
    if (auto problem = outputsProblem(project, options, drawingPath.path); !problem.empty())
        return fail(kExitScriptError, problem);

    std::optional<RunTransaction> transaction;
    try {
        transaction.emplace(project);
        // The floor whose drawing is open is the current floor, as in the suite.
        for (const auto& floor : project.floors())
            if (floor.name == options.floor && project.currentFloor() != floor.id)
                project.setCurrentFloor(floor.id);
    } catch (const suite::ProjectError& e) {
        return fail(kExitScriptError, options.project.string() + ": cannot write the project (" + e.what() + ")");
    }

    ModuleSession module;
    if (auto error = module.load(defaultModulePath()); !error.empty())
        return fail(kExitScriptError, error);

    FloorDrawing drawing;
    if (auto error = drawing.open(drawingPath.path); !error.empty()) {
        module.unload();
        return fail(kExitScriptError, error);
    }

    if (options.dbReactor) {
        // The module exports the attach for its sibling modules; the host calls it as one would.
        using AttachFn = void (*)(AcDbDatabase*);
        auto attach = reinterpret_cast<AttachFn>(dlsym(module.handle(), "AttachDbReactor"));
        if (!attach) {
            drawing.close();
            module.unload();
            return fail(kExitScriptError, "the module exports no AttachDbReactor");
        }
        attach(drawing.database());
    }

    std::optional<RunSummary> summary(std::in_place, drawing.database());
    cad::setCommandLineEcho(true);
    ui::setProgressEcho(true);
    ScriptResult result = runQueuedScript();
    ui::setProgressEcho(false);
    cad::setCommandLineEcho(false);
    std::cout << std::endl;
    if (!result.message.empty())
        std::cerr << "tessarel: " << result.message << "\n";

    // A script that stopped on a line it did not fit leaves its work half done: every file of
    // the project stays as it was, the database included. A command that failed through the
    // crash guard is saved, as the guard's rule says.
    std::string saveError;
    FreedBeside freeing; // ends before the drawing and the module, whatever way the run ends
    if (result.status != kExitScriptError) {
        saveError = drawing.save(options.out.value_or(drawingPath.path));
        if (saveError.empty())
            saveError = keepOpenedDrawingAsBak(drawingPath.path);
        // Both exports take the entities from one drawing of them, made after the save: nothing
        // changes the drawing between the two.
        std::unique_ptr<FloorDrawn> drawn;
        if (saveError.empty() && options.dxf && options.svg && drawing.database())
            drawn = std::make_unique<FloorDrawn>(*drawing.database());
        if (drawn) {
            saveError = drawing.exportDxfAndSvg(*options.dxf, *options.svg, *drawn);
            // What it drew reads nothing of the drawing or the module as it is freed.
            freeing.give(std::move(drawn));
        } else {
            if (saveError.empty() && options.dxf)
                saveError = drawing.exportDxf(*options.dxf);
            if (saveError.empty() && options.svg)
                saveError = drawing.exportSvg(*options.svg);
        }
        if (saveError.empty() && options.notation)
            saveError = module.writeNotation(*options.notation);
    }
    summary->countEntities();
    const std::vector<std::string> written = writtenFiles(project, options);
    drawing.close();
    module.unload();
    if (result.status == kExitScriptError) {
        if (auto error = transaction->rollBack(); !error.empty())
            std::cerr << "tessarel: " << error << "\n";
    } else {
        try {
            transaction->commit();
        } catch (const suite::ProjectError& e) {
            if (saveError.empty())
                saveError = options.project.string() + ": cannot write the project (" + e.what() + ")";
        }
    }
    if (!saveError.empty())
        return fail(kExitCommandFailed, saveError);
    if (result.status != kExitScriptError)
        std::cerr << summary->text(project.tablesWritten(), written);
    return result.status;
}

} // namespace

int runProject(const RunOptions& options)
{
    auto& queue = script::InputQueue::instance();
    if (!queue.loadFile(options.script.string()))
        return fail(kExitScriptError, options.script.string() + ": cannot read the script");

    suite::ProjectDb* project = nullptr;
    try {
        project = &suite::openProject(options.project);
    } catch (const std::exception& e) {
        queue.clear();
        return fail(kExitScriptError, e.what());
    }
    int status = kExitScriptError;
    try {
        status = runOpenProject(options, *project);
    } catch (const suite::ProjectError& e) {
        // A write the database refused outside any command's guard (a full disk, say).
        status = fail(kExitCommandFailed, options.project.string() + ": cannot write the project (" + e.what() + ")");
    }
    suite::closeProject();
    queue.clear();
    return status;
}

int runDemo()
{
    fs::path examples = TESSAREL_EXAMPLES_DIR;
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec)
        return fail(kExitScriptError, "no folder for temporary files (" + ec.message() + "): set TMPDIR to one");
    fs::path work = temp / "tessarel-demo";
    fs::remove_all(work, ec);
    if (fs::create_directories(work, ec); ec)
        return fail(kExitScriptError, "cannot make " + work.string() + " (" + ec.message() + ")");
    if (auto error = buildProject(examples / "frame" / "frame.json", work / "frame"); !error.empty())
        return fail(kExitScriptError, error);
    RunOptions options;
    options.project = work / "frame";
    options.floor = L"首层";
    options.script = examples / "frame" / "demo.scr";
    options.dxf = work / "frame.dxf";
    options.svg = work / "frame.svg";
    options.notation = work / "frame.notation.tsv";
    std::cout << "tessarel demo: project built in " << options.project.string() << "\n";
    int status = runProject(options);
    std::cout << "tessarel demo: drawing, DXF, SVG and plane-notation tables written under " << work.string() << "\n";
    return status;
}

} // namespace tessarel::host
