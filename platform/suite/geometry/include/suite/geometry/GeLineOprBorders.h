#pragma once
// Where CGeLineOpr gets what it cannot read itself: the centre-line borders and the outline of a
// member by its id. The geometry library knows no entity class, so the entity library registers
// one provider of each when it loads (the last registered wins); without one every member gives
// none.
#include <functional>

#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

class AcDbPolyline;

namespace tessarel::suite::geometry {

// Appends the member's centre-line borders in their drawn order, each carrying the member's id;
// answers how many it appended (0 for an object that is no line member).
using LineBordersProvider = std::function<int(AcDbObjectId id, CArray<CGeBorder> &borders)>;
// The member's closed outline; nonzero when it has one (the polyline untouched otherwise).
using OutlineProvider = std::function<int(AcDbObjectId id, AcDbPolyline &outline)>;

// Removes the needless vertices of a member's own shape (KvPoly::RemoveVertexNotNeed with tol and
// mode 3) and writes the member back when any went: kind 1 the course of a line member, kind 2
// the outline of an area member. Answers the number of vertices removed.
using VertexTidier = std::function<int(AcDbObjectId id, double tol, int kind)>;

void setLineBordersProvider(LineBordersProvider provider);
void setOutlineProvider(OutlineProvider provider);
void setVertexTidier(VertexTidier tidier);

int lineBordersOf(AcDbObjectId id, CArray<CGeBorder> &borders);
int outlineOf(AcDbObjectId id, AcDbPolyline &outline);
int tidyVerticesOf(AcDbObjectId id, double tol, int kind);

} // namespace tessarel::suite::geometry
