#pragma once
// What answers read from the project are kept by: the project's data generation.
#include <cstdint>

#include "suite/project/ProjectDb.h"

namespace LiangLogicProject {

// The current project's data generation (unique in the process, new on every write); 0 without
// a project.
inline std::uint64_t Generation()
{
    const tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    return project ? project->dataGeneration() : 0;
}

} // namespace LiangLogicProject
