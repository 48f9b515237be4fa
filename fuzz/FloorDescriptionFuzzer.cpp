// The floor-description reader: every check, and every floor drawn in memory. A description
// is either refused with a reason or drawn; nothing may escape as an exception or a fault. A
// description that passes the checks is built into a project.
#include "FuzzSupport.h"

#include "suite/builder/FloorDescription.h"
#include "suite/project/ProjectDb.h"

#include <system_error>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarel::fuzz;
    const std::string_view bytes = bytesOf(data, size);
    if (!tessarel::suite::checkFloorDescription(bytes).empty())
        return 0;
    const auto description = scratchFile("floor.json", bytes);
    const auto project = description.parent_path() / "project";
    std::error_code ec;
    std::filesystem::remove_all(project, ec);
    const std::string problem = tessarel::suite::buildProjectFromDescription(description, project);
    // The file system may still refuse a name the checks allow: then the build says why.
    require(problem.empty() == std::filesystem::is_regular_file(project / tessarel::suite::ProjectDb::kFileName),
            "a build that answers success leaves its project, one that fails says why");
    std::filesystem::remove_all(project, ec);
    return 0;
}
