/*
 * Forwards area analysis to CAreaOprFast.
 */
#include "suite/geometry/AreaAnalyseOpr.h"

#include "suite/geometry/AreaOprFast.h"

// result must not be the same array as areas: it is emptied first.
int CAreaAnalyseOpr::AnalyseAreas_Large(const CArray<CGeArea> &areas, CArray<CGeArea> &result, int /*mode*/) {
  result.RemoveAll();
  CAreaOprFast::AnalyseAreas_Large(areas, result, 0);
  return static_cast<int>(result.GetSize());
}
