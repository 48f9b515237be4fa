#pragma once
// A closed outline asked about many points or borders: its box, area and borders are worked out
// once. Every answer is the one CKVGeoOpr gives for the same polyline.
#include <memory>

#include "cad/AcGePoint3dArray.h"

class AcDbPolyline;
class AcGePoint3d;
class CGeBorder;

class CKVPreparedOutline {
public:
    explicit CKVPreparedOutline(const AcDbPolyline& poly);
    ~CKVPreparedOutline();
    CKVPreparedOutline(const CKVPreparedOutline&) = delete;
    CKVPreparedOutline& operator=(const CKVPreparedOutline&) = delete;

    // CKVGeoOpr::IsPtIn and IsPtOut.
    int IsPtIn(const AcGePoint3d& pt) const;
    int IsPtOut(const AcGePoint3d& pt, double tol = 1e-6) const;
    // Whether the outline's box, with what its arcs bulge beyond the vertices, grown by reach
    // leaves the point out: then no point of the outline comes within reach of it. False when
    // the box cannot tell (no vertices, not seen from above).
    bool IsBeyond(const AcGePoint3d& pt, double reach) const;
    // CKVGeoOpr::IntersectPoly with a border.
    int IntersectWith(const CGeBorder& border, AcGePoint3dArray& pts) const;

private:
    struct Shape;
    std::unique_ptr<Shape> shape_;
};
