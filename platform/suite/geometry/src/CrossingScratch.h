#pragma once

// Point lists kept per thread between crossing calls: outlines and lines are crossed by the
// thousand. The outer list gathers what a whole border or outline crosses; the inner one takes
// each pair of borders' points. A user of the outer list may call one of the inner list, never the
// reverse, and each user empties its list first. Private to the geometry library.

#include "cad/AcGePoint3dArray.h"

namespace tessarel::geo {

inline AcGePoint3dArray &outerCrossings() {
  thread_local AcGePoint3dArray list;
  return list;
}

inline AcGePoint3dArray &innerCrossings() {
  thread_local AcGePoint3dArray list;
  return list;
}

} // namespace tessarel::geo
