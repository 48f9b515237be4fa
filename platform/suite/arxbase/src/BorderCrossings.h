#pragma once
// Where two lists of borders cross or touch, each point once. Private to arxbase.
#include "cad/AcGePoint3dArray.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

namespace tessarel::arxbase {

void crossings(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b, AcGePoint3dArray& pts);

} // namespace tessarel::arxbase
