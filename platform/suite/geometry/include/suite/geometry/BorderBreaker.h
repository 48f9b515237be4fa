#pragma once

#include <vector>

#include "cad/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

// Breaks a set of borders into pieces where borders of different objects cross. The borders of
// one object (the segments of one polyline) never cut each other, so a single object breaks into
// its own segments.
class CBorderBreaker {
public:
  void AppendBorder(const CGeBorder &border);
  int GetBorderCount() const { return static_cast<int>(borders_.size()); }
  // The pieces of every border, in the order appended, each border cut at its crossings with the
  // borders of other attached objects (no null piece; pieces keep the attached object and tags).
  // out is emptied first; answers the number of pieces.
  int BreakAll(CArray<CGeBorder> &out) const;

private:
  std::vector<CGeBorder> borders_;
};

// A border breaker fed with drawing curves: lines, arcs and polylines (with their derived
// classes), each segment carrying the curve's id.
class CLineBreaker : public CBorderBreaker {
public:
  // Appends the curve's segments (zero-length ones dropped); answers how many, 0 for an object
  // that cannot be opened or is no such curve.
  int AppendId(AcDbObjectId id);
};
