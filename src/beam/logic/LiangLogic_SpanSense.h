#pragma once
// Whether the spans of a support object run against a line of beam borders: the first span whose
// ends, brought onto the line, lie more than 1 apart decides by which comes first along it.
#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

class CKvAcLiangZZ;

namespace liang_sort {

// The spans' ends brought onto one polyline through every border's begin and end.
bool SpansRunAgainstJoinedLine(const CKvAcLiangZZ& zz, const CArray<CGeBorder>& borders);
// The same answer; on a line of straight borders heading one way the ends are placed along it
// directly.
bool SpansRunAgainst(const CKvAcLiangZZ& zz, const CArray<CGeBorder>& borders);

} // namespace liang_sort
