#pragma once
// What the system gives a component of a type when it is made: the default parameter set of its
// type ("ComParmsSet.xml" in the system folder) and the section parameters of its section code
// ("VectorParms.xml"). Both tables are this stand-in's own, read once per system folder.
#include <vector>

#include "suite/project/ProjectRecords.h"

namespace tessarel::suite {

class ProjectDb;

// The default parameter rows of the type; empty when the system table has none.
std::vector<DefaultParmRecord> systemDefaultParms(int comType);
// The section code a new component of the type takes: the value of its default parameter
// "VectorID", 0 when it has none.
int defaultSectionCode(int comType);
// The section parameter rows of the code, in table order; empty for a code the system does not
// know.
std::vector<VectorParmRecord> sectionTemplate(int code);
bool hasSectionTemplate(int code);
// Adds to the project the default parameter set of every type of the system table that the
// project has none of.
void addSystemDefaultParms(ProjectDb& project);

} // namespace tessarel::suite
