#include "suite/arxbase/KVPreparedOutline.h"

#include "cad/AcDbPolyline.h"
#include "mfc/CArray.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"

#include "BorderCrossings.h"
#include "OutlineBox.h"

struct CKVPreparedOutline::Shape {
    tessarel::arxbase::OutlineBox box;
    CGeArea area;
    bool hasArea = false;
    CArray<CGeBorder> borders; // as AreaOpr::GetBorderFrom gives them
};

CKVPreparedOutline::CKVPreparedOutline(const AcDbPolyline& poly) : shape_(std::make_unique<Shape>())
{
    shape_->box = tessarel::arxbase::OutlineBox::of(poly);
    shape_->hasArea = shape_->area.ResignFrom(poly) != 0;
    AreaOpr::GetBorderFrom(poly, shape_->borders);
}

CKVPreparedOutline::~CKVPreparedOutline() = default;

int CKVPreparedOutline::IsPtIn(const AcGePoint3d& pt) const
{
    return IsPtOut(pt, 1e-6) ? 0 : 1;
}

int CKVPreparedOutline::IsPtOut(const AcGePoint3d& pt, double tol) const
{
    if (shape_->box.beyond(pt, tol) || !shape_->hasArea)
        return 1;
    return shape_->area.IsPtOut(pt, tol);
}

int CKVPreparedOutline::IntersectWith(const CGeBorder& border, AcGePoint3dArray& pts) const
{
    CArray<CGeBorder> other;
    if (!border.IsNull())
        other.Add(border);
    tessarel::arxbase::crossings(shape_->borders, other, pts);
    return pts.length();
}
