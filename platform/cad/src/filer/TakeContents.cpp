/*
 * Swaps stubs, handseed, roots and clayer between two database states, then corrects the stubs'
 * back pointers.
 */
#include "filer/TakeContents.h"

#include <utility>

#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "db/DatabaseState.h"

namespace tessarel::cad {

void takeContents(AcDbDatabase* target, AcDbDatabase* source)
{
    DatabaseState& a = ObjectAccess::state(target);
    DatabaseState& b = ObjectAccess::state(source);
    // Undo records name the old objects: they go with them.
    a.undoGroups.clear();
    a.undoDepth = 0;
    std::swap(a.stubs, b.stubs);
    std::swap(a.handseed, b.handseed);
    std::swap(a.roots, b.roots);
    std::swap(a.clayer, b.clayer);
    // The swapped stubs still point at the database they came from; without both loops they would
    // name the wrong one.
    for (auto& [handle, stub] : a.stubs)
        stub->database = target;
    for (auto& [handle, stub] : b.stubs)
        stub->database = source;
}

} // namespace tessarel::cad
