// tessarel: the headless host. Loads the module as the CAD program loads an application, opens a
// project's floor drawing, runs a command script, saves, exports.
#include "CalcRun.h"
#include "HostOptions.h"
#include "HostRun.h"
#include "ModuleSession.h"
#include "ProjectBuilder.h"

#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <CLI/CLI.hpp>

#include <clocale>
#include <locale>
#include <cstdio>
#include <iostream>

using namespace tessarel::host;

namespace {

// Loads the module and prints one line for each registered command. With `afterUnload` the module
// is unloaded before the list is read, so what is printed is what outlived the unload. A failed
// load and a failed unload answer different exit codes.
int listCommands(bool afterUnload)
{
    ModuleSession module;
    // An empty string means success here, as with the other calls in this file that answer an
    // error text.
    if (auto error = module.load(defaultModulePath()); !error.empty()) {
        std::cerr << "tessarel: " << error << "\n";
        return kExitScriptError;
    }
    if (afterUnload) {
        if (auto error = module.unload(); !error.empty()) {
            std::cerr << "tessarel: " << error << "\n";
            return kExitCommandFailed;
        }
    }
    for (const auto& command : registeredCommands())
        std::cout << formatCommand(command) << "\n";
    // Unloading waits until the list is printed, since the list is meant to show what loading
    // registered; in the other mode it has already been done above.
    if (!afterUnload)
        module.unload();
    return kExitOk;
}

} // namespace

int main(int argc, char** argv)
{
    // Wide text meets the file system and the terminal as UTF-8, whatever the user's locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // Only the character-type facet is taken from C.UTF-8. Numbers keep the classic format, so
    // streams created later write a decimal point and no digit grouping, which the exported text
    // depends on.
    std::locale::global(std::locale(std::locale::classic(), "C.UTF-8", std::locale::ctype));
    CLI::App app{"tessarel: runs the rebar-model module headless"};
    // Exactly one subcommand must be given, so after a successful parse one of the branches below
    // applies.
    app.require_subcommand(1);
    bool verbose = false;
    app.add_flag("--verbose", verbose, "trace opens, reactors and undo marks on standard error");

    auto* commands = app.add_subcommand("commands", "list the module's registered commands");
    bool afterUnload = false;
    commands->add_flag("--after-unload", afterUnload, "load, unload, then list what is still registered");

    // Options are bound to these variables by reference and filled in by parse, so they must be
    // declared in main's scope and not read before it.
    RunOptions run;
    std::string floor;
    auto* runCmd = app.add_subcommand("run", "run a command script on a floor of a project");
    runCmd->add_option("project", run.project, "project folder")->required();
    runCmd->add_option("--floor", floor, "floor name")->required();
    runCmd->add_option("--script", run.script, "command script")->required();
    runCmd->add_option("--out", run.out, "save the drawing here instead of the floor's file");
    runCmd->add_option("--dxf", run.dxf, "also write the drawing as DXF");
    runCmd->add_option("--svg", run.svg, "also write what the entities draw as SVG");
    runCmd->add_option("--notation", run.notation, "also write the plane-notation table of every support as TSV");
    runCmd->add_flag("--db-reactor", run.dbReactor,
                     "attach the module's database reactor to the drawing, as a sibling module does");

    std::filesystem::path description, buildFolder;
    auto* build = app.add_subcommand("build", "write a project folder from a floor description file");
    build->add_option("description", description, "floor description (JSON)")->required();
    build->add_option("project", buildFolder, "project folder to write")->required();

    auto* demo = app.add_subcommand("demo", "run the example project with its script");

    CalcOptions calc;
    std::string calcFloor;
    auto* calcCmd = app.add_subcommand("calc", "write a floor's calculation parameters, both sides, as JSON");
    calcCmd->add_option("project", calc.project, "project folder")->required();
    calcCmd->add_option("--floor", calcFloor, "floor name")->required();
    calcCmd->add_option("--out", calc.out, "write the JSON here instead of standard output");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports a help request as an exception too: exit prints the text and answers 0 for
        // it. Other parse errors carry the library's own codes, which are folded into
        // kExitScriptError.
        return app.exit(e) == 0 ? 0 : kExitScriptError;
    }
    // Set before any subcommand runs, so that tracing covers the module's loading as well.
    tessarel::diag::setVerbose(verbose);

    if (*commands)
        return listCommands(afterUnload);
    if (*runCmd) {
        // The command line gives the floor's name as UTF-8 bytes, while the run options hold it as
        // wide text; it can be converted only after parsing.
        run.floor = tessarel::fromUtf8(floor);
        return runProject(run);
    }
    if (*build) {
        std::string built;
        // `built` is printed only on success; on failure the reason goes to standard error and
        // standard output stays empty.
        if (auto error = buildProject(description, buildFolder, &built); !error.empty()) {
            std::cerr << "tessarel: " << error << "\n";
            return kExitScriptError;
        }
        std::cout << built;
        return kExitOk;
    }
    if (*demo)
        return runDemo();
    if (*calcCmd) {
        calc.floor = tessarel::fromUtf8(calcFloor);
        return runCalc(calc);
    }
    // Reached only if no branch above matched, which the required subcommand rules out; it gives
    // main a failing answer on that path.
    return kExitScriptError;
}
