#pragma once

#include "mfc/CArray.h"
#include "suite/geometry/GeArea.h"

// The suite's region analysis under the name the calculation hand-off calls: the outer outline
// of each separate piece the areas form together (CAreaOprFast::AnalyseAreas_Large). The modes
// 0 and 1 that callers pass give the same outlines here. Answers the number of areas.
class CAreaAnalyseOpr {
public:
  static int AnalyseAreas_Large(const CArray<CGeArea> &areas, CArray<CGeArea> &result, int mode = 0);
};
