#pragma once
// Object, id-list and point-list helpers of the suite.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcadErrorStatus.h"
#include "cad/AdsDefs.h"
#include "mfc/CArray.h"

class AcDbCurve;
class AcDbDatabase;
class AcDbPolyline;
class AcGeEllipArc3d;
class AcGeVector3d;
class CGeBorder;
class AcRxClass;

namespace KvFun::ent {

// A copy of the entity (its data, extended data and layer) appended to the model space of the
// entity's own database: 1 with the copy's id; 0 when the entity cannot be read or the drawing
// does not take the copy (which is then deleted).
int CloneObject(AcDbObjectId id, AcDbObjectId& cloneId);
// Erases (true) or un-erases (false) the object; eOk when it already is in that state.
Acad::ErrorStatus Erase(AcDbObjectId id, bool erase = true);
// Not null, with a live (not erased) object behind it.
bool IsObjectValid(AcDbObjectId id);
// Keeps, in order, the valid ids; answers their number.
int GetObjectValid(AcDbObjectIdArray& ids);
int GetObjectValid(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid);
// 1 when the object behind the id is of the class or derived from it, else 0.
int IsKindOf(AcDbObjectId id, const AcRxClass* cls);
// The database of the id; null for a null id.
AcDbDatabase* GetDbFromId(AcDbObjectId id);
// Drops every point lying within tol of an earlier kept one; answers the number left.
int MoveSamePoints(AcGePoint3dArray& pts, double tol = 1e-6);
int MoveSamePoints(CArray<AcGePoint3d>& pts, double tol = 1e-6);
// Sorts the points (stable) by the parameter of their closest point on the polyline: 1, or 0
// with the points unchanged when the polyline has no vertex.
int SortPoints(AcGePoint3dArray& pts, const AcDbPolyline& poly);
int SortPoints(CArray<AcGePoint3d>& pts, const AcDbPolyline& poly);
// Sorts the points (stable) by their projection on the direction.
int SortPoints(AcGePoint3dArray& pts, const AcGeVector3d& direction);
// Sorts the points (stable) by the projection on the direction of their offset from base.
void SortPointsAlong(AcGePoint3dArray& pts, const AcGePoint3d& base, const AcGeVector3d& direction);
// Sorts the points (stable) by distance from base, nearest first.
void SortByDist(AcGePoint3dArray& pts, const AcGePoint3d& base);
// Sorts the points (stable) by their angle about centre, counted about normal from the direction
// centre -> ref, in [0, 2*pi); a point at the centre counts as angle 0.
void SortByAng(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGePoint3d& ref, AcGePoint3dArray& pts);
// The parameter of the point on the curve: 1, or 0 when the point does not lie on it.
int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& pt, double& param);
int GetParamAtPoint(AcDbObjectId curveId, const AcGePoint3d& pt, double& param);
// The ids of a that also are in b, in a's order, each once (same emptied first); answers their
// number.
int GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b, AcDbObjectIdArray& same);
// Highlights the entity, or ends its highlight. The headless display shows nothing: the ids are
// recorded (HighlightRecord.h). A null id changes nothing.
void HighLight(AcDbObjectId id);
void HighLight(const AcDbObjectIdArray& ids);
void UnHighLight(AcDbObjectId id);
void UnHighLight(const AcDbObjectIdArray& ids);
// Removes from ids every id of toRemove; answers the number removed.
int RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove);
// Keeps the first of every repeated id; answers the number left.
int RemoveSameObjs(AcDbObjectIdArray& ids);
// The ids of the list whose object is of the class or derived from it, in the list's order
// (appended); answers their number.
int GetObjsOfKind(const AcDbObjectIdArray& ids, const AcRxClass* cls, AcDbObjectIdArray& out);
// The live model-space entities whose DXF name or class name is one of the comma-separated
// names (no case), in drawing order; db null is the working database. Answers their number.
int GetObjectsOfKind(const ACHAR* typeNames, AcDbObjectIdArray& ids, AcDbDatabase* db = nullptr);
// The arc projected along the vertical onto the plane through its begin point with the normal:
// the elliptic arc over the same plan track, its parameters those of the arc's angles (from the
// plane's steepest direction) and running the arc's way. 0, the ellipse untouched, for a border
// that is no arc or a plane that stands upright.
int ProjectArcToEclipse(const CGeBorder& arc, const AcGeVector3d& normal, AcGeEllipArc3d& ellipse);
// Offset copies of the curve (the caller deletes them); a distance of 0 gives one copy.
Acad::ErrorStatus OffSetCurve(const AcDbCurve* curve, double distance, AcDbVoidPtrArray& curves);

} // namespace KvFun::ent
