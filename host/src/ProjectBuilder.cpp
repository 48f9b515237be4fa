#include "ProjectBuilder.h"

#include <iostream>

#include "suite/builder/FloorDescription.h"

namespace tessarel::host {

std::string buildProject(const std::filesystem::path& description, const std::filesystem::path& folder)
{
    std::vector<std::string> warnings;
    const std::string error = suite::buildProjectFromDescription(description, folder, &warnings);
    for (const std::string& warning : warnings)
        std::cerr << warning << '\n';
    return error;
}

} // namespace tessarel::host
