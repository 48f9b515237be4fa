#include "ProjectBuilder.h"

#include "suite/builder/FloorDescription.h"

namespace tessarel::host {

std::string buildProject(const std::filesystem::path& description, const std::filesystem::path& folder)
{
    return suite::buildProjectFromDescription(description, folder);
}

} // namespace tessarel::host
