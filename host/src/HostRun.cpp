#include "HostRun.h"

#include "FloorDrawing.h"
#include "ModuleSession.h"
#include "ProjectBuilder.h"
#include "ScriptRun.h"

#include "cad/AcedCommandLine.h"
#include "suite/project/ProjectDb.h"
#include "suite/ui/ProgressDlg.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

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

int runProject(const RunOptions& options)
{
    auto& queue = script::InputQueue::instance();
    if (!queue.loadFile(options.script.string()))
        return fail(kExitScriptError, options.script.string() + ": cannot read the script");

    suite::ProjectDb* project = nullptr;
    try {
        project = &suite::openProject(options.project);
    } catch (const std::exception& e) {
        return fail(kExitScriptError, e.what());
    }
    // A project database that opens may still lack what the host reads from it.
    DrawingPath drawingPath;
    try {
        drawingPath = floorDrawingPath(*project, options.floor);
    } catch (const std::exception& e) {
        suite::closeProject();
        return fail(kExitScriptError, options.project.string() + ": " + e.what());
    }
    if (!drawingPath.ok) {
        suite::closeProject();
        return fail(kExitScriptError, drawingPath.error);
    }
    // The floor whose drawing is open is the current floor, as in the suite.
    for (const auto& floor : project->floors())
        if (floor.name == options.floor)
            project->setCurrentFloor(floor.id);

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

    cad::setCommandLineEcho(true);
    ui::setProgressEcho(true);
    ScriptResult result = runQueuedScript();
    ui::setProgressEcho(false);
    cad::setCommandLineEcho(false);
    std::cout << std::endl;
    if (!result.message.empty())
        std::cerr << "tessarel: " << result.message << "\n";

    // A script that stopped on a line it did not fit leaves its work half done: the floor's
    // drawing stays as it was, and nothing is written. A command that failed through the crash
    // guard is saved, as the guard's rule says.
    std::string saveError;
    if (result.status != kExitScriptError) {
        saveError = drawing.save(options.out.value_or(drawingPath.path));
        if (saveError.empty() && options.dxf)
            saveError = drawing.exportDxf(*options.dxf);
        if (saveError.empty() && options.svg)
            saveError = drawing.exportSvg(*options.svg);
        if (saveError.empty() && options.notation)
            saveError = module.writeNotation(*options.notation);
    }
    drawing.close();
    module.unload();
    suite::closeProject();
    queue.clear();
    if (!saveError.empty())
        return fail(kExitCommandFailed, saveError);
    return result.status;
}

int runDemo()
{
    fs::path examples = TESSAREL_EXAMPLES_DIR;
    fs::path work = fs::temp_directory_path() / "tessarel-demo";
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::create_directories(work);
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
