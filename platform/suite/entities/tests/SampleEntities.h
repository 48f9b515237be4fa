#pragma once
// Every class of the library, and a way to give any of them distinctive contents, so that a
// test over all classes sees each field move.
#include <vector>

#include "cad/AcRxClass.h"

class CKvAcEntity;

namespace enttest {

struct ClassCase {
    const char* name;
    AcRxClass* (*desc)();
};

const std::vector<ClassCase>& allEntityClasses();

// Fills the fields the entity's classes have with values that differ from the defaults. Ids are
// left out: a DXF file names objects of its own file.
void populate(CKvAcEntity* entity);

} // namespace enttest
