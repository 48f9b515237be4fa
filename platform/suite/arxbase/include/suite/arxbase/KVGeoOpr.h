#pragma once
// Geometry on drawing outlines and the simple extended-data record of the suite's entities.
#include "cad/AcDbObjectId.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3dArray.h"

class AcDbObject;
class AcDbPolyline;
class AcGePoint3d;
class CGeBorder;
class CString;

class CKVGeoOpr {
public:
    // Registers the application in the object's database and sets the object's extended data of
    // that application to the two integers and the text (1001 name, 1071, 1071, 1000); 1 when
    // written, else 0.
    static int AppendAppName(AcDbObjectId id, const CString& appName, int value1, int value2, const CString& text);
    // The same on an object the caller holds open for write.
    static int AppendAppName(AcDbObject* object, const CString& appName, int value1, int value2, const CString& text);
    // Reads that record back: 1 when the object carries it, else 0 (outputs left as they were).
    static int GetSimpleInfo(AcDbObjectId id, const CString& appName, int& value1, int& value2, CString& text);
    // The same from an object the caller holds open.
    static int GetSimpleInfo(const AcDbObject* object, const CString& appName, int& value1, int& value2,
                             CString& text);

    // Nonzero when the point lies inside the closed outline or on it (within 1e-6).
    static int IsPtIn(const AcGePoint3d& pt, const AcDbPolyline& poly);
    // Nonzero when the point lies outside the outline and farther than tol from it.
    static int IsPtOut(const AcGePoint3d& pt, const AcDbPolyline& poly, double tol = 1e-6);

    // Points where the two polylines (or the polyline and the border) cross or touch, each once,
    // into pts (emptied first); answers their number. Arcs are exact.
    static int IntersectPoly(const AcDbPolyline& poly, const AcDbPolyline& other, AcGePoint3dArray& pts);
    static int IntersectPoly(const AcDbPolyline& poly, const CGeBorder& border, AcGePoint3dArray& pts);

    // The closed outline with every edge moved outwards by dist (negative: inwards), neighbours
    // joined where their moved lines meet (CMovePoly::MovePolyClosed). 1 with result set, or 0
    // with result untouched when the outline cannot be moved so far.
    static int MoveSimplePoly_Spec(const AcDbPolyline& poly, double dist, AcDbPolyline& result);
    static int MoveSimplePoly_Spec(AcDbPolyline& poly, double dist);
    // As above with one distance per edge, in order: (0, 5, 0, 5) lengthens a four-sided member
    // outline by 5 at the sides from vertex 1 and from vertex 3 and keeps its long sides.
    static int MovePoly_Spec(const AcDbPolyline& poly, const AcGeDoubleArray& dists, AcDbPolyline& result);
    static int MovePoly_Spec(AcDbPolyline& poly, const AcGeDoubleArray& dists);

    // The arch of height h over s and e in its elevation profile: x is the distance along the
    // chord from s, y the elevation. poly becomes the open polyline (0, s.z) -> (D, e.z), D the
    // distance from s to e, whose vertex 0 carries the bulge of an arc rising h above that chord.
    // 0 (poly untouched) when h is not positive or s and e coincide.
    static int GetGongPoly(const AcGePoint3d& s, const AcGePoint3d& e, double h, AcDbPolyline& poly);
};
