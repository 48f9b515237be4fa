#pragma once
// The distinct ids of a list that names some of them many times, as a change log does (once per
// write of an object).
#include <vector>

#include "cad/AcDbObjectId.h"

namespace CommonLogic {

// Leaves ids as a std::set<AcDbObjectId> of them holds them, in its order: of ids alike under
// operator< the first met, sorted. The repeats go by the id's value first, so that only the
// distinct ids are sorted.
void KeepDistinctInIdOrder(std::vector<AcDbObjectId>& ids);

} // namespace CommonLogic
