#pragma once
// Routines of the reactor source that no notification calls: overlap of construction segments,
// entity collection by class or component type, beam-group splitting, persistent reactors and
// curves as polyline vertices.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class AcDbCurve;
class AcDbDatabase;
class AcDbObject;
class AcDbPolyline;
class AcRxClass;
class CKvAcSGD;

// 1 when another construction segment inside the segment's outline (shrunk by 5) has an outline
// of its own but the same "SGDLB" attribute.
int IsSgdOverlapped(const CKvAcSGD* segment);
// Appends every model-space entity that is not of the class.
int CollectOtherEntities(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids);
// Hides the centralised label of every entity that is not a beam support object, but the first.
void HideLabelsOfOtherEntities(AcDbDatabase* db);
// Appends every live model-space entity with a positive component id of one of the types.
int CollectByComTypes(AcDbDatabase* db, const AcArray<int>& comTypes, AcDbObjectIdArray& ids);
// The other members of the object's beam group, split into support objects and the rest.
int SplitGroupMembers(AcDbObjectId object, AcDbObjectIdArray& supports, AcDbObjectIdArray& others);
// Removes the persistent reactors of the object (open for write); 1 with the last one removed.
int TakePersistentReactor(AcDbObject* object, AcDbObjectId& last);
// An AcDbLine or AcDbArc into vertices 0 and 1 of the polyline; 0 for any other curve.
int AppendCurveAsVertices(const AcDbCurve* curve, AcDbPolyline& poly);
