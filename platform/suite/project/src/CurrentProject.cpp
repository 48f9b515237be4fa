#include "suite/project/ProjectDb.h"

#include "ProjectText.h"

namespace tessarel::suite {

namespace {

std::unique_ptr<ProjectDb>& current()
{
    static std::unique_ptr<ProjectDb> project;
    return project;
}

} // namespace

ProjectDb& openProject(const std::filesystem::path& folder)
{
    std::unique_ptr<ProjectDb> opened = ProjectDb::open(folder); // throws before anything changes
    current() = std::move(opened);
    return *current();
}

ProjectDb& createProject(const std::filesystem::path& folder)
{
    std::unique_ptr<ProjectDb> created = ProjectDb::create(folder);
    current() = std::move(created);
    return *current();
}

void closeProject() { current().reset(); }

ProjectDb* currentProject() { return current().get(); }

ProjectDb* project() { return current().get(); }

} // namespace tessarel::suite
