#pragma once
// Several operations asked at once whether an object is theirs.
#include "cad/AcDbObjectId.h"

class CGjOp;

namespace tessarel::suite::kernel {

// Bit k set when ops[k] claims the object (its IsMyEnt answers nonzero); a null operation
// claims nothing. The sibling modules' operations, which claim by class alone, answer from their
// classes with the object's class and erased state read once; any other is asked, in order.
// At most 32 operations.
unsigned ClaimsOf(AcDbObjectId id, CGjOp* const* ops, int count);

} // namespace tessarel::suite::kernel
