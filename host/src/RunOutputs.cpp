#include "RunOutputs.h"

#include "FloorDrawing.h"

#include "cad/DrawingFileNames.h"
#include "suite/project/ProjectDb.h"

#include <map>

namespace fs = std::filesystem;

namespace tessarel::host {
namespace {

// The files the module reads and writes in the project folder: its schedules, the side-bar
// table and the schedules' new-row defaults.
const char* const kModuleFiles[] = {"zhutabledata.xml",        "qiangtabledata.xml", "gzhtabledata.xml",
                                    "dulijichutabledata.xml", "LianLiangtabledata.xml", "YaoJinTable.xml",
                                    "TableDefData.ini"};

} // namespace

fs::path resolved(const fs::path& path)
{
    std::error_code ec;
    fs::path file = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::absolute(path, ec).lexically_normal() : file;
}

std::string outputsProblem(const suite::ProjectDb& project, const RunOptions& options, const fs::path& ownDrawing)
{
    std::map<fs::path, std::string> kept;
    const fs::path folder = project.folder();
    const std::string db = suite::ProjectDb::kFileName;
    for (const std::string& name : {db, db + "-journal", db + "-wal", db + "-shm"})
        kept[resolved(folder / name)] = "the project database";
    for (const char* name : kModuleFiles)
        kept[resolved(folder / name)] = "a file the module keeps in the project";
    for (const auto& floor : project.floors()) {
        const DrawingPath drawing = floorDrawingPath(project, floor.name);
        if (!drawing.ok)
            continue;
        kept[resolved(drawing.path)] = "a floor's drawing";
        kept[resolved(cad::drawingBackupPath(drawing.path))] = "a floor drawing's backup";
    }
    const fs::path own = resolved(ownDrawing);
    const std::pair<const char*, const std::optional<fs::path>*> outputs[] = {
        {"--out", &options.out}, {"--dxf", &options.dxf}, {"--svg", &options.svg}, {"--notation", &options.notation}};
    for (const auto& [option, path] : outputs) {
        if (!*path)
            continue;
        const fs::path file = resolved(**path);
        // The drawing's save goes to its own file when --out names it.
        if (option == std::string("--out") && file == own)
            continue;
        if (auto it = kept.find(file); it != kept.end())
            return std::string(option) + " " + (*path)->string() + ": would replace " + it->second;
    }
    return {};
}

} // namespace tessarel::host
