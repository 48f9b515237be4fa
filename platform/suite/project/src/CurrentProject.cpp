/*
 * Owns the one project that is open and keeps the file write guard matched to it. Opening or
 * creating a project replaces the current one and installs a guard that classifies paths relative
 * to its folder; closing removes both.
 */
#include "suite/project/ProjectDb.h"

#include "ProjectText.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

namespace tessarel::suite {

namespace {

std::unique_ptr<ProjectDb>& current()
{
    static std::unique_ptr<ProjectDb> project;
    return project;
}

// What a file of the project folder is to a write: its database, a floor's drawing, or neither.
files::Protection protectionOf(const ProjectDb& project, const std::filesystem::path& relative)
{
    const std::string name = relative.generic_string();
    const std::string db = ProjectDb::kFileName;
    // The suffixes are those of the journal, write-ahead log and shared-memory files that SQLite
    // keeps beside a database.
    if (name == db || name == db + "-journal" || name == db + "-wal" || name == db + "-shm")
        return files::Protection::Database;
    try {
        for (const FloorRecord& floor : project.floors()) {
            // A floor without a drawing of its own is taken to use its name: "F1" gives "F1.dwg".
            const std::wstring drawing = floor.drawing.empty() ? floor.name + L".dwg" : floor.drawing;
            if (std::filesystem::path(toUtf8(drawing)).lexically_normal() == relative)
                return files::Protection::Drawing;
        }
    } catch (const ProjectError&) {
        // A project whose floors cannot be read names no drawing.
    }
    return files::Protection::None;
}

ProjectDb& makeCurrent(std::unique_ptr<ProjectDb> project)
{
    current() = std::move(project);
    // The guard's callback keeps this raw pointer, so it must not outlive the project.
    const ProjectDb* guarded = current().get();
    files::setWriteGuard({guarded->folder(), [guarded](const std::filesystem::path& relative) {
                              return protectionOf(*guarded, relative);
                          }});
    return *current();
}

} // namespace

ProjectDb& openProject(const std::filesystem::path& folder)
{
    return makeCurrent(ProjectDb::open(folder)); // throws before anything changes
}

ProjectDb& createProject(const std::filesystem::path& folder)
{
    return makeCurrent(ProjectDb::create(folder));
}

void closeProject()
{
    // The guard goes first, since its callback reads the project that the next line destroys.
    files::clearWriteGuard();
    current().reset();
}

ProjectDb* currentProject() { return current().get(); }

ProjectDb* project() { return current().get(); }

} // namespace tessarel::suite
