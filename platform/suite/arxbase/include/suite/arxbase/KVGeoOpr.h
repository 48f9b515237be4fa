#pragma once
// Geometry on drawing outlines and the simple extended-data record of the suite's entities.
#include "cad/AcDbObjectId.h"

class AcDbPolyline;
class AcGePoint3d;
class CString;

class CKVGeoOpr {
public:
    // Registers the application in the object's database and sets the object's extended data of
    // that application to the two integers and the text (1001 name, 1071, 1071, 1000); 1 when
    // written, else 0.
    static int AppendAppName(AcDbObjectId id, const CString& appName, int value1, int value2, const CString& text);
    // Reads that record back: 1 when the object carries it, else 0 (outputs left as they were).
    static int GetSimpleInfo(AcDbObjectId id, const CString& appName, int& value1, int& value2, CString& text);

    // Nonzero when the point lies inside the closed outline or on it (within 1e-6).
    static int IsPtIn(const AcGePoint3d& pt, const AcDbPolyline& poly);
    // Nonzero when the point lies outside the outline and farther than tol from it.
    static int IsPtOut(const AcGePoint3d& pt, const AcDbPolyline& poly, double tol = 1e-6);
};
