#pragma once
// The platform's curve entities as curve pieces, and what is computed from pieces alike for every
// kind: intersections and extents.
#include <vector>

#include "cad/AcDb.h"
#include "cad/AcadErrorStatus.h"
#include "cad/AcGePoint3dArray.h"
#include "entities/CurvePiece.h"

class AcDbEntity;
class AcDbExtents;
class AcDbPolyline;

namespace tessarel::cad::curve {

// The pieces of a line, ray, arc, circle or polyline (extended as intersectWith extends it);
// false for any other entity. planeZ receives the height the entity lies at.
bool piecesOf(const AcDbEntity* entity, bool extend, std::vector<Piece>& pieces, double* planeZ = nullptr);
std::vector<Piece> polylinePieces(const AcDbPolyline& polyline, bool extend = false);
// The same appended to pieces (whose storage a caller may keep from one call to the next).
void appendPolylinePieces(const AcDbPolyline& polyline, bool extend, std::vector<Piece>& pieces);

// intersectWith for the platform's curves: the crossing points in the XY plane, at the height of
// `self`. eNotImplementedYet when either entity is not a curve the platform knows.
Acad::ErrorStatus intersectEntities(const AcDbEntity* self, const AcDbEntity* other, AcDb::Intersect type,
                                    AcGePoint3dArray& points);
Acad::ErrorStatus extentsOfPieces(const std::vector<Piece>& pieces, double z, AcDbExtents& extents);

} // namespace tessarel::cad::curve
